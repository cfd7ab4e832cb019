// A fold-out menu. A check box of the same form opens and closes other elements of it, which fly out of the box to
// their slots and back. Only the entries that the level has unlocked show, and they close ranks in the first slots.
#pragma once

#include "zelCore/ui/UIButton.h"

namespace cc {

class UIShrinkGroup : public UIBase {
public:
    // The positions of the source data.
    enum Setting {
        ToggleName = 2,
        EntryList,      // "element|unlock level|order", once for each entry, joined by "|".
        LevelVariable,  // A system variable, or -1.
        FlyDuration,
        FoldElement,  // Newly unlocked entries appear from the middle of its rectangle.
    };

    // It looks for the box and the entries a frame later, when they exist.
    UIShrinkGroup(std::string_view form, std::string_view element, const UISourceControlData& source);

    // Unless all are found, the group never follows the level.
    void delayInitBy(std::string_view boxName, std::string_view entryList);

    void doChildShrinkLogic(bool open, bool instant);
    void firstShowChild();
    // Sends the unlocked entries to their slots. `again` adds a second move, which settles any that were disturbed.
    void showChildInUpdate(bool again);
    // Takes effect over the next two frames.
    void removeSpecifyChildByName(std::string name);

    void update(float dt) override;

private:
    struct ShrinkChildData {
        engine::RefPtr<UIBase> child;
        int unlockLevel = 0;
        int order = 0;
    };
    struct Placement {
        UIBase& child;
        engine::Vec2 slot;
    };

    void initWith(std::string_view form, std::string_view element, const UISourceControlData& source);
    std::vector<Placement> unlockedEntries() const;
    void lockToggleBox();

    engine::RefPtr<UICheckBox> toggleBox;
    std::vector<engine::Vec2> slotPositions;
    std::vector<ShrinkChildData> shrinkChildren;  // By order, once ready.
    bool ready = false;
    int currentLevel = -1;
    float flyDuration = 0;
    engine::Vec2 foldPoint;  // In this group's space.
    std::function<int()> levelSource;
};

}  // namespace cc
