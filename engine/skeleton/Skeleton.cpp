/*
 * Keeps the current pose of one character and turns it into vertices. Bones and slots of the pose
 * stand at the same indices as their shared data, which is how keys, parents and skins find them.
 * Posing changes local placements, colours, attachments and deforms; updateWorldTransforms() then
 * derives the world transforms that computeVertices() reads. Keys give values relative to the
 * setup pose rather than to the current one, so applying the same time twice changes nothing
 * further.
 */
#include "engine/skeleton/Skeleton.h"

#include <numeric>

namespace engine::skeleton {
namespace {

// The shorter way round.
float mixAngles(float from, float to, float t) {
    // The remainder lies between -180 and 180. From 350 to 10 it is 20, so halfway is 360 rather
    // than 180. The result may leave the range of one turn.
    return from + std::remainder(to - from, 360.0f) * t;
}

void applyKeys(const BoneKeys& keys, float time, Bone& bone) {
    const Placement& setup = bone.data->setup;
    Placement& local = bone.local;
    sample(keys.rotation, time,
           [&](float a, float b, float t) { local.rotation = setup.rotation + mixAngles(a, b, t); });
    sample(keys.position, time, [&](Vec2 a, Vec2 b, float t) { local.position = setup.position + mix(a, b, t); });
    sample(keys.shear, time, [&](Vec2 a, Vec2 b, float t) { local.shear = setup.shear + mix(a, b, t); });
    sample(keys.scale, time, [&](Vec2 a, Vec2 b, float t) {
        const Vec2 factor = mix(a, b, t);
        local.scale = {setup.scale.x * factor.x, setup.scale.y * factor.y};
    });
}

void applyKeys(const DeformKeys& keys, float time, Slot& slot) {
    // Offsets fit the points of one attachment, so keys for another than the slot now holds are
    // skipped.
    if (slot.attachment != keys.attachment) return;
    sample(keys.keys, time, [&slot](const Deformation& a, const Deformation& b, float t) {
        slot.deform.resize(slot.attachment->points.size());
        for (size_t i = 0; i < slot.deform.size(); ++i) {
            // The two keys may move different runs of coordinates. at() gives 0 outside a run, so
            // a coordinate that just one key moves fades in or out.
            slot.deform[i] = mix(Vec2(a.at(2 * i), a.at(2 * i + 1)), Vec2(b.at(2 * i), b.at(2 * i + 1)), t);
        }
    });
}

Vec2 deformAt(const Slot& slot, size_t point) {
    return slot.deform.empty() ? Vec2() : slot.deform[point];
}

void mixSlots(const Slot& from, Slot& to, float t) {
    to.color = mix(from.color, to.color, t);
    if (from.attachment != to.attachment) return;
    // An empty deform stands for no offsets. Growing to the longer of the two lets a deformed slot
    // blend with an undeformed one.
    to.deform.resize(std::max(from.deform.size(), to.deform.size()));
    for (size_t i = 0; i < to.deform.size(); ++i) to.deform[i] = mix(deformAt(from, i), to.deform[i], t);
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    for (const BoneData& bone : data_->bones) pose_.bones.emplace_back().data = &bone;
    for (const SlotData& slot : data_->slots) pose_.slots.emplace_back().data = &slot;
    pose_.drawOrder.resize(pose_.slots.size());
    activateBones();
    setToSetupPose();
    updateWorldTransforms();
}

const Bone* Skeleton::findBone(std::string_view name) const {
    const BoneData* bone = findNamed(data_->bones, name);
    // The position within the data is also the position within the pose.
    return bone ? &pose_.bones[bone - data_->bones.data()] : nullptr;
}

const Slot* Skeleton::findSlot(std::string_view name) const {
    const SlotData* slot = findNamed(data_->slots, name);
    return slot ? &pose_.slots[slot->index] : nullptr;
}

bool Skeleton::setSkin(std::string_view name) {
    const Skin* skin = data_->findSkin(name);
    if (!skin) return false;
    skin_ = skin;
    activateBones();
    for (Slot& slot : pose_.slots) attach(slot, slot.attachmentKey);
    return true;
}

void Skeleton::activateBones() {
    // Starting afresh drops the bones that the former skin had switched on.
    for (Bone& bone : pose_.bones) bone.active = !bone.data->needsSkin;
    if (!skin_) return;
    for (const int listed : skin_->bones) {
        // A listed bone brings its ancestors with it. The climb ends because a parent's index is
        // lower than its child's.
        for (int bone = listed; bone != kNone; bone = data_->bones[bone].parent) pose_.bones[bone].active = true;
    }
}

void Skeleton::attach(Slot& slot, std::string_view key) const {
    const Attachment* attachment = nullptr;
    for (const Skin* skin : {skin_, data_->defaultSkin}) {
        // The chosen skin comes first, and the default one is asked only if that has no match. If
        // neither has the key, the slot is left without an attachment.
        if (skin && !attachment) attachment = skin->find(slot.data->index, key);
    }
    // This stores a view, not a copy, so the string behind the key must outlive its use in the
    // slot. The callers here pass strings of the setup data or of an animation's keys, or the view
    // already stored.
    slot.attachmentKey = key;
    if (std::exchange(slot.attachment, attachment) != attachment) slot.deform.clear();
}

void Skeleton::setFlipX(bool flip) {
    mirror_.xAxis.x = flip ? -1 : 1;
    updateWorldTransforms();
}

void Skeleton::setFlipY(bool flip) {
    mirror_.yAxis.y = flip ? -1 : 1;
    updateWorldTransforms();
}

void Skeleton::setToSetupPose() {
    for (Bone& bone : pose_.bones) bone.local = bone.data->setup;
    for (Slot& slot : pose_.slots) {
        slot.color = slot.data->color;
        // attach() keeps the deform when the attachment stays the same, so it has to be cleared
        // here.
        slot.deform.clear();
        attach(slot, slot.data->attachment);
    }
    std::iota(pose_.drawOrder.begin(), pose_.drawOrder.end(), 0);
}

void Skeleton::apply(const Animation& animation, float time) {
    for (const BoneKeys& keys : animation.bones) applyKeys(keys, time, pose_.bones[keys.bone]);
    for (const SlotKeys& keys : animation.slots) {
        Slot& slot = pose_.slots[keys.slot];
        // Attachments switch at their key without blending. They must be in place before the
        // deform keys below, which compare against the slot's attachment and would otherwise be
        // skipped or lost.
        if (const auto* key = keyAt(keys.attachment, time)) attach(slot, key->value);
        sample(keys.color, time, [&slot](ColorF a, ColorF b, float t) { slot.color = mix(a, b, t); });
    }
    for (const DeformKeys& keys : animation.deforms) applyKeys(keys, time, pose_.slots[keys.slot]);
    if (const auto* key = keyAt(animation.drawOrder, time)) pose_.drawOrder = key->value;
}

void Skeleton::mixWith(const Pose& other, float share) {
    // The loops index both poses alike, so the other must come from the same skeleton data. A
    // share of 1 keeps this pose, and 0 takes the other's placements.
    for (size_t i = 0; i < pose_.bones.size(); ++i) {
        const Placement& from = other.bones[i].local;
        Placement& to = pose_.bones[i].local;
        to = {mix(from.position, to.position, share), mixAngles(from.rotation, to.rotation, share),
              mix(from.scale, to.scale, share), mix(from.shear, to.shear, share)};
    }
    for (size_t i = 0; i < pose_.slots.size(); ++i) mixSlots(other.slots[i], pose_.slots[i], share);
}

void Skeleton::updateWorldTransforms() {
    for (Bone& bone : pose_.bones) {
        const int parent = bone.data->parent;
        // One pass is enough because parents come first, so a parent's world transform is already
        // new. The mirror enters at bones without a parent and reaches the rest through them.
        bone.world = (parent == kNone ? mirror_ : pose_.bones[parent].world) * bone.local.toTransform();
    }
}

void Skeleton::computeVertices(const Slot& slot, std::vector<Vec2>& vertices) const {
    const Attachment& shape = *slot.attachment;
    vertices.assign(shape.vertexCount, {});
    for (size_t i = 0; i < shape.points.size(); ++i) {
        // Without weights, point i is vertex i and follows the slot's bone fully. With them,
        // several points add up to one vertex: pulls of 0.75 and 0.25 that land at x 10 and 20
        // give 12.5. The shares are used as they are, without scaling their sum to 1.
        const auto weight = shape.weights.empty() ? Attachment::Weight{i, slot.data->bone, 1} : shape.weights[i];
        vertices[weight.vertex] +=
            pose_.bones[weight.bone].world.apply(shape.points[i] + deformAt(slot, i)) * weight.share;
    }
}

}  // namespace engine::skeleton
