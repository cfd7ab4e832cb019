// What the player does on a page: dragging it, turning it, choosing a level, and tapping the dragon.
#include "engine/actions/Actions.h"
#include "map/LayerMapV.h"
#include "shell/Tools.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"
#include "shell/time/uiDataTime.h"
#include "shell/ui/Flights.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

// Turns touches on a loaded page into moves of the cursor, the scroll container, the menu and the
// page itself. A tap on an open level passes from menuLevelsCallback to BtLevelItemLogic, which
// marks the map busy and sends the cursor there before the level's dialog opens. cursorPos and the
// nodes in page_ belong to one loaded page, so they must be read afresh after loadScrollMap. The
// dragon works apart from this: updateDragon draws its state and menuDragonCallback changes it,
// both through the counters in uiDataTime.
constexpr int kPageHeight = 9600;
// A finger that strays further is dragging.
constexpr float kSlack = 10;

constexpr int kDragonRestSeconds = 600;
constexpr int kDragonTapSeconds = 66;  // What a tap takes off its rest.
constexpr int kDragonPicks = 10;
constexpr int kDragonCoins = 50;

}  // namespace

// --- The menu slides away while the map is dragged

bool LayerMapV::onTouchBegan(const Touch&) {
    mapTouchMoveDisY = 0;
    return true;
}

void LayerMapV::onTouchMoved(const Touch& touch) {
    mapTouchMoveDisY += touch.delta().y;
    // The moves are summed with their sign, so 8 up and then 6 down counts as 2. The exchange lets
    // the slide-out start once in a drag, however far it goes on.
    if (std::abs(mapTouchMoveDisY) > kSlack && !std::exchange(isMenuAway_, true)) uiTouchMoveOut();
}

void LayerMapV::onTouchEnded(const Touch&) {
    // After a plain tap the menu never left, so nothing plays.
    if (std::exchange(isMenuAway_, false)) uiTouchMoveIn();
}

void LayerMapV::uiTouchMoveIn() {
    if (rootTimeline) rootTimeline->play("animation_in", false);
}

void LayerMapV::uiTouchMoveOut() {
    if (rootTimeline) rootTimeline->play("animation_out", false);
}

// --- Levels

void LayerMapV::menuLevelsCallback(Widget& level, TouchEvent event) {
    const float y = level.getWorldPosition().y;
    if (event == TouchEvent::Began) {
        playSound(SoundEffect::Click);
        uiTools::uiButtonPressedEffect(level);
        tapArmed = true;
        // What is measured is the button's height on the screen, which changes as the page scrolls
        // under the finger. Without its fraction, a start of 100.7 is kept as 100, and the tap is
        // lost at 111 or above and at 89 or below.
        tapStartY = std::trunc(y);
    } else if (event == TouchEvent::Cancelled || std::abs(y - tapStartY) >= kSlack + 1) {
        // Scrolling back does not arm the tap again; that takes a new touch.
        tapArmed = false;
    } else if (event == TouchEvent::Ended && tapArmed) {
        BtLevelItemLogic(level.getTag());
    }
}

void LayerMapV::menuRoleCallback(Widget& role, TouchEvent event) {
    if (event == TouchEvent::Began) uiTools::uiButtonPressedEffect(role);
}

void LayerMapV::BtLevelItemLogic(int position) {
    if (isBusy || uiData::checkMapIsLock(uiData::getPageLevelID(position))) return;
    isBusy = true;
    // cursorPos names the goal before the cursor sets off, so whatever reads it during the move
    // already gets the new level.
    const int from = std::exchange(cursorPos, position);
    if (from == position) return ShowLayerRequest();
    moveCursorEffect(from, position, [this] { ShowLayerRequest(); });
}

void LayerMapV::ShowLayerRequest() {
    // Paging can leave the cursor on a level that has not been reached.
    if (uiData::checkMapIsLock(uiData::getPageLevelID(cursorPos))) {
        // Set before the page loads, because homeLevel reads it there to place the cursor.
        // cursorPos is therefore read again below, after the load.
        uiData::curMapID = uiData::getLastPlayableMapID();
        loadScrollMap(uiData::getBigMapPageIndex(uiData::curMapID), false);
    }
    openLevelDialog(cursorPos);
}

void LayerMapV::openLevelDialog(int position) {
    uiData::curCropLevelBgID = getLevelBgCropID(position);
    ShowWinLayerRequest(uiData::getPageLevelID(position));
}

void LayerMapV::ShowWinLayerRequest(int level) {
    modifyMapInnerPosY(*page_->levelNodes[cursorPos]);
    gotoLayerRequest(level);
}

// On the first page, every crop brings a new background.
int LayerMapV::getLevelBgCropID(int position) const {
    if (uiData::curBigMapID != 0) return 0;
    // The level at which a crop unlocks still has the old background. With crops at positions 3
    // and 8, position 3 gives 0, position 4 gives 1 and position 9 gives 2.
    return static_cast<int>(std::ranges::count_if(page_->cropLevels, [position](int crop) { return position > crop; }));
}

void LayerMapV::BtNextPageLogic() {
    turnToPage((uiData::curBigMapID + 1) % uiData::kPageCount);
}

void LayerMapV::BtPrePageLogic() {
    // Does not wrap as the way forward does; it relies on the button being hidden on page 0.
    turnToPage(uiData::curBigMapID - 1);
}

void LayerMapV::turnToPage(int page) {
    loadScrollMap(page, true);
    page_->scrollView->setOpacity(1);
    page_->scrollView->runAction(act::fadeIn(1));
}

// --- The cursor

void LayerMapV::moveCursorEffect(int from, int to, Callback then) {
    const Vec2 goal = page_->levelNodes[to]->getPosition();
    const float seconds = uiTools::getMoveTime(page_->levelNodes[from]->getPosition(), goal);
    // A move that is still under way is dropped together with its `then`.
    page_->cursorNode->stopActionByTag(kScrollTag);
    page_->cursorNode->runAction(
        act::sequence(act::moveTo(seconds, goal), act::call([this, from, to] { moveCursorEffectDown(from, to); }),
                      act::delay(0.3f), act::call(std::move(then))),
        kScrollTag);
}

void LayerMapV::moveCursorEffectDown(int from, int to) {
    Node& level = *page_->levelNodes[to];
    // Lowered before the other is raised, since both are the same level when a page loads; the
    // other way round it would end at 0.
    page_->levelNodes[from]->setZOrder(0);
    level.setZOrder(CursorLevelZ);
    page_->boxPress->setShowLeft(level.getPosition());
    uiTools::moveNodeToNodeChild(*page_->boxPressHolder, level, -1);
    page_->cursorNode->setPosition(level.getPosition());
    modifyMapInnerPosY(level);
}

// The scroll position that brings the level to the middle of the screen, as far as the page allows.
void LayerMapV::modifyMapInnerPosY(const Node& level) {
    const int half = (static_cast<int>(kLayoutSize.height) + uiData::mobileOffY) / 2;
    const int y = static_cast<int>(level.getPosition().y);
    // The result is 0 or less. If half is 640, a level at 300 gives 0, one at 5000 gives -4360 and
    // one at 9500 gives -8320.
    uiData::innerPosY = half - std::clamp(y, half, kPageHeight - half);
}

void LayerMapV::BtToRolePos() {
    page_->scrollView->stopAutoScroll();
    moveMapToCursor(cursorPos);
}

void LayerMapV::moveMapToCursor(int position) {
    modifyMapInnerPosY(*page_->levelNodes[position]);
    Node& container = *page_->innerContainer;
    const Vec2 goal{uiData::innerPosX, uiData::innerPosY};
    container.stopActionByTag(kScrollTag);
    container.runAction(act::moveTo(uiTools::getMoveTime(container.getPosition(), goal), goal), kScrollTag);
}

// --- The dragon gives coins for ten taps, and then rests

void LayerMapV::updateDragon(float dt) {
    auto& flier = page_->dragon;
    if (!flier) return;
    Node& dragon = flier->node;
    dragon.setVisible(uiData::curUnlockCropNum > 0);
    flier->doLogic(dt);

    int& rest = uiDataTime::onLineDragonSecond;
    rest = std::clamp(rest, 0, kDragonRestSeconds);
    const bool hasCoins = uiDataTime::pickCount >= 1 || rest == 0;
    page_->dragonCoinNode->setVisible(hasCoins);
    // A rest of 150 seconds shows 75 percent.
    page_->dragonBar->setPercent(hasCoins ? 100 : 100 - 100.0f * static_cast<float>(rest) / kDragonRestSeconds);
}

void LayerMapV::menuDragonCallback() {
    int& rest = uiDataTime::onLineDragonSecond;
    // From a full rest of 600, nine taps leave 6 seconds. The tenth brings it to 0, refills the
    // picks and spends the first of them at once, leaving 9.
    if (uiDataTime::pickCount <= 0) rest = std::max(rest - kDragonTapSeconds, 0);
    if (rest <= 0) {
        uiDataTime::pickCount = kDragonPicks;
        rest = kDragonRestSeconds;
    }
    auto& flier = page_->dragon;
    if (uiDataTime::pickCount < 1 || !flier) return;
    --uiDataTime::pickCount;
    flier->SpitGoldCoinAni(ObjMapDragon::Spitting, {});
    DragonSpitCoin();
}

void LayerMapV::DragonSpitCoin() {
    const auto& flier = page_->dragon;
    if (!flier) return;
    constexpr FlightStyle kSpray{
        .piece = AniKind::ComboFlyCoin, .maxPieces = 20, .piecesPerWave = 5, .secondsPerWave = 0.08f, .hop = [] {
            return Vec2{Tools::getRandomInt(150) - 75, Tools::getRandomInt(100) - 20};
        }};
    flyPieces(kSpray, kDragonCoins, {*this, coinLabel, flier->node.getWorldPosition(), coinCorner()}, payCoins);
}
