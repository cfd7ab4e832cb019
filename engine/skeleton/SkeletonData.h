// What a skeleton file holds. It never changes once read, and all the characters of that file share it.
// Unlike those of nodes, the angles of bones are degrees anticlockwise.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/StringMap.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/Keys.h"

namespace engine::skeleton {

inline constexpr int kNone = -1;  // In place of an index.

template <class T>
const T* findNamed(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? nullptr : &*found;
}

// Where a bone, or a picture, stands in its parent.
struct Placement {
    Transform toTransform() const;

    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    Vec2 shear;
};

struct BoneData {
    std::string name;
    int parent = kNone;  // Parents come before their children.
    Placement setup;
    bool needsSkin = false;  // Active only under a skin that lists it.
};

struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    ColorF color;
    std::string attachment;
    Blend blend = Blend::Normal;
};

// A shape that a slot can hold. A region is a mesh of two triangles.
struct Attachment {
    enum class Kind { Region, Mesh, BoundingBox, Clipping };

    // The pull of one bone on one vertex.
    struct Weight {
        size_t vertex;
        int bone;
        float share;
    };

    std::string name;
    Kind kind = Kind::Region;
    size_t vertexCount = 0;
    // One for each vertex, in the space of the slot's bone; or one for each weight, in the space of that weight's bone.
    std::vector<Vec2> points;
    std::vector<Weight> weights;

    RefPtr<Texture> texture;
    ColorF color;
    std::vector<Vec2> uvs;
    std::vector<uint16_t> triangles;

    int lastClippedSlot = kNone;
};

struct Skin {
    const Attachment* find(int slot, std::string_view key) const;

    std::string name;
    std::vector<int> bones;
    std::map<int, StringMap<Attachment>> attachments;  // By slot.
};

// What an event carries. Its keys may differ from its data in any of these.
struct EventValues {
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    float volume = 1;
};

struct EventData {
    std::string name;
    std::string audioPath;
    EventValues defaults;
};

struct Event : EventValues {
    const EventData* data = nullptr;
};

// Relative to the setup pose: scales multiply it, and the others add to it.
struct BoneKeys {
    int bone = 0;
    Keys<float> rotation;
    Keys<Vec2> position;
    Keys<Vec2> scale;
    Keys<Vec2> shear;
};

struct SlotKeys {
    int slot = 0;
    Keys<std::string> attachment;
    Keys<ColorF> color;
};

// Moves a run of an attachment's coordinates (x, y, x, y, ...), and leaves the others.
struct Deformation {
    float at(size_t coordinate) const {
        return coordinate >= first && coordinate - first < offsets.size() ? offsets[coordinate - first] : 0;
    }

    size_t first = 0;
    std::vector<float> offsets;
};

struct DeformKeys {
    int slot = 0;
    const Attachment* attachment = nullptr;
    Keys<Deformation> keys;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
    std::vector<DeformKeys> deforms;
    Keys<std::vector<int>> drawOrder;  // Slots, back to front.
    Keys<Event> events;
};

struct SkeletonData {
    SkeletonData() = default;
    SkeletonData(const SkeletonData&) = delete;  // Its parts point at each other.

    const Skin* findSkin(std::string_view name) const { return findNamed(skins, name); }
    const EventData* findEvent(std::string_view name) const { return findNamed(events, name); }
    const Animation* findAnimation(std::string_view name) const { return findNamed(animations, name); }

    std::vector<BoneData> bones;  // The first is the root.
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    const Skin* defaultSkin = nullptr;
    std::vector<EventData> events;
    std::vector<Animation> animations;
};

}  // namespace engine::skeleton
