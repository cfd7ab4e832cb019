/*
 * Builds the shared skeleton data from a JSON file and an atlas. Bones, slots, skins, events and
 * animations are read in that order, since the later ones refer to the earlier ones by index or
 * pointer. Names are resolved while reading, and one that is unknown throws Damaged, which ends
 * the whole read. Some features that are not supported are logged and skipped instead, so the rest
 * of the skeleton still loads.
 */
#include "engine/skeleton/SkeletonFile.h"

#include "engine/base/Files.h"
#include "engine/skeleton/Reading.h"

namespace engine::skeleton {
namespace {

using namespace reading;

constexpr size_t kVertexLimit = 1 << 16;  // As many as a triangle's index can name.

Placement readPlacement(const Json& json) {
    return {pair(json, "x", "y"), number(json["rotation"]), pair(json, "scaleX", "scaleY", 1),
            pair(json, "shearX", "shearY")};
}

BoneData readBone(const Json& json, const SkeletonData& data) {
    BoneData bone{text(json["name"]), kNone, readPlacement(json), json["skin"].toBool().value_or(false)};
    // Looks only among the bones read so far, so a parent that comes later, or the bone itself,
    // counts as unknown. This is what guarantees that parents come before their children.
    if (json["parent"].exists()) bone.parent = indexOf(data.bones, text(json["parent"]));
    if (const auto mode = text(json["transform"], "normal"); mode != "normal") passOver(mode, bone.name);
    return bone;
}

SlotData readSlot(const Json& json, const SkeletonData& data) {
    // The index is the number of slots already read, so the caller must append this slot before
    // reading the next.
    SlotData slot{text(json["name"]), static_cast<int>(data.slots.size()), indexOf(data.bones, text(json["bone"])),
                  color(json["color"]), text(json["attachment"])};
    if (const auto blend = text(json["blend"], "normal"); blend == "additive") {
        slot.blend = Blend::Additive;
    } else if (blend != "normal") {
        passOver(blend, slot.name);
    }
    if (json["dark"].exists()) passOver("dark", slot.name);
    return slot;
}

// Either x and y for each vertex; or, for each, a count of bones and that many times bone, x, y and weight.
void readVertices(const Json& json, size_t count, const SkeletonData& data, Attachment& shape) {
    const std::vector<float> values = numbers(json["vertices"]);
    size_t position = 0;
    const auto next = [&] {
        require(position < values.size(), "vertices are cut short");
        return values[position++];
    };
    // The braces matter: they fix the order of the two calls, so x is taken before y. In the
    // parentheses of a constructor call the order would be open.
    const auto readPoint = [&] { shape.points.push_back(Vec2{next(), next()}); };

    shape.vertexCount = count;
    // Nothing in the data names the layout, so its length decides. Four plain vertices take 8
    // values, whereas weighted ones take at least 5 each, 20 in all. A plain list that is too
    // short is also taken as weighted, and then fails one of the checks below.
    const bool weighted = values.size() / 2 != count;
    for (size_t vertex = 0; vertex < count; ++vertex) {
        if (!weighted) {
            readPoint();
            continue;
        }
        // For example 2, 3, 10, 0, 0.75, 5, -4, 2, 0.25 is a vertex with two pulls: bone 3 at (10,
        // 0) with weight 0.75, and bone 5 at (-4, 2) with weight 0.25.
        const size_t pulls = below(next(), values.size());
        require(pulls > 0, "a vertex has no bone");
        for (size_t i = 0; i < pulls; ++i) {
            const int bone = static_cast<int>(below(next(), data.bones.size()));
            readPoint();
            // Each pull adds one point and one weight, so both lists keep the same indices, as
            // computeVertices() expects.
            shape.weights.push_back({vertex, bone, next()});
        }
    }
}

const AtlasRegion& readPicture(const Json& json, const Atlas& atlas, Attachment& shape) {
    // The name must be set before this call, as it stands in for a missing path.
    const std::string path = text(json["path"], shape.name);
    const AtlasRegion* region = atlas.findRegion(path);
    if (!region) throw Damaged(fmt::format("the atlas has no \"{}\"", path));
    // The shape holds its own reference to the texture, and takes nothing else from the atlas that
    // would have to stay alive.
    shape.texture = region->texture;
    shape.color = color(json["color"]);
    return *region;
}

void readRegion(const Json& json, const AtlasRegion& region, Attachment& shape) {
    const Transform toBone = readPlacement(json).toTransform();
    const Vec2 size(number(json["width"], region.fullSize.x), number(json["height"], region.fullSize.y));
    const Rect kept = region.keptPart();
    for (const Vec2 corner : {kept.origin, Vec2(kept.right(), kept.bottom()), Vec2(kept.right(), kept.top()),
                              Vec2(kept.left(), kept.top())}) {
        // The picture is centred on the placement's origin, and its size is that of the untrimmed
        // picture. A kept part that starts at 0.1 of a width of 200 begins at (0.1 - 0.5) * 200 =
        // -80, so trimming does not shift what is seen.
        shape.points.push_back(toBone.apply(Vec2((corner.x - 0.5f) * size.x, (corner.y - 0.5f) * size.y)));
        // Corners count from the bottom and uvAt() from the top, hence the flip: 0.25 becomes
        // 0.75.
        shape.uvs.push_back(region.uvAt({corner.x, 1 - corner.y}));
    }
    shape.vertexCount = shape.points.size();
    // The corners go round the rectangle, and both triangles share the diagonal from 0 to 2.
    shape.triangles = {0, 1, 2, 0, 2, 3};
}

void readMesh(const Json& json, const AtlasRegion& region, const SkeletonData& data, Attachment& shape) {
    const std::vector<float> uvs = numbers(json["uvs"]);
    // These come first because a mesh states no vertex count: the number of pairs is the count
    // that readVertices() needs.
    for (size_t i = 0; i + 1 < uvs.size(); i += 2) shape.uvs.push_back(region.uvAt({uvs[i], uvs[i + 1]}));
    require(shape.uvs.size() <= kVertexLimit, "a mesh is too large");
    readVertices(json, shape.uvs.size(), data, shape);
    for (const float index : numbers(json["triangles"])) {
        // The limit checked above keeps the highest index at 65535, so the cast loses nothing.
        shape.triangles.push_back(static_cast<uint16_t>(below(index, shape.vertexCount)));
    }
    require(shape.triangles.size() % 3 == 0, "a triangle is cut short");
}

std::optional<Attachment> readAttachment(const std::string& key, const Json& json, const Atlas& atlas,
                                         const SkeletonData& data) {
    Attachment shape;
    shape.name = text(json["name"], key);
    const std::string type = text(json["type"], "region");
    if (type == "region") {
        readRegion(json, readPicture(json, atlas, shape), shape);
    } else if (type == "mesh") {
        shape.kind = Attachment::Kind::Mesh;
        readMesh(json, readPicture(json, atlas, shape), data, shape);
    } else if (type == "boundingbox" || type == "clipping") {
        shape.kind = type == "clipping" ? Attachment::Kind::Clipping : Attachment::Kind::BoundingBox;
        readVertices(json, below(number(json["vertexCount"]), kVertexLimit), data, shape);
        if (json["end"].exists()) shape.lastClippedSlot = indexOf(data.slots, text(json["end"]));
    } else {
        passOver(type, shape.name);
        // An unsupported type is left out of the skin, while a damaged attachment of a known type
        // throws.
        return std::nullopt;
    }
    return shape;
}

Skin readSkin(const Json& json, const Atlas& atlas, const SkeletonData& data) {
    Skin skin;
    skin.name = text(json["name"]);
    for (const Json& bone : json["bones"].elements()) skin.bones.push_back(indexOf(data.bones, text(bone)));
    for (const auto& [slot, attachments] : json["attachments"].members()) {
        auto& ofSlot = skin.attachments[indexOf(data.slots, slot)];
        for (const auto& [key, attachment] : attachments.members()) {
            // Stored under the key, not under the attachment's own name, because slots look it up
            // by key.
            if (auto shape = readAttachment(key, attachment, atlas, data)) ofSlot.emplace(key, std::move(*shape));
        }
    }
    return skin;
}

void readAll(const Json& json, const Atlas& atlas, SkeletonData& data) {
    for (const Json& bone : json["bones"].elements()) data.bones.push_back(readBone(bone, data));
    require(!data.bones.empty(), "it is no skeleton");
    for (const Json& slot : json["slots"].elements()) data.slots.push_back(readSlot(slot, data));

    for (const std::string_view kind : {"ik", "transform", "path"}) {
        for (const Json& constraint : json[kind].elements()) {
            passOver(fmt::format("{} constraint", kind), text(constraint["name"]));
        }
    }

    require(!json["skins"].isObject(), "its skins are those of an older version");
    for (const Json& skin : json["skins"].elements()) data.skins.push_back(readSkin(skin, atlas, data));
    // Taken only once the list of skins is complete, since a growing vector moves its elements.
    // Without such a skin this stays null, which attach() allows for.
    data.defaultSkin = data.findSkin("default");

    for (const auto& [name, event] : json["events"].members()) {
        data.events.push_back({name, text(event["audio"]), eventValues(event, {})});
    }
    for (const auto& [name, animation] : json["animations"].members()) {
        // Animations come last, so the skins and events that their keys may point into no longer
        // move.
        data.animations.push_back(readAnimation(name, animation, data));
    }
}

}  // namespace

std::shared_ptr<const SkeletonData> readSkeleton(std::string_view file, const Atlas& atlas) {
    // Filled in place, as the data cannot be copied. On damage the half-read data goes with this
    // pointer, and the caller gets null.
    const auto data = std::make_shared<SkeletonData>();
    try {
        readAll(Json::parse(files::read(file).value_or("")), atlas, *data);
    } catch (const Damaged& damage) {
        log::debug("cannot read {}: {}", file, damage.what());
        return nullptr;
    }
    return data;
}

}  // namespace engine::skeleton
