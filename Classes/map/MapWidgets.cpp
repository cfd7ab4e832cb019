/*
 * Animates the markers, crops, dragon, star box bubble and gems of a map page, and records in the
 * saved map state when a marker is opened. An opening sets the marker to Mark::Opening, keeps the
 * caller's callback and starts a clip; the end of that clip sets Mark::Done, switches to the used
 * clip and runs the callback last. Crops and the dragon follow the same path with a state of their
 * own in place of a saved mark. The listener for a clip's end is set after play(), which clears
 * the timeline's last-frame callback.
 */
#include "map/MapWidgets.h"

#include "engine/actions/Actions.h"
#include "engine/timeline/NodeFiles.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/LoadingBar.h"
#include "map/starbox/StarBox.h"
#include "shell/CommonTables.h"
#include "shell/Tools.h"
#include "shell/animation/ObjEffectExp.h"
#include "shell/sound/SoundManager.h"
#include "shell/time/DataFestival.h"
#include "shell/ui/uiTools.h"
#include "zelCore/Tools.h"

using namespace engine;

namespace {

// The values double as clip numbers, so Opening plays "animation1".
enum MarkerClip { Waiting, Opening, Used };

std::string clipName(int clip) {
    return fmt::format("animation{}", clip);
}

}  // namespace

// An absent label gives nullopt, which a caller can tell from a label that reads 0.
std::optional<int> takeNumber(Node& node, std::string_view label) {
    auto* text = node.getChildByName<AtlasLabel>(label);
    if (!text) return std::nullopt;
    text->setVisible(false);
    return cc::Tools::toInt(text->getString());
}

ObjEffectExp* printStarEffect(Node& parent, Vec2 position, int star, std::function<void()> then) {
    // Indexed by star - 1, so star must be 1 to 3: star 2 shows PrintStar2.
    constexpr EffectKind kPrints[] = {EffectKind::PrintStar1, EffectKind::PrintStar2, EffectKind::PrintStar3};
    playSound(SoundEffect::StarLand);
    ObjEffectExp* effect = ObjEffectExp::ShowExpAni(parent, kPrints[star - 1], 1, position);
    effect->setEndAniCallFunc(std::move(then));
    return effect;
}

NumberedClips::NumberedClips(Node& node, std::string_view file, int clip) : player_(node, file, clipName(clip)) {}

void NumberedClips::play(int clip, bool loop) {
    player_.setAnimation(clipName(clip), loop);
    player_.getTimeline().setLastFrameCallback(nullptr);
}

// The saved mark picks the first clip, so a wheel already spun comes back as used when its page is
// built again. The base is built before levelId is set, hence the use of the parameter.
ObjMapLucky::ObjMapLucky(int level, Node& node)
    : NumberedClips(node, "Node_Level_Item_zhuanpan.csb",
                    uiData::checkMapControlComplete(level, MapControlKind::LuckyWheel) ? Used : Waiting),
      levelId(level),
      node(node) {}

void ObjMapLucky::UnlockLucky(std::function<void()> then) {
    uiData::setMapControl(levelId, MapControlKind::LuckyWheel, Mark::Opening);
    endCallback = std::move(then);
    play(Opening, false);
    atClipEnd([this] { EndOfDisAni(); });
}

// The callback comes last, so it finds the marker done and the used clip playing.
void ObjMapLucky::EndOfDisAni() {
    uiData::setMapControl(levelId, MapControlKind::LuckyWheel, Mark::Done);
    play(Used, true);
    if (endCallback) endCallback();
}

void ObjMapBox::UnlockLucky(std::function<void()> then) {
    uiData::setMapControl(boxLevelId, MapControlKind::LuckyWheel, Mark::Opening);
    endCallback = std::move(then);
}

void ObjMapBox::EndOfDisAni() {
    uiData::setMapControl(boxLevelId, MapControlKind::LuckyWheel, Mark::Done);
    if (endCallback) endCallback();
}

ObjMapItem::ObjMapItem(int level, Node& node, int kind, std::string_view file)
    : NumberedClips(node, file, isUsed(level, kind) ? Used : Waiting), levelId(level), kind(kind) {}

// Must ask the same store that mark() writes to: kind 4 goes to the festival, other kinds to the
// world map. It is static because the constructor needs the answer before the members are set.
bool ObjMapItem::isUsed(int level, int kind) {
    return kind == kFestival ? DataFestival::checkMapControlComplete(level, kind)
                             : uiData::checkMapControlComplete(level, kind);
}

void ObjMapItem::mark(int state) const {
    if (kind == kFestival) {
        DataFestival::setMapControl(levelId, kind, state);
    } else {
        uiData::setMapControl(levelId, kind, state);
    }
}

void ObjMapItem::UnlockControl(std::function<void()> then) {
    mark(Mark::Opening);
    endCallback = std::move(then);
    play(Opening, false);
    atClipEnd([this] { EndOfDisAni(); });
}

void ObjMapItem::EndOfDisAni() {
    mark(Mark::Done);
    play(Used, true);
    if (endCallback) endCallback();
}

ObjMapCrop::ObjMapCrop(int crop, Node& node, std::string_view file, int firstLevel)
    : NumberedClips(node, file, Growing), cropId(crop), node(node), firstLevel(firstLevel) {}

// Replaces the earlier callback even when `then` is left out, so a plain change of mode drops it.
void ObjMapCrop::setAniAction(Mode mode, std::function<void()> then) {
    node.setVisible(true);
    endCallback = std::move(then);
    play(state = mode, true);
    atClipEnd([this] { EndOfDisAni(); });
}

// After Harvested, the state is Growing before the callback runs, so getState() there no longer
// says Harvested. Other modes simply loop on. The listener is then set again for the next pass.
void ObjMapCrop::EndOfDisAni() {
    if (state == Harvested) play(state = Growing, true);
    if (endCallback) endCallback();
    atClipEnd([this] { EndOfDisAni(); });
}

ObjMapDragon::ObjMapDragon(int id, Node& node)
    : NumberedClips(node, "Node_ui_map_dragon.csb", Idle), dragonId(id), node(node) {}

void ObjMapDragon::setAnimation(int clip, bool loop) {
    play(state = clip, loop);
    if (clip == Playing) atClipEnd([this] { EndOfPlayAni(); });
}

void ObjMapDragon::EndOfPlayAni() {
    setAnimation(Idle, true);
}

// The clip is started as a loop, but its first end leads to EndOfSpitAni(), which switches to
// Idle. The listener must follow setAnimation(), which sets a different one for Playing.
void ObjMapDragon::SpitGoldCoinAni(int clip, std::function<void()> then) {
    endCallback = std::move(then);
    setAnimation(clip, true);
    atClipEnd([this] { EndOfSpitAni(); });
}

// Idle is set first, so checkCanSpit() is true again inside the callback.
void ObjMapDragon::EndOfSpitAni() {
    setAnimation(Idle, true);
    if (endCallback) endCallback();
}

// Idle lasts until the timer passes 15, Dozing until it passes 10. The timer runs on through
// Playing and Spitting and restarts only here, so a dragon that returns to Idle with 16 on it
// changes again at the next call.
void ObjMapDragon::doLogic(float dt) {
    idleTimer += dt;
    if (!(state == Dozing && idleTimer > 10) && !(state == Idle && idleTimer > 15)) return;
    idleTimer = 0;
    setAnimation(state == Dozing ? Idle : Tools::isHappened(70) ? Playing : Dozing, true);
}

bool ObjBoxPress::init(int kind) {
    constexpr std::string_view kFile = "Node_Level_Item_BoxPress.csb";
    if (!Node::init()) return false;
    boxKind = kind;
    addChild(root = loadNode(kFile));
    timeline.emplace(*root, kFile, "animation1");
    // side is still NoSide, so this call goes through and fills boxPic, bar and label, which the
    // other methods use unchecked.
    loadDirRes(Right);
    setVisible(false);
    return true;
}

// The three pointers follow the visible side, and updates reach that side alone. A side that was
// hidden may hold old numbers, so it is refreshed as it comes up.
void ObjBoxPress::loadDirRes(Side next) {
    if (next == side) return;
    side = next;
    Node& left = root->require("Node_box_left");
    Node& right = root->require("Node_box_right");
    left.setVisible(side == Left);
    right.setVisible(side == Right);
    Node& shown = side == Left ? left : right;
    boxPic = &shown.require<Sprite>("Box_Pic");
    bar = &shown.require<LoadingBar>("LoadingBar_press");
    label = &shown.require<AtlasLabel>("AtlasLabel_num");
    updateShowPercent();
}

void ObjBoxPress::setShowLeft(Vec2 position) {
    loadDirRes(position.x > 460 ? Left : Right);
}

void ObjBoxPress::updateShowPercent() {
    // The picture is that of the present tier, but the goal is the next tier's: at tier 0 the
    // stars count towards boxOpenStarNum[1].
    updateShowPercent(boxTier(), 0, uiData::curBoxStarNum, uiData::boxOpenStarNum[boxTier() + 1]);
}

void ObjBoxPress::updateShowPercent(int tier, int /*shownPercent*/, int stars, int need) {
    boxPic->setPicture(CommonTables::BoxTypeButtonPictures[static_cast<size_t>(tier)]);
    // 7 stars of 20 give 35 percent and the label "7/20". The casts keep the fraction, and need
    // must not be 0.
    bar->setPercent(static_cast<float>(stars) * 100 / static_cast<float>(need));
    label->setString(fmt::format("{}/{}", stars, need));
}

// Clip 0 brings the bubble in, clip 1 runs while it stays, and clip 2 takes it out, after which
// EndOfOutAni() hides it.
void ObjBoxPress::StartAppearAni() {
    setVisible(true);
    timeline->setAnimation("animation0", true);
    timeline->setCompleteListener([this] { EndOfAppearAni(); });
}

void ObjBoxPress::EndOfAppearAni() {
    timeline->setAnimation("animation1", true);
}

void ObjBoxPress::StartOutAni() {
    timeline->setAnimation("animation2", true);
    timeline->setCompleteListener([this] { EndOfOutAni(); });
}

void ObjBoxPress::EndOfOutAni() {
    setVisible(false);
}

// --- A gem

namespace {

constexpr int kFramesPerGem = 5;
constexpr float kGemGrowSeconds = 0.06f;

}  // namespace

void ObjJewel::loadRes() {
    node = loadNode(kFile);
    timeline = &uiTools::playTimeLineAni(*node, kFile, id);
}

void ObjJewel::setID(int kind) {
    id = kind;
    // Kind 3 stops at frame 15.
    timeline->pauseAt(id * kFramesPerGem);
    node->runAction(act::scaleTo(kGemGrowSeconds, 1));
}

// Shows the second kind's picture but leaves id as it was.
void ObjJewel::setShadowID(int kind) {
    shadowId = kind;
    timeline->pauseAt(shadowId * kFramesPerGem);
}

void ObjJewel::setXY(int x, int y) {
    centerX = x;
    centerY = y;
    node->setPosition({static_cast<float>(x), static_cast<float>(y)});
}

void ObjJewel::setDisExp() {
    // Read before both are cleared: id 2 with shadowId 3 gives effect 3, and with shadowId 0 gives
    // effect 2.
    const int kind = shadowId != 0 ? shadowId : id;
    id = shadowId = 0;
    timeline->pauseAt(0);
    node->runAction(act::scaleTo(kGemGrowSeconds, 1));
    setExpAniStart(kind);
}

// The effect becomes a sibling of the gem, so the gem's position fits it unchanged. A gem that has
// not been added to a parent shows none. The kind is cast directly, so gem kinds must match
// EffectKind values.
void ObjJewel::setExpAniStart(int kind) {
    Node* parent = node->getParent();
    if (!parent) return;
    if (auto* effect = create<ObjEffectExp>(static_cast<EffectKind>(kind))) {
        effect->setPosition(node->getPosition());
        parent->addChild(effect, 2);
    }
}
