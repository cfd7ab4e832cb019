// Reads one animation of a skeleton file.
#include "engine/skeleton/Reading.h"

namespace engine::skeleton::reading {
namespace {

// `curve` has two uses. A nonzero number is the first control point coordinate of a Bezier, which
// c2, c3 and c4 complete, with 1 as the fallback for the last two. Otherwise the word "stepped"
// picks the stepped kind, and anything else is linear.
Curve readCurve(const Json& key) {
    const Json curve = key["curve"];
    if (curve.toDouble()) return {Curve::Kind::Bezier, pair(key, "curve", "c2"), pair(key, "c3", "c4", 1)};
    return {text(curve) == "stepped" ? Curve::Kind::Stepped : Curve::Kind::Linear, {}, {}};
}

// The slots that a key moves take their places, and the others fill the gaps in their setup order.
std::vector<int> readDrawOrder(const Json& key, const std::vector<SlotData>& slots) {
    // With four slots and slot 0 moved by 2, place 2 takes slot 0 and the gaps take slots 1, 2 and
    // 3, which gives 1, 2, 0, 3. A key without offsets gives the plain setup order.
    std::vector<int> order(slots.size(), kNone);
    std::vector<bool> moved(slots.size());
    for (const Json& move : key["offsets"].elements()) {
        const int slot = indexOf(slots, text(move["slot"]));
        // The offset counts from the slot's own setup index, not from where earlier moves have
        // shifted it.
        int& place = order[below(static_cast<float>(slot) + number(move["offset"]), order.size())];
        require(place == kNone && !moved[slot], "a draw order has a slot twice, or two in one place");
        place = slot;
        moved[slot] = true;
    }
    int next = 0;
    // Each moved slot holds exactly one place, so there are as many gaps as unmoved slots, and
    // `next` cannot run off the end.
    for (int& place : order) {
        if (place != kNone) continue;
        while (moved[next]) ++next;
        place = next++;
    }
    return order;
}

// Fills in one Animation and resolves names against `data`. Events and deforms keep pointers into
// that data, so its events and attachments must stay where they are for as long as the animation
// is in use.
class AnimationReader {
public:
    AnimationReader(Animation& animation, const SkeletonData& data) : animation_(animation), data_(data) {}

    void read(const Json& json) {
        for (const auto& [bone, timelines] : json["bones"].members()) readBone(bone, timelines);
        for (const auto& [slot, timelines] : json["slots"].members()) readSlot(slot, timelines);
        for (const auto& [skin, slots] : json["deform"].members()) {
            for (const auto& [slot, attachments] : slots.members()) {
                readDeforms(data_.skins[indexOf(data_.skins, skin)], indexOf(data_.slots, slot), attachments);
            }
        }
        // Both spellings are accepted, and the lower-case one wins if both are there.
        animation_.drawOrder = readKeys(json[json["draworder"].exists() ? "draworder" : "drawOrder"],
                                        [this](const Json& key) { return readDrawOrder(key, data_.slots); });
        animation_.events = readKeys(json["events"], [this](const Json& key) {
            const EventData& event = data_.events[indexOf(data_.events, text(key["name"]))];
            return Event{eventValues(key, event.defaults), &event};
        });
    }

private:
    template <class ReadValue, class T = std::invoke_result_t<ReadValue, Json>>
    Keys<T> readKeys(const Json& array, ReadValue readValue) {
        Keys<T> keys;
        for (const Json& key : array.elements()) {
            const float time = number(key["time"]);
            // The first key may not lie before 0. Equal times are let through.
            require(time >= (keys.empty() ? 0 : keys.back().time), "keys are out of order");
            keys.push_back({time, readValue(key), readCurve(key)});
            // All timelines are read through here, so the latest key of any of them sets the
            // duration.
            animation_.duration = std::max(animation_.duration, time);
        }
        return keys;
    }

    void readBone(const std::string& name, const Json& json) {
        // A missing coordinate falls back to the neutral value: 0 for translation and shear, 1 for
        // scale.
        const auto readPairs = [&](std::string_view kind, float fallback) {
            return readKeys(json[kind], [fallback](const Json& key) { return pair(key, "x", "y", fallback); });
        };
        animation_.bones.push_back({indexOf(data_.bones, name),
                                    readKeys(json["rotate"], [](const Json& key) { return number(key["angle"]); }),
                                    readPairs("translate", 0), readPairs("scale", 1), readPairs("shear", 0)});
    }

    void readSlot(const std::string& name, const Json& json) {
        // Of a two-colour timeline only the light colour is kept, and a `color` timeline beside it
        // is not read.
        const bool twoColors = json["twoColor"].exists();
        animation_.slots.push_back({indexOf(data_.slots, name),
                                    readKeys(json["attachment"], [](const Json& key) { return text(key["name"]); }),
                                    readKeys(json[twoColors ? "twoColor" : "color"], [twoColors](const Json& key) {
                                        return color(key[twoColors ? "light" : "color"]);
                                    })});
    }

    void readDeforms(const Skin& skin, int slot, const Json& attachments) {
        for (const auto& [name, array] : attachments.members()) {
            const Attachment* attachment = skin.find(slot, name);
            if (!attachment) {
                // The keys passed over here do not lengthen the animation either.
                passOver("deform", name);
                continue;
            }
            const size_t coordinates = attachment->points.size() * 2;
            const auto readDeformation = [coordinates](const Json& key) {
                // An attachment of 4 points has 8 coordinates, so offset 6 leaves room for 2
                // values, and offset 8 is allowed only with none.
                Deformation change{below(number(key["offset"]), coordinates + 1), numbers(key["vertices"])};
                require(change.first + change.offsets.size() <= coordinates, "a deform key has too many vertices");
                return change;
            };
            animation_.deforms.push_back({slot, attachment, readKeys(array, readDeformation)});
        }
    }

    Animation& animation_;
    const SkeletonData& data_;
};

}  // namespace

// `data` must already hold its bones, slots, skins and events, because the reader looks them up by
// name.
Animation readAnimation(std::string name, const Json& json, const SkeletonData& data) {
    Animation animation;
    animation.name = std::move(name);
    AnimationReader(animation, data).read(json);
    return animation;
}

}  // namespace engine::skeleton::reading
