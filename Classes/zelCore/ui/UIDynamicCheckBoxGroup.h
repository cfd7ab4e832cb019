// A strip of tabs, of which one is selected and wider than the rest. Each entry may have a page, a form that shows
// while it is selected. A new selection takes effect at the next frame.
#pragma once

#include <array>
#include <map>
#include <unordered_set>

#include "engine/render/Sprite.h"
#include "engine/ui/TextLabel.h"
#include "zelCore/ui/CustomListView.h"
#include "zelCore/ui/UIAniBox.h"

namespace cc {

// Of one page in a strip's list view.
inline int designItemWidth = 960;

class UIDynamicCheckBoxGroup : public UIBase {
public:
    // The positions of the source data. A point takes two, and a list is a text with "|" between its members.
    enum Setting {
        EntryCount = 2,
        NormalTexture,
        SelectedTexture,
        InitialIndex,
        SelectedWidthPercent,
        AnimationIds,  // Three to an entry: normal, selected, unopened.
        NormalPlayerPos,
        SelectedPlayerPos = 10,
        PlayerMoveDuration = 12,
        PlayerMoveEase,
        LabelTexts,
        LabelStyle,  // A form and one of its elements.
        LabelPos,
        LabelVisibility = 18,
        MoveDuration,
        MoveEase,
        LayerForms,
        OutgoingLayerBehind,
        LayerZOrder,
        TouchDuringMove,
        SelectActionId = 26,
        UnopenedTexture,
        UnopenedEntries,
        UnopenedPlayerPos,
        HighlightTexture = 31,
        HighlightMoveEase,
        LayerSwitchActions,  // Enter and out when moving down, then enter and out when moving up.
    };
    enum class TipNodePosType { Left, LeftTop, LeftBottom, Center, Top, Bottom, Right, RightTop, RightBottom };

    struct DynamicControlNode : engine::Node {
        engine::RefPtr<engine::Sprite> sprite;
        engine::RefPtr<engine::TextLabel> label;  // May be null, as may the player.
        engine::RefPtr<AniPlayer> player;
        // The x scales that fit each state's picture to the entry's width in that state.
        float selectedScale = 1;
        float normalScale = 1;
        float unopenedScale = 1;
        engine::Rect touchRect;  // In the strip.
        int index = 0;
    };

    // For strips built from now on: whether the pages lie side by side in a list view, or show one at a time.
    static inline bool bTouchScroll = true;
    static inline float tipNodeOffsetXInSelect = 0;

    UIDynamicCheckBoxGroup(std::string_view form, std::string_view element, const UISourceControlData& source);
    // A demonstration, of a fixed place and size and with nothing but its pictures.
    UIDynamicCheckBoxGroup(std::string_view selectedPicture, std::string_view normalPicture, int count);

    // An index that names no entry or page is ignored by all that follows.
    void setCurLayerIndex(int index);
    int getCurLayerIndex() const { return currentIndex; }
    DynamicControlNode* getEntry(int index) const { return itemOr(entries, index); }

    // An unopened entry cannot be selected by touch, and its page leaves the list view.
    void setControlUnOpen(int index);
    void removeControlUnOpen(int index);

    // The pages alone: these leave the selection as it is.
    void setCurrentLayerByIndex(int index, bool force);
    void jumpToIndex(int index);
    void setCurrentListViewIndex(int item);
    // Null until it has been built.
    UIBase* getLayer(int index) const { return itemOr(layers, index); }

    // The icon is hidden at first.
    void setNodeTipIcon(UIAniBox* box, int entry, int tag, TipNodePosType type);
    void setNodeTipIconPosOffset(int entry, int tag, engine::Vec2 offset);
    void showNodeTipIcon(int entry, int tag, bool visible);
    Node* getTipIcon(int entry, int tag) const;

    void onFormReadyLogic() override;
    void onChildCreateComplete() override;
    void update(float dt) override;
    void onExit() override;

    std::function<void(int index)> selectCallback;
    // For a touch that selects nothing: on the selected entry, on an unopened one, or on none (-1).
    std::function<void(int index)> touchCallback;

private:
    enum State { Normal, Selected, Unopened, StateCount };
    enum class Labels { Always, Never, OnSelected, OnUnselected };
    struct Motion {
        engine::TimedAction* eased(engine::TimedAction* action) const { return createUIEaseAction(ease, action); }
        void slide(Node& node, engine::Vec2 to) const;

        float seconds = 0;
        UIEaseType ease = {};
    };
    struct SwitchActions {
        int enter = -1;
        int out = -1;
    };
    // Of `layerSwitchActions`.
    enum SwitchAction { EnterUp, OutUp, EnterDown, OutDown };

    // --- The entries.
    void initWith(std::string_view form, std::string_view element, const UISourceControlData& source);
    void initWith(std::string_view selectedPicture, std::string_view normalPicture, int count);
    void readSettings(const UISourceControlData& source);
    void buildStrip(int count);
    void addLabels(const UISourceControlData& source);
    void addPlayers(const UISourceControlData& source);
    void layOutStrip();
    void showState(DynamicControlNode& entry);
    void animate(DynamicControlNode& entry);
    void announceSelection();
    void listenForTouches();
    void touchAt(engine::Vec2 world);

    State stateOf(int index) const;
    float widthOf(int index) const { return index == currentIndex ? selectedWidth : normalWidth; }
    engine::Vec2 centerOf(int index) const;
    engine::Vec2 tipPositionOf(int index) const;
    engine::Vec2 scaleOf(int index) const;
    const engine::Picture& textureOf(State state) const;
    engine::Vec2 playerPosOf(State state) const;
    int animationOf(int index) const { return itemOr(animationIds, index * StateCount + stateOf(index), -1); }

    // --- The pages.
    void readPages(const UISourceControlData& source);
    void initScrollBase();
    void refreshFormLvMapInfo();
    void insertPageItem(int index);
    int itemOf(int index) const { return itemOr(layerToItem, index, -1); }
    void switchPage(int index, bool force);
    UIBase* addPage(int index);

    engine::Picture selectedTex;
    engine::Picture normalTex;
    engine::Picture unopenedTex;
    engine::Vec2 selectedPlayerPos;
    engine::Vec2 normalPlayerPos;
    engine::Vec2 unopenedPlayerPos;
    float moveDuration = 0;  // Seconds, of the entries' slide and stretch, and of the highlight's slide.
    UIEaseType moveEase = {};
    float playerMoveDuration = 0;
    UIEaseType playerMoveEase = {};
    UIEaseType highlightMoveEase = {};
    Labels labelVisibility = Labels::Always;
    int selectedWidthPercent = 0;
    float selectedWidth = 400;
    float normalWidth = 0;
    int selectActionId = -1;
    bool animatePlayers = false;
    bool touchDuringMove = false;
    int animationFileId = 0;    // Of the entries' players.
    int animationIdOffset = 0;  // Added to each of animationIds.
    std::vector<int> animationIds;

    engine::RefPtr<Node> stripNode;  // Its origin is the middle of the strip's left edge.
    engine::RefPtr<engine::Sprite> highlightSprite;
    int entryCount = 0;
    std::vector<engine::RefPtr<DynamicControlNode>> entries;
    std::vector<engine::RefPtr<Node>> tipNodes;
    std::unordered_set<int> unopened;
    int initialIndex = 0;
    int currentIndex = 0;
    bool dirty = false;

    bool hasLayers = false;
    std::vector<std::string> layerNames;          // The form of each entry's page.
    std::map<std::string, int> layerIndexByName;  // The first page of each form.
    std::vector<engine::RefPtr<UIBase>> layers;
    int currentLayer = -1;
    int layerZOrder = 0;
    bool outgoingLayerBehind = true;
    std::array<int, 4> layerSwitchActions{-1, -1, -1, -1};  // By SwitchAction.
    engine::RefPtr<CustomListView> listView;
    std::vector<int> layerToItem;  // -1 for a page that is not in the list view.
    std::vector<int> itemToLayer;
};

}  // namespace cc
