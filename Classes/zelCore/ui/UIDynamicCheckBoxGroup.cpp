// The strip's entries and tips. Its pages are in UIDynamicCheckBoxGroupPages.cpp.
#include "zelCore/ui/UIDynamicCheckBoxGroup.h"

#include "engine/actions/Actions.h"
#include "zelCore/ui/MultiLanguageManager.h"
#include "zelCore/ui/UILabelT.h"
#include "zelCore/ui/UIManager.h"

namespace cc {

using namespace engine;

namespace {

constexpr int kMoveTag = 9001;
// Behind the entries, while the tips lie in front of them all.
constexpr int kHighlightZ = -1;
constexpr int kTipZ = 10;
constexpr float kPercent = 100;

enum LayoutMode { KeepSize = 1, ScaleStrip, ScaleFrame };

Picture pictureOr(const std::string& name, const Picture& fallback = {}) {
    return name.empty() ? fallback : Picture::find(name);
}

// Only x is stretched. A picture 200 wide in an entry 400 wide gives {2, 1}, and one without a
// width keeps its scale of 1 rather than dividing by zero.
Vec2 stretchTo(float width, const Picture& picture) {
    return {picture.size.width > 0 ? width / picture.size.width : 1, 1};
}

// Ends the move in progress first, or two actions would pull the same node to different places.
// One tag serves all, since the sprite, its entry, the tip node and the player are separate nodes.
void replaceMove(Node& node, Action* move) {
    node.stopActionByTag(kMoveTag);
    node.runAction(move, kMoveTag);
}

}  // namespace

void UIDynamicCheckBoxGroup::Motion::slide(Node& node, Vec2 to) const {
    replaceMove(node, eased(act::moveTo(seconds, to)));
}

// --- Building

UIDynamicCheckBoxGroup::UIDynamicCheckBoxGroup(std::string_view form, std::string_view element,
                                               const UISourceControlData& source) {
    initWith(form, element, source);
}

UIDynamicCheckBoxGroup::UIDynamicCheckBoxGroup(std::string_view selectedPicture, std::string_view normalPicture,
                                               int count) {
    initWith(selectedPicture, normalPicture, count);
}

void UIDynamicCheckBoxGroup::initWith(std::string_view form, std::string_view element,
                                      const UISourceControlData& source) {
    // The order matters. The settings give buildStrip its highlight and initial index, the labels
    // and players are hung on the entries it makes, and layOutStrip then places them all. The list
    // view comes last, as it needs the page names, the unopened set and the current index.
    initElement(form, element, source);
    readSettings(source);
    readPages(source);
    buildStrip(source.intAt(EntryCount));
    addLabels(source);
    addPlayers(source);
    layOutStrip();
    initScrollBase();
}

void UIDynamicCheckBoxGroup::initWith(std::string_view selectedPicture, std::string_view normalPicture, int count) {
    const auto sliced = [](std::string_view name) {
        Picture picture = Picture::find(name).part({{}, {200, 128}});
        picture.slices = {4, 4, 4, 4};
        return picture;
    };
    // The width must be known before layOutStrip divides it. With selectedWidth left at 400, four
    // entries get (1300 - 400) / 3 = 300 for each unselected one.
    occupy({{22, 622}, {1300, 128}});
    selectedTex = sliced(selectedPicture);
    normalTex = unopenedTex = sliced(normalPicture);
    touchDuringMove = true;
    buildStrip(count);
    layOutStrip();
}

void UIDynamicCheckBoxGroup::readSettings(const UISourceControlData& source) {
    const auto easeAt = [&](Setting position) { return static_cast<UIEaseType>(source.intAt(position)); };
    normalTex = pictureOr(source.textAt(NormalTexture));
    selectedTex = pictureOr(source.textAt(SelectedTexture));
    // Falls back to the normal picture, which must therefore be read before it.
    unopenedTex = pictureOr(source.textAt(UnopenedTexture), normalTex);
    normalPlayerPos = source.pointAt(NormalPlayerPos);
    selectedPlayerPos = source.pointAt(SelectedPlayerPos);
    unopenedPlayerPos = source.pointAt(UnopenedPlayerPos);
    if (const Picture highlight = pictureOr(source.textAt(HighlightTexture))) {
        highlightSprite = create<Sprite>();
        highlightSprite->setPicture(highlight);
    }
    moveDuration = source.floatAt(MoveDuration);
    moveEase = easeAt(MoveEase);
    highlightMoveEase = easeAt(HighlightMoveEase);
    playerMoveDuration = source.floatAt(PlayerMoveDuration);
    playerMoveEase = easeAt(PlayerMoveEase);
    // When this is false, animate puts the players in place at once instead of sliding them.
    animatePlayers = selectedPlayerPos != normalPlayerPos || playerMoveDuration > 0;

    initialIndex = source.intAt(InitialIndex);
    selectedWidthPercent = source.intAt(SelectedWidthPercent);
    // A strip 1000 wide at 40 percent gives 400. The percentage is kept as well, so that
    // onFormReadyLogic can work the width out again after scaling.
    selectedWidth = getContentSize().width * selectedWidthPercent / kPercent;
    labelVisibility = static_cast<Labels>(source.intAt(LabelVisibility));
    touchDuringMove = source.intAt(TouchDuringMove) == 1;
    selectActionId = source.idAt(SelectActionId);
    for (const int index : source.intsAt(UnopenedEntries)) unopened.insert(index);
}

void UIDynamicCheckBoxGroup::buildStrip(int count) {
    stripNode = create<Node>();
    addChild(stripNode, zOrder);
    stripNode->addChild(highlightSprite, kHighlightZ);
    entryCount = std::max(count, 0);
    for (int index = 0; index < entryCount; ++index) {
        auto* entry = create<DynamicControlNode>();
        entry->index = index;
        entry->sprite = create<Sprite>();
        entry->addChild(entry->sprite);
        // Entries and tip nodes are added in step, so an entry's index is its place in both
        // vectors. The tip nodes are siblings of the entries, not their children, so that a tip is
        // not covered by a neighbouring entry.
        stripNode->addChild(entries.emplace_back(entry));
        stripNode->addChild(tipNodes.emplace_back(create<Node>()), kTipZ);
    }
    // An empty strip also ends up with index 0, which then names no entry. Code that runs without
    // a touch has to check for that, as announceSelection does.
    if (!hasIndex(entries, initialIndex)) initialIndex = 0;
    currentIndex = initialIndex;

    listenForTouches();
    scheduleUpdate();
}

void UIDynamicCheckBoxGroup::addLabels(const UISourceControlData& source) {
    const std::vector<std::string> styleName = source.listAt(LabelStyle);
    // Labels need both a text key and a style; without either, the entries' labels stay null.
    if (source.textAt(LabelTexts).empty() || styleName.empty()) return;
    const auto texts = splitList(MultiLanguageManager::getInstance().getString(source.textAt(LabelTexts)));
    const auto style = UIManager::getInstance().getUISourceControlData(styleName[0], itemOr(styleName, 1));
    for (DynamicControlNode* entry : entries) {
        entry->label = UILabelT::CreateLabelTTFWithUISourceControlData(style);
        entry->label->setString(itemOr(texts, entry->index));
        entry->label->setPosition(source.pointAt(LabelPos));
        entry->addChild(entry->label);
    }
}

void UIDynamicCheckBoxGroup::addPlayers(const UISourceControlData& source) {
    animationFileId = block(UIBlock::AnimationFile);
    animationIdOffset = block(UIBlock::AnimationOffset);
    for (const int id : source.intsAt(AnimationIds)) animationIds.push_back(id + animationIdOffset);
    for (DynamicControlNode* entry : entries) {
        // Stops at the first entry whose three ids would start past the end of the list. Seven ids
        // give players to entries 0, 1 and 2, and the last of these has only its normal animation,
        // with -1 for the other states. The wide type keeps the product from overflowing.
        if (!hasIndex(animationIds, static_cast<int64_t>(entry->index) * StateCount)) break;
        entry->player = createUIAniPlayer(animationFileId, animationOf(entry->index));
        entry->addChild(entry->player);
    }
}

// --- Layout

UIDynamicCheckBoxGroup::State UIDynamicCheckBoxGroup::stateOf(int index) const {
    // Unopened wins over selected, so a current entry that is marked unopened takes the unopened
    // picture and animation, though widthOf still gives it the selected width.
    if (unopened.contains(index)) return Unopened;
    return index == currentIndex ? Selected : Normal;
}

Vec2 UIDynamicCheckBoxGroup::centerOf(int index) const {
    // Entries up to the current one have only normal widths before them, and later ones have the
    // wide entry there too. With widths of 400 and 150 and entry 1 selected, entries 0, 1 and 2
    // start at 0, 150 and 550, and their centers are 75, 350 and 625.
    const float left = index <= currentIndex ? normalWidth * index : selectedWidth + normalWidth * (index - 1);
    return {std::trunc(left + widthOf(index) / 2), 0};
}

Vec2 UIDynamicCheckBoxGroup::tipPositionOf(int index) const {
    return centerOf(index) + Vec2{index == currentIndex ? tipNodeOffsetXInSelect : 0, 0};
}

Vec2 UIDynamicCheckBoxGroup::scaleOf(int index) const {
    const DynamicControlNode& entry = *entries[index];
    const State state = stateOf(index);
    return {state == Selected ? entry.selectedScale : state == Unopened ? entry.unopenedScale : entry.normalScale, 1};
}

const Picture& UIDynamicCheckBoxGroup::textureOf(State state) const {
    return state == Selected ? selectedTex : state == Unopened ? unopenedTex : normalTex;
}

Vec2 UIDynamicCheckBoxGroup::playerPosOf(State state) const {
    return state == Selected ? selectedPlayerPos : state == Unopened ? unopenedPlayerPos : normalPlayerPos;
}

// What changes at once, however the entry gets to its place.
void UIDynamicCheckBoxGroup::showState(DynamicControlNode& entry) {
    entry.sprite->setPicture(textureOf(stateOf(entry.index)));
    // The touch area jumps to the entry's final place while the picture is still sliding, so a
    // touch during a move is matched against the layout that is to come.
    entry.touchRect = Rect::around(centerOf(entry.index), {widthOf(entry.index), formRect.size.height});
    if (!entry.label) return;
    const Labels itsOwn = entry.index == currentIndex ? Labels::OnSelected : Labels::OnUnselected;
    entry.label->setVisible(labelVisibility == Labels::Always || labelVisibility == itsOwn);
}

void UIDynamicCheckBoxGroup::layOutStrip() {
    const float width = getContentSize().width;
    // The unselected entries share what the selected one leaves: (1000 - 400) / 4 = 150 for five
    // entries. A single entry has no others to share with, and the check avoids a division by
    // zero.
    normalWidth = entryCount > 1 ? (width - selectedWidth) / static_cast<float>(entryCount - 1) : 0;
    // Puts the strip's origin at its left edge, so that centerOf can count from 0.
    stripNode->setPosition({-width / 2, 0});
    for (DynamicControlNode* entry : entries) {
        entry->selectedScale = stretchTo(selectedWidth, selectedTex).x;
        entry->normalScale = stretchTo(normalWidth, normalTex).x;
        entry->unopenedScale = stretchTo(normalWidth, unopenedTex).x;
        showState(*entry);
        entry->setPosition(centerOf(entry->index));
        entry->sprite->setScale(scaleOf(entry->index));
        if (entry->player) entry->player->setPosition(playerPosOf(stateOf(entry->index)));
        tipNodes[entry->index]->setPosition(tipPositionOf(entry->index));
    }
    if (!highlightSprite) return;
    highlightSprite->setScale(stretchTo(selectedWidth, highlightSprite->getPicture()));
    highlightSprite->setPosition(centerOf(currentIndex));
}

void UIDynamicCheckBoxGroup::onFormReadyLogic() {
    const UIManager& ui = UIManager::getInstance();
    const int mode = block(UIBlock::LayoutMode);
    // Keeps the unscaled size but centers it on the scaled place.
    if (mode == KeepSize) occupy(Rect::around(scaledBlockRect().center(), ui.getBlockRect(formName, elementName).size));
    if (mode == ScaleStrip || mode == ScaleFrame) occupy(scaledBlockRect());

    // Whole percentages: a form scale of 1.25 with a ScaleX of 100 gives 125. Truncating lets the
    // test below compare exactly and skip the new layout at 100 by 100.
    const Vec2 percent{std::trunc(ui.formScale.x * block(UIBlock::ScaleX)),
                       std::trunc(ui.formScale.y * block(UIBlock::ScaleY))};
    if (mode == ScaleStrip && percent != Vec2{kPercent, kPercent}) {
        selectedWidth = getContentSize().width * selectedWidthPercent / kPercent;
        layOutStrip();
    }
    // The list view belongs at the world's origin, whose place in this node has to be worked out
    // again once the strip has been moved.
    if (listView) listView->setPosition(convertToNodeSpace({}));
}

// --- Selecting

void UIDynamicCheckBoxGroup::listenForTouches() {
    TouchListener listener;
    // A touch that begins while the strip is locked is not its own, and selects nothing even if it outlasts the lock.
    listener.began = [this](const Touch& touch) {
        return enableUserTouch && isShown() && getTouchRectInWorldTransform().contains(touch.location);
    };
    listener.ended = [this](const Touch& touch) {
        if (enableUserTouch) touchAt(touch.location);
    };
    listener.swallows = true;
    setTouchListener(std::move(listener));
}

void UIDynamicCheckBoxGroup::touchAt(Vec2 world) {
    // The entries' touch areas are in the strip's coordinates, so the point must be converted
    // before the search.
    const Vec2 point = stripNode->convertToNodeSpace(world);
    const auto hit = std::ranges::find_if(entries, [=](const auto& entry) { return entry->touchRect.contains(point); });
    const int index = hit == entries.end() ? -1 : (*hit)->index;
    if (index >= 0 && stateOf(index) == Normal) {
        // Locks the strip unless touches are allowed during a move. The lock is sure to be lifted:
        // a Normal entry is never the current one, so the call below marks the strip dirty, and
        // animate then schedules the unlocking.
        enableUserTouch = touchDuringMove;
        setCurLayerIndex(index);
    } else if (const auto callback = touchCallback) {
        callback(index);
    }
}

// Only notes the choice. If several calls come before the next update, the last index alone is
// animated and announced.
void UIDynamicCheckBoxGroup::setCurLayerIndex(int index) {
    if (!hasIndex(entries, index) || index == currentIndex) return;
    currentIndex = index;
    dirty = true;
}

void UIDynamicCheckBoxGroup::update(float) {
    // The flag is cleared before the work, so a selection made inside selectCallback sets it anew
    // and is handled at the next frame.
    if (!std::exchange(dirty, false)) return;
    for (DynamicControlNode* entry : entries) animate(*entry);
    if (highlightSprite) Motion{moveDuration, highlightMoveEase}.slide(*highlightSprite, centerOf(currentIndex));
    announceSelection();
}

void UIDynamicCheckBoxGroup::animate(DynamicControlNode& entry) {
    const Motion move{moveDuration, moveEase};
    TimedAction* stretch = move.eased(act::scaleTo(moveDuration, scaleOf(entry.index)));
    // One entry is enough to lift the lock, as all of them stretch for the same time, and entry 0
    // is there in any strip that has entries. A new selection during the move replaces this
    // action, and the lock then lasts until the new stretch ends.
    if (entry.index == 0 && !touchDuringMove) {
        stretch = act::sequence(stretch, act::call(selfWatcher.guard([this] { enableUserTouch = true; })));
    }
    // The stretch is on the sprite and not on the entry, which would distort the label and the
    // player as well.
    replaceMove(*entry.sprite, stretch);
    showState(entry);
    move.slide(entry, centerOf(entry.index));
    move.slide(*tipNodes[entry.index], tipPositionOf(entry.index));

    if (!entry.player) return;
    entry.player->getPlayer().setActionID(animationOf(entry.index));
    const Vec2 playerPos = playerPosOf(stateOf(entry.index));
    if (animatePlayers) {
        Motion{playerMoveDuration, playerMoveEase}.slide(*entry.player, playerPos);
    } else {
        entry.player->setPosition(playerPos);
    }
}

void UIDynamicCheckBoxGroup::announceSelection() {
    if (entries.empty()) return;
    // After a turn of the list view itself, the right item already shows, and
    // setCurrentListViewIndex then starts no scroll.
    setCurrentLayerByIndex(currentIndex, false);
    ActionDataManager::getInstance().runActionByNode(this, selectActionId);
    // Called through a copy, so that the callback may replace itself while it runs.
    if (const auto callback = selectCallback) callback(currentIndex);
}

// --- Tips

void UIDynamicCheckBoxGroup::setNodeTipIcon(UIAniBox* box, int entry, int tag, TipNodePosType type) {
    if (!box || !hasIndex(tipNodes, entry)) return;
    constexpr float kColumns[] = {-0.25f, 0, 0.25f};  // Of an entry's mean width.
    constexpr float kRows[] = {0, 0.5f, -0.5f};       // Of the strip's height.
    // The enumerators run column by column, three rows to each, and must stay in step with the
    // tables. RightTop is 7, so column 7 / 3 = 2 and row 7 % 3 = 1. In a strip of 1000 by 100 with
    // five entries, that is {50, 50} from the entry's center.
    const auto place = static_cast<size_t>(type);
    const Size size = getContentSize();
    box->setVisible(false);
    box->setPosition({kColumns[place / std::size(kRows)] * size.width / static_cast<float>(entryCount),
                      kRows[place % std::size(kRows)] * size.height});
    tipNodes[entry]->addChild(box, kTipZ, tag);
}

void UIDynamicCheckBoxGroup::setNodeTipIconPosOffset(int entry, int tag, Vec2 offset) {
    if (Node* icon = getTipIcon(entry, tag)) icon->shift(offset);
}

void UIDynamicCheckBoxGroup::showNodeTipIcon(int entry, int tag, bool visible) {
    if (Node* icon = getTipIcon(entry, tag)) icon->setVisible(visible);
}

Node* UIDynamicCheckBoxGroup::getTipIcon(int entry, int tag) const {
    return hasIndex(tipNodes, entry) ? tipNodes[entry]->getChildByTag(tag) : nullptr;
}

}  // namespace cc
