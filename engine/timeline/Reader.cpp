/*
 * Turns the bytes of a node file into a File, and keeps each result under the file's short name.
 * Reading takes fields off the front of the bytes one after another, and the first fault empties
 * what is left, so the reading code needs no error paths of its own. A second pass over the
 * finished File checks what a single field cannot show: that the child counts make one tree, that
 * clips and events follow one another, and that indexes fall inside their lists. The player relies
 * on that order when it searches clips and events.
 */
#include "engine/timeline/Reader.h"

#include <algorithm>
#include <bit>
#include <map>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"

namespace engine::nodefile {
namespace {

// After the first fault it has no bytes left, and reads nothing but zeros.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) { check(take(kSignature.size()) == kSignature); }

    void operator()(auto&... fields) { (read(fields), ...); }

    // Text indexes are compared with the string table here, once everything is read, so it does
    // not matter whether the table comes before or after the fields that use it. As `highestText_`
    // starts at 0, a file needs at least one string. Left-over bytes are a fault too.
    bool isSound(const File& file) const { return sound_ && rest_.empty() && highestText_ < file.strings.size(); }

private:
    bool check(bool condition) {
        if (!condition) {
            sound_ = false;
            rest_ = {};
        }
        return condition;
    }

    std::string_view take(size_t count) {
        if (!check(count <= rest_.size())) return {};
        return std::exchange(rest_, rest_.substr(count)).substr(0, count);
    }

    uint8_t takeByte() {
        const std::string_view byte = take(1);
        return byte.empty() ? 0 : static_cast<uint8_t>(byte.front());
    }

    // Seven bits to the byte, lowest first.
    uint64_t takeWhole(uint64_t highest) {
        // The top bit of a byte says that another follows: 0xAC 0x02 gives 44 + (2 << 7) = 300.
        // Once the bytes run out, takeByte() gives 0, which ends the loop.
        uint64_t number = 0;
        for (int shift = 0; check(shift < 64); shift += 7) {
            const uint64_t byte = takeByte();
            number |= (byte & 0x7f) << shift;
            if (byte < 0x80) return check(number <= highest) ? number : 0;
        }
        return 0;
    }

    template <class T>
    void read(T& field) {
        // A class is handed to its `transfer`, which calls back with the fields, so nested
        // structures are read by recursion. Strings, optionals and vectors go to their own
        // overloads instead.
        if constexpr (std::is_class_v<T>) {
            transfer(*this, field);
        } else if constexpr (std::is_enum_v<T>) {
            field = static_cast<T>(takeWhole(static_cast<uint64_t>(T::Count) - 1));
        } else {
            field = static_cast<T>(takeWhole(std::numeric_limits<T>::max()));
        }
    }

    // Negative numbers are stored as their unsigned 32-bit pattern: 4294967295 becomes -1. Fields
    // that must not be negative are therefore tested later.
    void read(int& field) { field = static_cast<int>(takeWhole(UINT32_MAX)); }
    void read(Ease& field) { field = static_cast<Ease>(takeWhole(static_cast<uint64_t>(Ease::PowerInOut))); }

    void read(Text& field) {
        const uint64_t index = takeWhole(UINT32_MAX);
        highestText_ = std::max(highestText_, index);
        field = static_cast<Text>(index);
    }

    void read(float& field) {
        uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) bits |= uint32_t{takeByte()} << shift;
        field = std::bit_cast<float>(bits);
        // NaN fails this comparison as well, so it never gets past decode().
        check(std::abs(field) <= kMaxNumber);
    }

    // The bound is worked out before the length's own bytes are taken, so it is slightly loose;
    // take() makes the exact test.
    void read(std::string& text) { text = take(takeWhole(rest_.size())); }

    template <class T>
    void read(std::optional<T>& field) {
        if (takeWhole(1)) read(field.emplace());
    }

    // Every item takes a byte at least.
    template <class T>
    void read(std::vector<T>& list) {
        // Track keys rise strictly from frame 0 to kMaxFrames, hence the 1 more. Bounding the
        // count by the bytes left keeps a short file from asking for a huge list.
        const size_t limit = std::is_same_v<T, NodeData> ? kMaxNodes : kMaxFrames + 1;
        list.assign(takeWhole(std::min(limit, rest_.size())), T{});
        for (T& item : list) read(item);
    }

    std::string_view rest_;
    uint64_t highestText_ = 0;
    bool sound_ = true;
};

template <class T>
bool isWithin(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    // The limits take no part in deducing T, so int limits convert to the type of the value. NaN
    // is within no range.
    return value >= low && value <= high;
}

bool isIndex(double index, const auto& list) {
    return index >= 0 && index < static_cast<double>(list.size());
}

// Steps `next` over one node and all below it.
bool isSoundTree(const std::vector<NodeData>& nodes, size_t& next, int depth) {
    // Nodes are stored with each parent directly before its subtree. Child counts 2, 0, 1, 0 are a
    // root with nodes 1 and 2, and node 3 under node 2; `next` ends at 4. The depth limit also
    // bounds this recursion.
    if (next >= nodes.size() || depth >= kMaxDepth) return false;
    const NodeData& node = nodes[next++];
    if (node.childCount < 0 || (depth == 0 && node.kind != Kind::Node)) return false;
    if (!isWithin(node.fontSize, 1, kMaxFontSize) || !isWithin(node.outlineWidth, 0, kMaxOutline)) return false;
    for (int i = 0; i < node.childCount; ++i) {
        if (!isSoundTree(nodes, next, depth + 1)) return false;
    }
    return true;
}

bool isSoundTrack(const Track& track, const File& file) {
    // Starting from -1 allows a first key at frame 0; after that each key must be later than the
    // one before, so no frame has two.
    int previous = -1;
    for (const Key& key : track.keys) {
        if (!isWithin(key.frame, previous + 1, kMaxFrames)) return false;
        // A picture key's value is an index into the strings, and easing would pass through the
        // indexes in between.
        if (track.channel == Channel::Picture && (key.ease || !isIndex(key.value, file.strings))) return false;
        previous = key.frame;
    }
    return !track.keys.empty() && isIndex(track.part, file.parts);
}

bool areSoundClips(const File& file) {
    int frame = 0;
    int event = 0;
    for (const Clip& clip : file.clips) {
        // Each clip starts where the last one ended, the first at 0. Clips 0 to 30 and 30 to 50
        // pass; a gap or an overlap does not. `frame` then moves along the events too, which keeps
        // them sorted through the whole file.
        if (clip.start != frame || !isWithin(clip.end, frame, kMaxFrames)) return false;
        if (clip.firstEvent != event || clip.endEvent > std::ssize(file.events)) return false;
        for (; event < clip.endEvent; ++event) {
            if (!isWithin(file.events[event].frame, frame, clip.end)) return false;
            frame = file.events[event].frame;
        }
        // Catches an `endEvent` that lies before `firstEvent`, for which the loop above does not
        // run.
        if (event != clip.endEvent) return false;
        if (!std::ranges::all_of(clip.tracks, [&](const Track& track) { return isSoundTrack(track, file); }))
            return false;
        frame = clip.end;
    }
    return event == std::ssize(file.events);
}

bool isConsistent(const File& file) {
    const auto isSoundLoop = [&](const Loop& loop) {
        return isWithin(loop.period, 1, kMaxFrames) && isWithin(loop.phase, 0, loop.period) &&
               isSoundTrack(loop.track, file);
    };
    size_t nodesInTree = 0;
    // The count must match as well, or nodes could follow the tree without belonging to it. Parts
    // must rise strictly, so no node is listed twice.
    return isSoundTree(file.nodes, nodesInTree, 0) && nodesInTree == file.nodes.size() &&
           std::ranges::all_of(file.parts, [&](int part) { return isIndex(part, file.nodes); }) &&
           std::ranges::adjacent_find(file.parts, std::greater_equal()) == file.parts.end() && areSoundClips(file) &&
           std::ranges::all_of(file.loops, isSoundLoop);
}

}  // namespace

std::optional<File> decode(std::string_view bytes) {
    Reader reader(bytes);
    File file;
    reader(file);
    if (!reader.isSound(file) || !isConsistent(file)) return std::nullopt;
    return file;
}

const File& load(std::string_view name) {
    auto& cache = lasting<std::map<std::string, File, std::less<>>>();
    const std::string_view key = files::shortName(name);
    auto entry = cache.find(key);
    if (entry == cache.end()) {
        // A failure is stored as an empty File, so the disk is not read again for it. Map entries
        // stay where they are when others are added, which keeps the returned references valid.
        entry = cache.emplace(key, decode(files::read(name).value_or("")).value_or(File{})).first;
        entry->second.name = key;
    }
    // A decoded file has at least its root, so having no nodes can only mean failure.
    if (entry->second.nodes.empty()) {
        log::contentError("node file {} is {}", name, files::exists(name) ? "damaged" : "missing");
    }
    return entry->second;
}

}  // namespace engine::nodefile
