/*
 * Plays numbered actions on one track of a skeleton node that does not advance itself. create()
 * and resetAnimation() find the data and pass it to show(), which sets up a node only for a
 * different character and then hands the id to play(). The setters call the base class first and
 * then carry the value over to the node. Collision outlines are worked out from what the slots
 * hold at the time of the call.
 */
#include "zelCore/component/animation/SpineAniPlayer.h"

#include "zelCore/component/editorData/EditorDataManager.h"
#include "zelCore/component/editorData/LookUp.h"

using namespace engine::skeleton;
using engine::Vec2;

namespace cc {
namespace {

constexpr int kTrack = 0;

// The slot must hold an attachment, which getCollisionPolygons() checks before the call.
SpineAniPlayer::Polygon outlineOf(const Slot& slot, const Skeleton& skeleton) {
    SpineAniPlayer::Polygon outline;
    if (!slot.attachment->weights.empty()) {
        skeleton.computeVertices(slot, outline);
        return outline;
    }
    const Placement& root = skeleton.getRootBone().local;
    // A root at (10, 0) with scale 2 takes the point (15, 5) to (20, 10): the offset (5, 5) is
    // doubled and added back. The root's rotation and the slot's own bone play no part.
    for (const Vec2 point : slot.attachment->points) {
        const Vec2 offset = point - root.position;
        outline.push_back(root.position + Vec2(offset.x * root.scale.x, offset.y * root.scale.y));
    }
    return outline;
}

}  // namespace

SpineAniPlayer* SpineAniPlayer::create(std::string_view name, const AnimationID& id) {
    const auto data = EditorDataManager::getInstance().getSpineAnimationDataBy(name);
    if (!data) return nullptr;
    auto* player = engine::create<SpineAniPlayer>();
    player->setSelfUpdate(id.selfUpdate);
    player->show(data, id);
    return player;
}

void SpineAniPlayer::resetAnimation(const AnimationID& id) {
    const auto data = id.animationId < 0 || id.animationId == current_.animationId
                          ? data_
                          : EditorDataManager::getInstance().getSpineAnimationDataBy(id.animationId);
    if (data) show(data, id);
}

void SpineAniPlayer::show(const std::shared_ptr<SpineAnimationData>& data, const AnimationID& id) {
    // Stores the new data and compares the former with it in one step, so the same character keeps
    // its node, time scale and listener.
    if (std::exchange(data_, data) != data) {
        adoptSkeleton(*this, data->getSkeletonData());
        SkeletonAnimation& node = *getSkeletonNode();
        node.setPlaying(false);  // The player advances it.
        // A new node knows nothing of the rate that was set on the player earlier.
        node.setTimeScale(getPlayRate());
        node.setListener(EventType::Complete, [this](TrackEntry&, const Event*) { reportPlayOver(); });
    }
    current_.animationId = id.animationId;
    play(id);
}

const Animation* SpineAniPlayer::findAction(int actionId) const {
    const SkeletonData& skeleton = *data_->getSkeletonData();
    // An empty first name means that there is no action list. Three animations in the file then
    // answer to 0, 1 and 2, and 3 gives null.
    if (!data_->getActionNameByIndex(0).empty()) return skeleton.findAnimation(data_->getActionNameByIndex(actionId));
    return hasIndex(skeleton.animations, actionId) ? &skeleton.animations[actionId] : nullptr;
}

void SpineAniPlayer::setActionID(int actionId) {
    BaseAniPlayer::setActionID(actionId);
    withSkeleton([&](SkeletonAnimation& node) {
        if (const Animation* action = findAction(actionId)) {
            node.getState().setAnimation(kTrack, action->name, current_.playType == AniPlayType::Loop);
        } else {
            // Otherwise the previous action would stay on the track under the new number.
            node.getState().clearTrack(kTrack);
        }
    });
}

void SpineAniPlayer::setPlayType(AniPlayType type) {
    BaseAniPlayer::setPlayType(type);
    TrackEntry* entry = withSkeleton([](auto& node) { return node.getState().getCurrent(kTrack); });
    // Changed on the running entry, so the action does not start over.
    if (entry) entry->loop = type == AniPlayType::Loop;
}

void SpineAniPlayer::setPlayRate(float rate) {
    BaseAniPlayer::setPlayRate(rate);
    withSkeleton([rate](auto& node) { node.setTimeScale(rate); });
}

void SpineAniPlayer::advance(float dt) {
    withSkeleton([dt](auto& node) { node.update(dt); });
}

engine::Shader* SpineAniPlayer::getBaseGLProgramState() const {
    return withSkeleton([](auto& node) { return node.getShader(); });
}

std::vector<SpineAniPlayer::Polygon> SpineAniPlayer::getCollisionPolygons(std::string_view name) const {
    if (!getSkeletonNode()) return {};
    const Skeleton& skeleton = getSkeletonNode()->getSkeleton();
    std::vector<Polygon> polygons;
    for (const Slot& slot : skeleton.getPose().slots) {
        const Attachment* shape = slot.attachment;
        if (shape && shape->kind == Attachment::Kind::BoundingBox && (name.empty() || shape->name == name)) {
            polygons.push_back(outlineOf(slot, skeleton));
        }
    }
    return polygons;
}

}  // namespace cc
