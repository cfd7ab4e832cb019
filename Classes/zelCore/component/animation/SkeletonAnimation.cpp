/*
 * Hangs a clip node with one container in it on each slot that is asked for, and draws it when the
 * skeleton's drawing reaches that slot. The container's placement and colour are copied from the
 * slot just before each draw. Sounds of audio events are remembered by path, so that a later event
 * can stop them.
 */
#include "zelCore/component/animation/SkeletonAnimation.h"

#include <fmt/format.h>

#include <set>

#include "engine/platform/MessageBox.h"
#include "zelCore/SoundManager.h"
#include "zelCore/component/editorData/LookUp.h"

using namespace engine;
using namespace engine::skeleton;

namespace cc {
namespace {

// The clip nodes are drawn slot by slot from `drowSlotNode`. If their parent drew them as well,
// they would appear twice.
class UndrawnNode : public Node {
    void drawTree(Renderer&, const DrawState&) override {}
};

uint8_t toByte(float unit) {
    return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255));
}

// The set is ordered, so its first and last items are the lowest and highest slot that the
// animation keys.
std::set<int> slotsKeyedBy(const Animation& animation) {
    std::set<int> slots;
    for (const SlotKeys& keys : animation.slots) slots.insert(keys.slot);
    for (const DeformKeys& keys : animation.deforms) slots.insert(keys.slot);
    return slots;
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : SkeletonNode(std::move(data)), slotLayer_(create<UndrawnNode>()), slotClips_(getData().slots.size()) {}

float SkeletonAnimation::getTime() const {
    return getTimeScale() == 0 ? 0 : getSkeletonTime() / getTimeScale();
}

void SkeletonAnimation::reverseAnimation(int track) {
    TrackEntry* entry = getState().getCurrent(track);
    if (!entry) return;
    entry->timeScale = -entry->timeScale;
    // Backwards play has to start at the end: an entry of 2 s at scale 1 gets scale -1 and time 2.
    // Reversed again, it starts from 0.
    entry->setTime(entry->timeScale >= 0 ? 0 : entry->animation.duration);
}

bool SkeletonAnimation::checkTrackIndex(int track, std::string_view name) {
    const std::vector<TrackEntry*> entries = getState().getCurrentEntries();
    if (entries.size() < 2) return true;
    int highest = kNone;
    for (const TrackEntry* entry : entries) {
        const std::set<int> slots = slotsKeyedBy(entry->animation);
        if (slots.empty()) continue;
        // Each track must begin above the highest slot so far. After a track with slots 0 to 3,
        // one that starts at 4 passes, and one that also keys 3 fails. Tracks that key no slot are
        // skipped and leave the limit alone.
        if (*slots.begin() <= highest) {
            showMessageBox(fmt::format("Spine:{}:{}", track, name), "Error Animation trackIndex!");
            return false;
        }
        highest = *slots.rbegin();
    }
    return true;
}

int SkeletonAnimation::indexOf(std::string_view slotName) {
    const Slot* slot = slotName.empty() ? nullptr : getSkeleton().findSlot(slotName);
    return slot ? slot->data->index : kNone;
}

Node* SkeletonAnimation::findSlotNode(int index) const {
    const auto clip = itemOr(slotClips_, index);
    // A clip node can be empty, since removing a container leaves its clip in place. The next
    // `getSlotNode` puts a new container into that same clip, under whatever stencil it has.
    return clip && !clip->getChildren().empty() ? clip->getChildren().front().get() : nullptr;
}

Node* SkeletonAnimation::getSlotNode(int index) {
    if (!hasIndex(slotClips_, index)) return nullptr;
    if (!slotLayer_->getParent()) addChild(slotLayer_);
    if (Node* container = findSlotNode(index)) return container;

    auto& clip = slotClips_[index];
    if (!clip) {
        clip = create<ClippingNode>();
        slotLayer_->addChild(clip, index);
    }
    Node* container = create<Node>();
    clip->addChild(container);
    // Places the container right away, so that it is not at the origin before the first draw.
    followSlot(*container, getSkeleton().getPose().slots[index]);
    return container;
}

void SkeletonAnimation::removeSlotNode(int index) {
    if (Node* container = findSlotNode(index)) container->removeFromParent();
}

bool SkeletonAnimation::clipStart(std::string_view slotName, Node* stencil) {
    const int index = indexOf(slotName);
    // Asking for the container also makes sure that the clip node exists, which the next line
    // dereferences. Without a stencil nothing is created.
    if (!stencil || !getSlotNode(index)) return false;
    ClippingNode& clip = *slotClips_[index];
    clip.setStencil(stencil);
    clip.setClippingEnabled(true);
    return true;
}

void SkeletonAnimation::clipEnd(std::string_view slotName) {
    if (const auto clip = itemOr(slotClips_, indexOf(slotName))) clip->setStencil(nullptr);
}

// Overwrites position, rotation, scale, colour and opacity. Such settings made on the container
// itself last only until the next draw, so they belong on its children.
void SkeletonAnimation::followSlot(Node& container, const Slot& slot) {
    const Bone& bone = getSkeleton().getBoneOf(slot);
    container.setPosition(bone.world.origin);
    container.setRotation(-bone.local.rotation);
    container.setScale(bone.getWorldScale());
    container.setColor({toByte(slot.color.r), toByte(slot.color.g), toByte(slot.color.b)});
    container.setOpacity(toByte(slot.color.a));
}

void SkeletonAnimation::drowSlotNode(Renderer& renderer, const DrawState& state, const Slot& slot) {
    Node* container = findSlotNode(slot);
    if (!container) return;
    followSlot(*container, slot);
    // Visits the clip node, not the container, as otherwise the stencil would have no effect.
    container->getParent()->visit(renderer, state);
}

void SkeletonAnimation::onAnimationStateEvent(TrackEntry& entry, EventType type, const Event* event) {
    // An event with an audio path is handled here alone and does not reach the base class.
    if (!event || event->data->audioPath.empty()) return SkeletonNode::onAnimationStateEvent(entry, type, event);

    const std::string& path = event->data->audioPath;
    if (event->volume > 0) {
        // A volume above 0 starts the sound, and any other stops the one last started for the same
        // path. `extract` also forgets the id, so a second stop event does nothing.
        eventSounds_[path] = SoundManager::getInstance().playSound(path);
    } else if (const auto playing = eventSounds_.extract(path)) {
        SoundManager::getInstance().setSoundStop(playing.mapped());
    }
}

}  // namespace cc
