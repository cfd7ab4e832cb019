// What Spine and SpineAniPlayer have in common: a skeleton node, and the nodes on its slots.
// Without a skeleton, or with an unknown slot name, everything here does nothing and gives null, false or empty.
#pragma once

#include "zelCore/component/animation/SkeletonAnimation.h"

namespace cc {

class SkeletonOwner {
public:
    SkeletonAnimation* getSkeletonNode() const { return skeleton_; }

    // The track's current entry stops looping, and finishes its present pass.
    void breakTrack(int track);

    bool addSlotChild(std::string_view slotName, engine::Node* node);
    // The first one.
    engine::Node* getSlotChild(std::string_view slotName);
    std::vector<engine::RefPtr<engine::Node>> getSlotChildren(std::string_view slotName) const;

    // Takes the first one off. It lives to the end of the frame, and for as long as the caller holds it.
    engine::RefPtr<engine::Node> shiftSlotChild(std::string_view slotName, bool cleanup);
    void removeSlotChild(std::string_view slotName, bool cleanup) { shiftSlotChild(slotName, cleanup); }
    void removeSlotAllChildren(std::string_view slotName, bool cleanup);

protected:
    // Makes a skeleton node for the data a child of `owner`, in place of the one before.
    void adoptSkeleton(engine::Node& owner, std::shared_ptr<const engine::skeleton::SkeletonData> data);

    // What `use` gives for the skeleton node; without one, that type's empty value.
    template <class Use, class Result = std::invoke_result_t<Use, SkeletonAnimation&>>
    Result withSkeleton(Use use) const {
        return skeleton_ ? use(*skeleton_) : Result();
    }

private:
    engine::RefPtr<SkeletonAnimation> skeleton_;
};

}  // namespace cc
