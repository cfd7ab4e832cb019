// Every name that the game makes up from a kind, a colour, a variant or a step leads to content that is there.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <numeric>

#include "board/Fox.h"
#include "board/bubbles/BubblePictures.h"
#include "board/level/Level.h"
#include "dialogs/Rewards.h"
#include "engine/base/Files.h"
#include "engine/render/Picture.h"
#include "engine/timeline/NodeFiles.h"
#include "engine/timeline/Timeline.h"
#include "online/LayerRankSubmit.h"
#include "play/HintLine.h"
#include "play/dialogs/LayerTeach.h"
#include "shell/animation/ObjAni.h"
#include "shell/player/Goods.h"
#include "shell/player/uiData.h"
#include "shell/tables/TaskIds.h"
#include "shell/time/DataFestival.h"
#include "tests/support/Stage.h"
#include "tests/support/Support.h"

using namespace engine;
using testing::IsEmpty;

namespace {

// The colours for which pictures, particles and clips are looked up below. A new colour is tested
// only once it is added here.
constexpr BubbleColor kColors[] = {BubbleColor::Red,  BubbleColor::Green,  BubbleColor::Yellow,
                                   BubbleColor::Blue, BubbleColor::Purple, BubbleColor::Sapphire};
// The values that the picture test gives to `seasonResID`, one after the other.
constexpr int kSeasons[] = {1, 2};

// Gives the numbers from `first` up to, but not including, `count`. With a `first` other than 0,
// `count` is therefore the end and not the size: `upTo(11, 2)` gives the nine values 2 to 10.
// `first` must not be above `count`, because the difference becomes the size of the vector and a
// negative one would turn into a huge size.
std::vector<int> upTo(int count, int first = 0) {
    std::vector<int> values(count - first);
    std::iota(values.begin(), values.end(), first);
    return values;
}

// Makes one clip name for each entry of `kColors`, with the colour's stem between the prefix and
// the suffix. The slime uses both forms: `sheng_` with the suffix `B` for the living kind and
// without it for its death.
std::vector<std::string> colorClips(std::string_view prefix, std::string_view suffix = "") {
    std::vector<std::string> clips;
    for (const BubbleColor color : kColors) clips.push_back(fmt::format("{}{}{}", prefix, colorStem(color), suffix));
    return clips;
}

// The variants that the game asks of a kind, and the clips that it plays in them. A kind that is not here is asked for
// in variant 0 only, and plays its whole file. No variants: nothing asks for the kind.
struct Asked {
    AniKind kind;
    // The first one also decides whether the kind is tested at all: if it has no file name, the
    // kind is passed over. A later one without a file name fails the test.
    std::vector<int> variants;
    // With an empty list the file and its timeline must still load; only the check of single clips
    // falls away.
    std::vector<std::string> clips;
};

// Builds the clip names that follow a pattern, then lists the kinds by hand. The order of the rows
// is free, since the test searches them by kind, but a second row for the same kind would never be
// read: the search stops at the first.
std::vector<Asked> askedOfAnimations() {
    // Unlike `kColors`, this follows the game's own count, so the variants by colour grow with it.
    const std::vector<int> colors = upTo(kColorCount);
    const std::vector<std::string> rescued = {"yaoshistand", "yaoshishow"};
    const std::vector<std::string> powerUp = {"animation0", "animation2"};
    std::vector<std::string> foxBar;
    // The angry step has a clip of its own, and `upTo` stops before its end, hence the + 1.
    for (const int step : upTo(Fox::kAngryStep + 1)) foxBar.push_back(fmt::format("stand{}", step));
    std::vector<std::string> chameleon = colorClips("bianselong_");
    std::vector<std::string> combos = {"combo10plus"};
    // Adds `combo2` to `combo10`, so with `combo10plus` the list has ten clips.
    for (const int count : upTo(11, 2)) combos.push_back(fmt::format("combo{}", count));

    return {
        {AniKind::Chameleon, {0}, chameleon},
        {AniKind::SpiderWhite, {0}, {"huaibiao"}},
        {AniKind::Rock, {0}, {"shitou"}},
        {AniKind::Rainbow, {0}, {"zhihuiqiuB"}},
        {AniKind::WaterWheel, {0}, {"mulun"}},
        {AniKind::Missile, {0}, {"huojian2"}},
        {AniKind::Bomb, {0}, {"zhadan"}},
        {AniKind::BombSnail, {0}, {"zhadan"}},
        {AniKind::BoosterBorm, {0}, {"skillzhadan"}},
        {AniKind::MysteryBox, {0}, {"suijiB"}},
        {AniKind::BoosterRainbow, {0}, {"caiqiu"}},
        {AniKind::BirdEgg, {0}, {"BirdEgg"}},
        {AniKind::Spike, {0}, {"Spike"}},
        {AniKind::WhiteBoss3, {0}, {"yaoshi2"}},
        {AniKind::WhiteBoss4, {0}, {"yaoshi3"}},
        {AniKind::WhiteBoss7, {0}, {"yaoshi4"}},
        {AniKind::WhiteChickDeath, {0}, rescued},
        {AniKind::WhiteBoss3Death, {0}, rescued},
        {AniKind::WhiteBoss4Death, {0}, rescued},
        {AniKind::WhiteBoss7Death, {0}, rescued},
        {AniKind::FoxBoss, {0}, {"yingbi2"}},
        {AniKind::FoxBossDeath, {0}, {"yingbi"}},
        {AniKind::Frog, {0}, {"waA", "waB", "waB_2", "waB_3", "waC"}},
        {AniKind::Mud, {0}, {"ni_AA", "ni_B"}},
        {AniKind::MudDeath, {0}, {"ni_A"}},
        {AniKind::AirBubble, {0}, {"airBubble"}},
        {AniKind::AirBubbleDeath, {0}, {"airBubbleExp"}},
        {AniKind::MysteryBoxDeath, {0}, {"suiji", "change"}},
        {AniKind::Tornado, {0}, {"siyecao_B", "siyecao_C"}},
        {AniKind::TornadoDeath, {0}, {"siyecao_A"}},
        {AniKind::RainbowDeath, {0}, {"zhihuiqiu"}},
        {AniKind::MissileDeath, {0}, {"huojian"}},
        {AniKind::BirdEggDeath, {0}, {"BirdEggEff"}},
        {AniKind::ColorBucket, colors, {"ColorBucket"}},
        {AniKind::ColorBucketDeath, {0}, {"ColorBucketExp"}},
        {AniKind::Straw, {0}, {"tongB"}},
        {AniKind::StrawDeath, {0}, {"tongA"}},
        {AniKind::Snail, {0}, {"woniuA"}},
        {AniKind::SnailDeath, {0}, {"woniuA"}},
        {AniKind::MuddySlime, {0}, colorClips("sheng_", "B")},
        {AniKind::MuddySlimeDeath, {0}, colorClips("sheng_")},
        {AniKind::Feather, {0}, {"huangguanstand"}},
        {AniKind::WhiteBird, colors, {"bird"}},
        {AniKind::WhiteBirdDeath, colors, {"bird_stand", "bird_show"}},
        {AniKind::SimpleDeath, colors, {}},
        {AniKind::ChameleonDeath, colors, {}},
        {AniKind::BubbleHint, {0}, {"HintLight"}},

        {AniKind::PaoDog, {0}, {"dog_hode", "dog_stand", "dog_shoot"}},
        // Dressed up for the second season's festival; the first has the plain dog.
        {AniKind::PaoDogSession, {2}, {"dog_hode", "dog_stand", "dog_shoot"}},
        // Plain, and after the golden and the icy power-ups.
        {AniKind::PaoBottom, {0, 1, 2}, {"stand"}},
        {AniKind::PaoTou, {0, 1, 2}, {"stand", "shoot"}},
        {AniKind::PaoTouSuper, colors, {}},

        {AniKind::Target,
         {static_cast<int>(LevelMode::Rescue), static_cast<int>(LevelMode::Feathers),
          static_cast<int>(LevelMode::Spider), static_cast<int>(LevelMode::Fox),
          static_cast<int>(LevelMode::BirdRescue)},
         {"target_in", "target_stand", "target_out"}},
        {AniKind::Points, upTo(TaskBoxId::Count), {}},
        {AniKind::Achievement, upTo(std::ssize(uiData::achievementInfo)), {}},
        {AniKind::SkillRocket, {0}, {"stand", "fly"}},
        {AniKind::FoxPao, {0}, {"stand", "shoot"}},
        {AniKind::FoxBar, {0}, foxBar},
        {AniKind::BuyStepBt, {0}, {"bt_appear", "bt_stand"}},
        {AniKind::PowerPaoGold, {0}, powerUp},
        {AniKind::PowerPaoIce, {0}, powerUp},
        {AniKind::PowerLongLine, {0}, powerUp},
        {AniKind::PowerSwitch, {0}, powerUp},
        {AniKind::Combo5Good, {0}, {"appear", "fly"}},
        {AniKind::Combo6Good, {0}, {"appear", "fly"}},
        {AniKind::Shell, {0, 1}, {"animation0", "animation1"}},
        {AniKind::Welldone, {0}, {"animation0"}},
        {AniKind::RewardWords, {0}, {"good", "amazing", "bonestime", "fever", "superfever"}},
        {AniKind::Combo, {0}, combos},
        {AniKind::AddCropName, {}, {}},
        {AniKind::ShowTask, {}, {}},
    };
}

// Goes through the enum by number and not through the table, so that a kind without a row is
// tested too. `ShowTask` has to stay the last kind: one placed after it would be left out without
// a word.
TEST(Names, EveryAnimationKindAndVariantIsAFileWithTheClipsThatThePlayAsksFor) {
    const std::vector<Asked> asked = askedOfAnimations();
    for (int value = 0; value <= static_cast<int>(AniKind::ShowTask); ++value) {
        const auto kind = static_cast<AniKind>(value);
        const auto found = std::ranges::find(asked, kind, &Asked::kind);
        // A kind without a row gets variant 0 and no clips, so its file must load but nothing is
        // asked of its timeline.
        const Asked ofKind = found != asked.end() ? *found : Asked{kind, {0}, {}};
        // Passes over kinds that nothing asks for, such as `AddCropName`, and those without a
        // file. The test for no variants must come first, as `front` may not be called on an empty
        // vector.
        if (ofKind.variants.empty() || ObjAni::getFilename(kind, ofKind.variants.front()).empty()) continue;

        for (const int variant : ofKind.variants) {
            const std::string file = ObjAni::getFilename(kind, variant);
            // For the first variant this is already known; it is the further ones that can fail
            // here. A failure ends the whole test, so the kinds after it are not looked at.
            ASSERT_FALSE(file.empty()) << value;
            EXPECT_TRUE(loadNode(file)) << file;
            const RefPtr<Timeline> timeline = loadTimeline(file);
            // The clips are asked through this pointer, so a missing timeline has to end the test
            // before the loop.
            ASSERT_TRUE(timeline) << file;
            for (const std::string& clip : ofKind.clips) EXPECT_TRUE(timeline->hasClip(clip)) << file << " " << clip;
        }
    }
    // Catches the errors reported along the way that no check above has shown.
    EXPECT_THAT(test::takeContentErrors(), IsEmpty());
}

TEST(Names, EveryColourHasItsPicturesInEachSetAndItsParticles) {
    const auto expectPicture = [](std::string_view picture) { EXPECT_TRUE(Picture::exists(picture)) << picture; };
    for (const BubbleColor color : kColors) {
        SCOPED_TRACE(colorStem(color));
        expectPicture(normalPicture(color));
        expectPicture(foxPicture(color));
        for (const int season : kSeasons) {
            // `bubblePicture` is given only the colour. The season reaches it through these two
            // static fields, so they are set before each call.
            DataFestival::isInFestivalMode = true;
            DataFestival::seasonResID = season;
            expectPicture(bubblePicture(color));
        }
        // The fields are shared with the rest of the program, so the festival ends here, before
        // the particles, the aiming line and the next colour. `seasonResID` keeps its last value,
        // 2.
        DataFestival::isInFestivalMode = false;
        for (const std::string& particles : {tailParticles(color), burstParticles(color)}) {
            EXPECT_TRUE(files::exists(particles)) << particles;
        }

        // The aiming line draws its own dots, in both lengths.
        for (const bool isLong : {false, true}) create<HintLine>()->initWithColor(color, 400, isLong);
    }
    // `None` is not among `kColors`, so the loop above has not asked for the burst without a
    // colour.
    EXPECT_TRUE(files::exists(burstParticles(BubbleColor::None)));
    for (const int head : upTo(uiData::kAvatarCount)) expectPicture(avatarPicture(head));
    EXPECT_THAT(test::takeContentErrors(), IsEmpty());
}

TEST(Names, EveryGoodHasAPictureAndAStillInThePictureChooser) {
    // The still of good n stands at frame 5n, so the last one is at 5 * (`Count` - 1). With ten
    // goods, for example, the timeline would have to last at least 45 frames.
    constexpr int kFramesPerStill = 5;
    const RefPtr<Timeline> chooser = loadTimeline("Node_Pic_skills.csb");
    // The duration is read through this pointer, so the test can't go on without it.
    ASSERT_TRUE(chooser);
    EXPECT_GE(chooser->getDuration(), kFramesPerStill * (GoodType::Count - 1));
    for (const int good : upTo(GoodType::Count)) EXPECT_TRUE(Picture::exists(pictureOf(good))) << good;
    EXPECT_THAT(test::takeContentErrors(), IsEmpty());
}

TEST(Names, EveryTutorialStepIsADialogWithWhatItsStepNeeds) {
    // Written out by hand, so a new step is tested only once it is added. The order does not
    // matter to the test, as each dialog is opened and removed on its own.
    constexpr int kSteps[] = {TeachStep::FirstShot,
                              TeachStep::ChooseLongLine,
                              TeachStep::StartWithLongLine,
                              TeachStep::BankShot,
                              TeachStep::Undo,
                              TeachStep::Rainbow,
                              TeachStep::OpenHarvest,
                              TeachStep::CollectHarvest,
                              TeachStep::ChooseSwitch,
                              TeachStep::StartWithSwitch,
                              TeachStep::Switch,
                              TeachStep::Fox,
                              TeachStep::Bomb,
                              TeachStep::WaterWheel,
                              TeachStep::Chameleon,
                              TeachStep::Frog,
                              TeachStep::Tornado,
                              TeachStep::Straw,
                              TeachStep::Mud,
                              TeachStep::BirdHouse};
    Scene& scene = test::startScene();
    for (const int step : kSteps) {
        SCOPED_TRACE(step);
        LayerTeach* teach = LayerTeach::open(scene, step);
        // Everything below goes through `teach`, so a step without a dialog ends the test, and the
        // steps after it are not tried.
        ASSERT_TRUE(teach);
        // The dialog lives for two frames before its nodes are looked up, so that errors from its
        // first updates count as well.
        test::runFrames(2);
        // Rests on the numbers of the steps: those from `Fox` to `Mud` are cards with a button to
        // continue, and the others have a touch box instead. A new card needs a number between
        // these two, or the checks below expect the wrong nodes.
        const bool isCard = step >= TeachStep::Fox && step <= TeachStep::Mud;
        EXPECT_EQ(teach->find("Button_Continue") != nullptr, isCard);
        EXPECT_EQ(teach->find("Panel_touch_box") != nullptr, !isCard);
        // Takes the dialog out before the next one opens, so that they don't pile up in the one
        // scene. `teach` must not be used after this, since the removal may destroy it.
        teach->removeFromParent();
    }
    EXPECT_THAT(test::takeContentErrors(), IsEmpty());
}

}  // namespace
