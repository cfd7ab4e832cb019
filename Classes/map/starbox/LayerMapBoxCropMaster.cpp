/*
 * Runs the egg game from dealing to payment. init() deals the prizes into boxInfo and then sets up
 * each egg with its dimmed prize; crack() reveals prizes until picksLeft() is 0 and then offers
 * the collect button. A crack ends by lighting the box, whose timeline goes from waiting to light
 * and on to waiting or full. No prize is granted before getRewardGift(), which pays those listed
 * in cracked_, runs the end callback and fades the game out.
 */
#include "map/starbox/LayerMapBoxCropMaster.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AtlasLabel.h"
#include "map/starbox/StarBox.h"
#include "shell/RandomSource.h"
#include "shell/Tools.h"
#include "shell/animation/ObjAni.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

// Every game hides each of these once. An item's count is drawn afresh, from 1 up to the one here.
constexpr std::array<Reward, LayerMapBoxCropMaster::kEggCount> boxIds = {{
    {SkillId::FiveBubbles, 3},
    {SkillId::Switch, 3},
    {GoodType::Coins, 6000},
    {SkillId::LongLine, 3},
    {GoodType::Coins, 9000},
    {SkillId::Rainbow, 3},
    {SkillId::Bomb, 3},
    {SkillId::Undo, 3},
    {SkillId::CoinDoubler, 3},
    {SkillId::FreeEntry, 3},
    {GoodType::AddTime, 3},
    {GoodType::Coins, 3000},
}};
constexpr int kExtraCoinsPerPage = 5000;

constexpr Color kNotWonTint{127, 127, 127};
constexpr uint8_t kNotWonOpacity = 160;
constexpr float kItemRiseSeconds = 0.3f;

constexpr std::string_view kBoxWaitingClip = "animation0";
constexpr std::string_view kBoxLightClip = "animation1";
constexpr std::string_view kBoxFullClip = "animation2";

constexpr float kEggFlyRiseSeconds = 0.3f, kEggFlySeconds = 0.6f, kEggFlyShrinkSeconds = 0.3f;

}  // namespace

// In these labels "." is a times sign and "/" a K.
std::string LayerMapBoxCropMaster::getDataNumK(int value) {
    // 1000 stays "1000", 6000 becomes "6/" and 1500 becomes "1/", as the division drops the
    // remainder.
    return value <= 1000 ? fmt::to_string(value) : fmt::format("{}/", value / 1000);
}

namespace {

std::string prizeText(int count) {
    // 3 reads ".3"; from 1000 on the times sign is left out, so 16000 reads "16/".
    return count < 1000 ? fmt::format(".{}", count) : LayerMapBoxCropMaster::getDataNumK(count);
}

}  // namespace

void LayerMapBoxCropMaster::getRandIndex(std::span<int, kEggCount> marks) {
    int drawn = 0;
    // Redraws while the entry is taken, so with none at 0 the loop would never end.
    do {
        drawn = Tools::getRandomInt(kEggCount);
    } while (marks[static_cast<size_t>(drawn)] != 0);
    marks[static_cast<size_t>(drawn)] = 1;
}

Scene* LayerMapBoxCropMaster::createScene() {
    return sceneWith(create<LayerMapBoxCropMaster>());
}

bool LayerMapBoxCropMaster::init() {
    if (!LayerBase::init()) return false;
    // Must come before the eggs are set up, as initEgg() reads boxInfo.
    initBoxData();
    picks_ = boxPicks();
    LoadRootFile("Scene_ui_map_boxstar_cropmaster.csb");
    rootNode->shift(spare::height());

    for (int egg = 0; egg < kEggCount; ++egg) initEgg(egg);
    collectButton_ = &downGroup().require<Button>("Button_12");
    collectButton_->setVisible(false);
    bindButton(*collectButton_, [this] { getRewardGift(); });

    boxTimeline_ = &uiTools::playTimeLineAni(rootNode->require("ProjectNode_box"), "Node_Level_Cardbox.csb", true);
    boxTimeline_->play(kBoxWaitingClip, true);
    updateShowData();
    playSound(SoundEffect::DialogOpen);
    return true;
}

void LayerMapBoxCropMaster::initBoxData() {
    RandomSource::seedFromClock();
    std::vector<Reward> unplaced(boxIds.begin(), boxIds.end());
    for (Reward& prize : boxInfo) {
        // A drawn prize leaves the pool, so each entry of boxIds lands under exactly one egg. The
        // pool starts with as many prizes as there are eggs and so is never empty at a draw.
        const auto drawn = unplaced.begin() + Tools::getRandomInt(static_cast<int>(unplaced.size()));
        prize = *drawn;
        unplaced.erase(drawn);
        // Coins grow with the map: 6000 with curBigMapID at 2 becomes 6000 + 5000 * 2 = 16000. For
        // an item, getRandomInt(3) + 1 gives 1 to 3.
        prize.count = prize.good == GoodType::Coins ? prize.count + kExtraCoinsPerPage * uiData::curBigMapID
                                                    : Tools::getRandomInt(prize.count) + 1;
    }
}

void LayerMapBoxCropMaster::initEgg(int egg) {
    bindButton(eggButton(egg), [this, egg] { crack(egg); });
    Node& prize = prizeNode(egg);
    uiTools::playTimeLineAni(prize, "Node_Pic_SkillsMaster.csb", boxInfo[egg].good);
    prize.require<AtlasLabel>("AtlasLabel_num").setString(prizeText(boxInfo[egg].count));
    // The prize stays dim until crack() gives it back full colour and opacity.
    prize.setColor(kNotWonTint);
    prize.setOpacity(kNotWonOpacity);
}

Button& LayerMapBoxCropMaster::eggButton(int egg) {
    return midGroup().require<Button>(fmt::format("Button_{}", egg));
}

Node& LayerMapBoxCropMaster::prizeNode(int egg) {
    return midGroup().require(fmt::format("ProjectNode_skill_{}", egg));
}

int LayerMapBoxCropMaster::picksLeft() const {
    return picks_ - static_cast<int>(cracked_.size());
}

void LayerMapBoxCropMaster::updateShowData() {
    showNumber(topGroup(), "AtlasLabe_num", picksLeft());
}

void LayerMapBoxCropMaster::crack(int egg) {
    // A second finger may have been on an egg while the first took the last pick.
    if (picksLeft() < 1) return;
    midGroup().require("Sprite_teach").setVisible(false);
    eggButton(egg).setVisible(false);
    AddHammerEffectEgg(eggButton(egg));
    prizeNode(egg).setColor({255, 255, 255});
    prizeNode(egg).setOpacity(255);
    // Recorded before the label is refreshed, since picksLeft() subtracts the size of cracked_.
    cracked_.push_back(egg);
    updateShowData();

    if (picksLeft() > 0) return;
    collectButton_->setVisible(true);
    // The eggs left over stay in sight until showBoxLight() hides them, so their touch is switched
    // off here.
    for (int other = 0; other < kEggCount; ++other) eggButton(other).setTouchEnabled(false);
}

void LayerMapBoxCropMaster::AddHammerEffectEgg(Node& egg) {
    auto* hammer = create<ObjAni>(AniKind::EggFly);
    hammer->setScale(egg.getScale());
    hammer->setPosition(egg.getPosition());
    egg.getParent()->addChild(hammer, kDialogZ);
    hammer->setCompleteListener([this, hammer] {
        showBoxLight();
        hammer->removeFromParent();
    });
}

void LayerMapBoxCropMaster::AddFlyEffectEgg(Node& layer, Vec2 start, Vec2 end) {
    auto* egg = create<ObjAni>(AniKind::EggFly);
    egg->setPosition(start);
    egg->setScale(0);
    layer.addChild(egg, kOverlayZ);
    // The flight takes 0.15 + 0.3 + 0.6 + 0.3 = 1.35 seconds before the box lights up. The egg may
    // sit on another layer, yet the call goes to this game, which must still exist then.
    egg->runAction(act::sequence(act::delay(0.15f),
                                 act::ease(Ease::BackOut, act::together(act::moveBy(kEggFlyRiseSeconds, {0, 100}),
                                                                        act::scaleTo(kEggFlyRiseSeconds, 0.6f))),
                                 act::ease(Ease::SineOut, act::moveTo(kEggFlySeconds, end)),
                                 act::ease(Ease::BackOut, act::scaleTo(kEggFlyShrinkSeconds, 0)),
                                 act::call([this] { showBoxLight(); }), act::removeSelf()));
}

void LayerMapBoxCropMaster::showBoxLight() {
    boxTimeline_->play(kBoxLightClip, true);
    // The light clip is started as a loop, and this callback ends it after one pass.
    boxTimeline_->setLastFrameCallback([this] { EndOfBoxLight(); });
    // With the picks used up the remaining eggs go, leaving the prizes not won in view in their
    // dim tint.
    if (picksLeft() > 0) return;
    for (int egg = 0; egg < kEggCount; ++egg) eggButton(egg).setVisible(false);
}

void LayerMapBoxCropMaster::EndOfBoxLight() {
    boxTimeline_->setLastFrameCallback(nullptr);
    boxTimeline_->play(picksLeft() > 0 ? kBoxWaitingClip : kBoxFullClip, true);
}

void LayerMapBoxCropMaster::getRewardGift() {
    // Hidden first so that a second tap can't pay the prizes twice.
    collectButton_->setVisible(false);
    playSound(SoundEffect::CollectSuccess);

    Node& map = *getParent();
    float wait = 0;
    for (const int egg : cracked_) {
        const Reward prize = boxInfo[egg];
        Node& picture = prizeNode(egg);
        if (prize.good == GoodType::Coins) {
            picture.setVisible(false);
            // The coins are granted over the map and not over this layer, which is about to fade
            // out, so the picture's place is converted to the map's coordinates.
            grantReward(prize, map, mapActions(), map.convertToNodeSpace(picture.getWorldPosition()));
        } else {
            // The add-time item too goes into the counts here, unused.
            uiData::addSkillCount(prize.good, prize.count);
            picture.runAction(
                act::together(act::moveBy(kItemRiseSeconds, {0, 100}), act::scaleTo(kItemRiseSeconds, 0.01f)));
            // Set and not added up, because the pictures rise together; with coins alone it stays
            // 0 and the fade gets no added delay.
            wait = kItemRiseSeconds;
        }
    }
    // Paid, so spent: the opener marks the box open now, in the same frame, so that no save can hold the prizes with a
    // box that would pay them again.
    if (const Callback boxSpent = takeEndCallback()) boxSpent();
    runAfter(wait, [this] { AniActionOut(); });
}
