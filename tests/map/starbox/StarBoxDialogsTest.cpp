/*
 * Plays the star box dialogs one by one and checks the state and callbacks they leave behind. A
 * test sets what it needs in uiData, opens a dialog with callbacks made by note(), runs frames and
 * then compares the recorded names, so a missing, repeated or wrong callback shows up. The egg
 * game is reached through the completion dialog, whose button opens it, and its prizes are read
 * from the game itself before the first egg is tapped.
 */
#include <fmt/format.h>

#include <set>

#include "engine/render/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "map/harvest/LayerMapCrop.h"
#include "map/starbox/LayerMapBoxCompelet.h"
#include "map/starbox/LayerMapBoxCropMaster.h"
#include "map/starbox/LayerMapBoxPress.h"
#include "map/starbox/LayerMapBoxUpgrade.h"
#include "shell/animation/ObjAni.h"
#include "tests/play/dialogs/DialogTest.h"

using namespace test;
using engine::Node;
using engine::Vec2;

namespace {

class StarBoxDialogs : public DialogTest {
protected:
    LayerBase::Callback note(std::string what) {
        // The name is captured by value because the callback runs after note() has returned.
        return [this, what] { callbacks.push_back(what); };
    }

    void openCompletion() {
        auto& dialog = open<LayerMapBoxCompelet>();
        dialog.setEndAniCallFunc(note("picked"));
        dialog.setEndAniReplayCallFunc(note("replay"));
    }

    std::vector<std::string> callbacks;
};

TEST_F(StarBoxDialogs, ProgressEndsOnTheNewCountWithTheBarInRange) {
    struct Case {
        int tier, from, to, percent;
    };
    // The second row gains no star and must still report its end once; 30 stars in tier 0 stop the
    // bar at 100.
    for (const Case& c : {Case{0, 1, 4, 50}, {1, 14, 14, 25}, {2, 3, 5, 0}, {0, 7, 30, 100}, {4, 48, 51, 0}}) {
        SCOPED_TRACE(c.to);
        callbacks.clear();
        uiData::curBoxType = c.tier;
        uiData::curBoxStarNum = c.from;
        uiData::newBoxStarNum = c.to;
        auto& dialog = open<LayerMapBoxPress>();
        dialog.setEndAniCallFunc(note("counted"));
        // Holding a reference keeps the bar alive for the check should the dialog close within the
        // 120 frames.
        const engine::RefPtr bar(&dialog.require<engine::LoadingBar>("LoadingBar_press"));
        runFrames(120);
        EXPECT_EQ(uiData::curBoxStarNum, c.to);
        EXPECT_EQ(bar->getPercent(), c.percent);
        EXPECT_THAT(callbacks, testing::ElementsAre("counted"));
    }
}

// Built for one crop and initialised for another, it shows the other, and its button closes it.
TEST_F(StarBoxDialogs, TheCropNoticeShowsTheCropItWasInitialisedFor) {
    const engine::RefPtr dialog(new LayerMapCrop(0));
    ASSERT_TRUE(dialog->init(5));
    dialog->setEndAniCallFunc(note("closed"));
    engine::Director::get().getRunningScene()->addChild(dialog, kDialogZ);
    runFrames(40);
    const auto& crop = dynamic_cast<const engine::Sprite&>(*drive::findNode("LayerMapCrop/Node_crop_pos/Crop"));
    EXPECT_EQ(crop.getPicture().uvMin, engine::Picture::find("map/crop_large_5.png").uvMin);
    // Two textures can hold pictures at the same place, so the texture is compared as well.
    EXPECT_EQ(crop.getPicture().texture, engine::Picture::find("map/crop_large_5.png").texture);
    tap("LayerMapCrop/Button_0");
    runFrames(2);
    EXPECT_THAT(callbacks, testing::ElementsAre("closed"));
    EXPECT_FALSE(isShown("LayerMapCrop"));
}

TEST_F(StarBoxDialogs, TheUpgradeLeavesByItselfAndTheTierToItsOpener) {
    uiData::curBoxType = 3;
    open<LayerMapBoxUpgrade>().setEndAniCallFunc(note("upgraded"));
    runFrames(200);
    EXPECT_THAT(callbacks, testing::ElementsAre("upgraded"));
    EXPECT_EQ(uiData::curBoxType, 3);
}

TEST_F(StarBoxDialogs, AfterReplayTheBoxCannotBeOpenedToo) {
    openCompletion();
    tap("Button_1");
    // This tap must do nothing, as replay has been chosen: neither "picked" nor the egg game may
    // follow.
    tap("Button_0");
    runFrames(30);
    EXPECT_THAT(callbacks, testing::ElementsAre("replay"));
    EXPECT_FALSE(isShown("LayerMapBoxCropMaster"));
}

TEST_F(StarBoxDialogs, TheEggsHoldEveryPrizeOnceAndPayOnlyThoseCracked) {
    constexpr int kPicks = 8;
    uiData::curBoxType = 4;
    uiData::curBigMapID = 2;
    uiData::curCoin = 0;
    uiData::skillsNum.fill(0);
    openCompletion();
    EXPECT_EQ(textAt("Button_0/AtlasLabel_num"), "8");
    tap("Button_0");
    runFrames(40);
    const auto* game = dynamic_cast<LayerMapBoxCropMaster*>(drive::findNode("LayerMapBoxCropMaster"));
    ASSERT_TRUE(game);

    std::multiset<int> kinds;
    int coins = 0;
    auto items = uiData::skillsNum;
    for (int egg = 0; egg < LayerMapBoxCropMaster::kEggCount; ++egg) {
        const Reward prize = game->boxInfo[egg];
        const bool isCoins = prize.good == GoodType::Coins;
        // Coins are told apart by amount and items by their id; the set sorts them, so the order
        // of the eggs does not matter and a repeat would show.
        kinds.insert(isCoins ? prize.count : prize.good);
        EXPECT_THAT(textAt(fmt::format("ProjectNode_skill_{}/AtlasLabel_num", egg)),
                    testing::MatchesRegex(isCoins ? "1[369]/" : "\\.[123]"));
        // Only the eggs about to be tapped, 0 to 7, go into the expected totals.
        if (egg < kPicks) (isCoins ? coins : items[prize.good]) += prize.count;
    }
    EXPECT_THAT(kinds, testing::ElementsAre(0, 1, 2, 3, 4, 6, 7, 8, 9, 13000, 16000, 19000));

    for (int egg = 0; egg < kPicks; ++egg) {
        EXPECT_FALSE(isShown("Button_12"));
        tap(fmt::format("Button_{}", egg));
    }
    // With no picks left, tapping a ninth egg must neither push the count below 0 nor end the
    // game.
    tap("ProjectNode_skill_8");
    EXPECT_EQ(textAt("AtlasLabe_num"), "0");
    EXPECT_THAT(callbacks, testing::IsEmpty());

    tap("Button_12");
    runFrames(200);
    EXPECT_THAT(callbacks, testing::ElementsAre("picked"));
    EXPECT_EQ(uiData::getCoins(), coins);
    EXPECT_EQ(uiData::skillsNum, items);
}

TEST_F(StarBoxDialogs, TheCropMastersHelpersReadMarkAndFly) {
    struct Amount {
        int value;
        std::string_view text;
    };
    // Thousands are shortened only above 1000, and cut off rather than rounded: 13999 gives 13 and
    // the sign.
    for (const auto& [value, text] :
         {Amount{3, "3"}, {999, "999"}, {1000, "1000"}, {1001, "1/"}, {3000, "3/"}, {13999, "13/"}}) {
        EXPECT_EQ(LayerMapBoxCropMaster::getDataNumK(value), text);
    }

    // Each draw marks one entry that was still free, until the last.
    std::array<int, LayerMapBoxCropMaster::kEggCount> marks{};
    marks[5] = 1;
    for (int drawn = 1; drawn < LayerMapBoxCropMaster::kEggCount; ++drawn) {
        const auto before = marks;
        LayerMapBoxCropMaster::getRandIndex(marks);
        // The entry marked beforehand adds the one: after the first draw there are 2, after the
        // last all are taken.
        EXPECT_EQ(std::ranges::count(marks, 1), drawn + 1);
        for (size_t i = 0; i < marks.size(); ++i) {
            if (before[i] == 1) {
                EXPECT_EQ(marks[i], 1);
            }
        }
    }

    auto& game = open<LayerMapBoxCropMaster>();
    const Vec2 start{100, 200}, end{500, 900};
    game.AddFlyEffectEgg(scene(), start, end);
    const auto flier = [] {
        for (Node* child : scene().getChildren()) {
            if (auto* egg = dynamic_cast<ObjAni*>(child); egg && egg->getKind() == AniKind::EggFly) return egg;
        }
        // The cast gives both returns the same type, which the lambda's deduced return type needs.
        return static_cast<ObjAni*>(nullptr);
    };
    ASSERT_TRUE(flier());
    EXPECT_EQ(flier()->getScale().x, 0);
    EXPECT_EQ(flier()->getZOrder(), kOverlayZ);
    runFrames(45);  // risen by 100, and on its way
    ASSERT_TRUE(flier());
    EXPECT_FLOAT_EQ(flier()->getScale().x, 0.6f);
    // Above 200 + 100 = 300 the rise is over and the flight to the end has begun.
    EXPECT_GT(flier()->getPosition().y, start.y + 100);
    runFrames(21);  // there, and shrinking
    ASSERT_TRUE(flier());
    EXPECT_EQ(flier()->getPosition(), end);
    EXPECT_LT(flier()->getScale().x, 0.6f);
    runFrames(30);
    EXPECT_FALSE(flier());
}

}  // namespace
