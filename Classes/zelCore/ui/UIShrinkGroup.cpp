/*
 * Follows a level and a check box, and moves the entries to match. The constructor posts the
 * lookup of box and entries, and update waits until that has set ready. The first level read
 * places the entries at once and then applies the state of the box; later changes let them fly.
 * The fold and the level changes both take their entries and slots from unlockedEntries, so they
 * agree on who goes where.
 */
#include "zelCore/ui/UIShrinkGroup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Post.h"
#include "zelCore/Tools.h"
#include "zelCore/component/editorData/EditorDataManager.h"
#include "zelCore/ui/UIManager.h"

namespace cc {

using namespace engine;

namespace {

constexpr int kFlyTag = 120;
constexpr size_t kFieldsPerEntry = 3;

// Positions and moves are relative to the parent, so a world point has to be converted before an
// entry can use it.
Vec2 inParentOf(const Node& node, Vec2 world) {
    return node.getParent() ? node.getParent()->convertToNodeSpace(world) : world;
}

// Runs `action` with the element's user touch off. Moves add up, so it takes the place of the one before.
void runLocked(UIBase& element, TimedAction* action) {
    element.stopActionByTag(kFlyTag);
    element.setEnableUserTouch(false);
    // An action that is stopped early never reaches its call, so touch returns only when the
    // latest one has ended.
    element.runAction(act::sequence(action, act::call([&element] { element.setEnableUserTouch(true); })), kFlyTag);
}

}  // namespace

UIShrinkGroup::UIShrinkGroup(std::string_view form, std::string_view element, const UISourceControlData& source) {
    initWith(form, element, source);
}

void UIShrinkGroup::initWith(std::string_view form, std::string_view element, const UISourceControlData& source) {
    initElement(form, element, source);
    flyDuration = source.floatAt(FlyDuration);
    // Without a variable, levelSource stays empty and update returns early.
    if (const int id = source.idAt(LevelVariable); id >= 0) {
        levelSource = [id] { return EditorDataManager::getInstance().getSystemVariateValue(id); };
    }
    // The middle is kept in world coordinates until the posted step, when the group has its parent
    // and can convert it to its own space.
    const Vec2 fold = worldCenterOf(UIManager::getInstance().getBlockRect(form, source.textAt(FoldElement)));
    post(selfWatcher.guard([this, fold, box = source.textAt(ToggleName), list = source.textAt(EntryList)] {
        delayInitBy(box, list);
        foldPoint = convertToNodeSpace(fold);
    }));
    if (block(UIBlock::Hidden) == 1) setVisible(false);
    scheduleUpdate();
}

void UIShrinkGroup::delayInitBy(std::string_view boxName, std::string_view entryList) {
    auto* parent = dynamic_cast<UIBase*>(getParent());
    if (!parent) return;
    toggleBox = dynamic_cast<UICheckBox*>(parent->findChildByName(parent->getFormName(), boxName));
    if (!toggleBox) return;
    toggleBox->changeDelegate.add(selfWatcher.guard([this](UIBase& changed) {
        if (const auto* box = dynamic_cast<UICheckBox*>(&changed)) doChildShrinkLogic(box->isOn(), false);
    }));

    const std::vector<std::string> fields = splitList(entryList);
    // Takes three fields at a time and ignores an incomplete rest: "a|1|0|b|5" gives only the
    // entry a, since 3 + 3 exceeds the 5 fields.
    for (size_t at = 0; at + kFieldsPerEntry <= fields.size(); at += kFieldsPerEntry) {
        UIBase* child = parent->findChildByName(parent->getFormName(), fields[at]);
        if (!child) return;
        child->setVisible(false);
        shrinkChildren.push_back({child, Tools::toInt(fields[at + 1]), Tools::toInt(fields[at + 2])});
    }
    // Sorted before the slots are collected, so slot 0 is the home position of the lowest order.
    // Equal orders keep their order in the data.
    std::ranges::stable_sort(shrinkChildren, {}, &ShrinkChildData::order);
    slotPositions.clear();
    for (const ShrinkChildData& entry : shrinkChildren) slotPositions.push_back(entry.child->homePosition);
    ready = true;
}

std::vector<UIShrinkGroup::Placement> UIShrinkGroup::unlockedEntries() const {
    std::vector<Placement> unlocked;
    for (const ShrinkChildData& entry : shrinkChildren) {
        // The slot is the number of entries unlocked so far. With unlock levels 1, 5 and 3 at
        // level 3, the first and third entries take slots 0 and 1.
        if (entry.unlockLevel > currentLevel || !hasIndex(slotPositions, std::ssize(unlocked))) continue;
        unlocked.push_back({*entry.child, slotPositions[unlocked.size()]});
    }
    return unlocked;
}

void UIShrinkGroup::update(float) {
    if (!ready || !levelSource) return;
    const int before = std::exchange(currentLevel, levelSource());
    if (currentLevel == before) return;
    // The level can also fall, and entries that it locks again must disappear.
    for (const ShrinkChildData& entry : shrinkChildren) {
        if (entry.unlockLevel > currentLevel) entry.child->setVisible(false);
    }
    // The level starts at -1, so a negative one before means that this is the first reading and
    // nothing is on show yet.
    if (before >= 0) return showChildInUpdate(false);
    firstShowChild();
    if (toggleBox) doChildShrinkLogic(toggleBox->isOn(), true);
}

void UIShrinkGroup::firstShowChild() {
    for (const auto& [child, slot] : unlockedEntries()) {
        child.setPosition(slot);
        child.setVisible(true);
    }
}

void UIShrinkGroup::lockToggleBox() {
    // The box is locked for the length of one flight, so that the user cannot turn the fold around
    // halfway.
    if (toggleBox) runLocked(*toggleBox, act::delay(flyDuration));
}

void UIShrinkGroup::doChildShrinkLogic(bool open, bool instant) {
    if (!toggleBox) return;
    lockToggleBox();
    for (const auto& [child, slot] : unlockedEntries()) {
        const Vec2 box = inParentOf(child, toggleBox->convertToWorldSpace({}));
        // Each flight starts from its proper end, wherever an interrupted one left the entry.
        child.setPosition(open ? box : slot);
        // When closing, an entry stays visible until it reaches the box and hides there, but an
        // instant close hides it from the start.
        child.setVisible(open || !instant);
        TimedAction* fly = act::ease(Ease::SineOut, act::moveTo(flyDuration, open ? slot : box));
        runLocked(child, open ? fly : act::sequence(fly, act::hide()));
    }
}

void UIShrinkGroup::showChildInUpdate(bool again) {
    lockToggleBox();
    for (const auto& [child, slot] : unlockedEntries()) {
        const auto fly = [this, to = slot](Ease curve) { return act::ease(curve, act::moveTo(flyDuration, to)); };
        const bool appears = !child.isVisible();
        // Only entries that were hidden start at the fold point. Those on show bounce from where
        // they are to a slot that may have changed.
        if (appears) child.setPosition(inParentOf(child, convertToWorldSpace(foldPoint)));
        child.setVisible(true);
        TimedAction* arrive = fly(appears ? Ease::SineOut : Ease::BounceOut);
        runLocked(child, again ? act::sequence(arrive, fly(Ease::BounceOut)) : arrive);
    }
}

void UIShrinkGroup::removeSpecifyChildByName(std::string name) {
    post(selfWatcher.guard([this, name = std::move(name)] {
        const auto nameOf = [](const ShrinkChildData& each) { return each.child->getElementName(); };
        const auto entry = std::ranges::find(shrinkChildren, name, nameOf);
        if (entry == shrinkChildren.end()) return;
        entry->child->setVisible(false);
        // The captured reference keeps the child alive after its entry is erased below. The slots
        // stay as they are, so the remaining entries move up when they are next placed.
        post([child = entry->child] { child->removeFromParent(); });
        shrinkChildren.erase(entry);
    }));
}

}  // namespace cc
