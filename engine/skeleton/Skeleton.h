// One character's bones and slots as they stand now, and the means to pose them.
#pragma once

#include <memory>

#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

struct Bone {
    Vec2 getWorldScale() const { return {world.xAxis.length(), world.yAxis.length()}; }

    const BoneData* data = nullptr;
    Placement local;
    Transform world;  // Into the skeleton's space.
    bool active = true;
};

struct Slot {
    const SlotData* data = nullptr;
    ColorF color;
    std::string_view attachmentKey;  // What the skins call the attachment.
    const Attachment* attachment = nullptr;
    std::vector<Vec2> deform;  // Empty, or an offset for each of the attachment's points.
};

// All that animations change.
struct Pose {
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<int> drawOrder;  // Slots, back to front.
};

// Pointers to its bones and slots last as long as it does.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& getData() const { return *data_; }
    const Pose& getPose() const { return pose_; }
    const Bone& getRootBone() const { return pose_.bones.front(); }
    const Bone& getBoneOf(const Slot& slot) const { return pose_.bones[slot.data->bone]; }
    const Bone* findBone(std::string_view name) const;
    const Slot* findSlot(std::string_view name) const;

    // What the skin lacks comes from the default skin. False, and no change, for an unknown name.
    bool setSkin(std::string_view name);
    void setFlipX(bool flip);
    void setFlipY(bool flip);

    // --- Posing. updateWorldTransforms() comes last.

    void setToSetupPose();
    // Sets what the animation has keyed by that time, and leaves the rest.
    void apply(const Animation& animation, float time);
    // Goes back towards the other pose, keeping `share` of this one. Attachments and draw order stay as they are.
    void mixWith(const Pose& other, float share);
    void setPose(const Pose& pose) { pose_ = pose; }
    void updateWorldTransforms();

    // The vertices of the slot's attachment, which it must have, in the skeleton's space.
    void computeVertices(const Slot& slot, std::vector<Vec2>& vertices) const;

private:
    void attach(Slot& slot, std::string_view key) const;
    void activateBones();

    std::shared_ptr<const SkeletonData> data_;
    const Skin* skin_ = nullptr;
    Pose pose_;
    Transform mirror_;
};

}  // namespace engine::skeleton
