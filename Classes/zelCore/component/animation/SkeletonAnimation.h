// A skeleton node that carries other nodes on its slots, and turns its audio events into sounds.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/skeleton/SkeletonNode.h"
#include "zelCore/ClippingNode.h"

namespace cc {

using engine::skeleton::Slot;
using engine::skeleton::TrackEntry;

class SkeletonAnimation : public engine::skeleton::SkeletonNode {
public:
    explicit SkeletonAnimation(std::shared_ptr<const engine::skeleton::SkeletonData> data);

    // The skeleton's time, divided by the time scale; 0 while that is 0.
    float getTime() const;
    // Advances the animation by that much.
    void setTime(float seconds) { update(seconds); }

    const engine::skeleton::Skin* findSkin(std::string_view name) { return getData().findSkin(name); }
    const engine::skeleton::EventData* findEvent(std::string_view name) { return getData().findEvent(name); }

    // Turns the track's current entry round, and starts it from its other end.
    void reverseAnimation(int track);

    // Whether each track animates only slots behind those of the track before it. If not, it shows an error that
    // blames the given track and animation.
    bool checkTrackIndex(int track, std::string_view name);

    // --- Slot containers. The children of one follow the slot's bone and colour, and are drawn just above its picture.
    // A slot is given by index, by name or as itself; an unknown one gives null.

    // Creates the container on first use.
    Node* getSlotNode(int index);
    Node* getSlotNode(std::string_view name) { return getSlotNode(indexOf(name)); }
    Node* getSlotNode(const Slot& slot) { return getSlotNode(slot.data->index); }
    Node* getNodeWithSlot(std::string_view name) { return getSlotNode(name); }

    Node* findSlotNode(int index) const;
    Node* findSlotNode(std::string_view name) { return findSlotNode(indexOf(name)); }
    Node* findSlotNode(const Slot& slot) const { return findSlotNode(slot.data->index); }
    Node* findNodeWithSlot(const Slot& slot) const { return findSlotNode(slot); }

    // With all that is on it.
    void removeSlotNode(int index);
    void removeSlotNode(std::string_view name) { removeSlotNode(indexOf(name)); }
    void removeSlotNode(const Slot& slot) { removeSlotNode(slot.data->index); }

    // From now on, what is on the slot shows only where `stencil` would draw. The stencil is placed in the skeleton's
    // own space, not the bone's. False for an unknown slot or no stencil.
    bool clipStart(std::string_view slotName, Node* stencil);
    // What is on the slot shows whole again.
    void clipEnd(std::string_view slotName);

protected:
    void drowSlotNode(engine::Renderer& renderer, const engine::DrawState& state, const Slot& slot) override;
    void onAnimationStateEvent(TrackEntry& entry, engine::skeleton::EventType type,
                               const engine::skeleton::Event* event) override;

private:
    const engine::skeleton::SkeletonData& getData() { return getSkeleton().getData(); }
    int indexOf(std::string_view slotName);
    void followSlot(Node& container, const Slot& slot);

    // The parent of the clip nodes. Through it they enter, leave and are touched as any child is, but it draws nothing.
    engine::RefPtr<Node> slotLayer_;
    std::vector<engine::RefPtr<ClippingNode>> slotClips_;  // By slot, null until used. Each holds one container.
    std::map<std::string, engine::audio::Id> eventSounds_;
};

}  // namespace cc
