/*
 * Launches the game under a driver that steps its frames, then looks for nodes by name and counts
 * the calls that reached the host. It covers the way from launch through consent to the home
 * screen, the return from the background and the loading screen. The three launches of the consent
 * test build on each other through what the game has saved, so their order must stay.
 */
#include <gmock/gmock.h>

#include "engine/ui/LoadingBar.h"
#include "screens/LayerLoading.h"
#include "shell/CommonTables.h"
#include "shell/sound/SoundManager.h"
#include "shell/time/uiDataTime.h"
#include "tests/engine/timeline/NodeSources.h"
#include "tests/support/GameRun.h"
#include "tools/drive/Script.h"

using namespace drive;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

// With bare screens, so that the rules are tested apart from the art. The journeys play the real ones.
class StartUp : public testing::Test {
protected:
    StartUp() {
        // All the screens share one description. Their buttons stand at heights 200, 400 and 600,
        // apart from each other, so that a tap on one does not land on the next.
        test::writeNodeFiles(R"(
for name in Scene_ui_logo Scene_ui_privacypolicy Scene_ui_home Scene_ui_loading ui_ad_loading/Scene_AD_Loading
    file {name}.csb size=720,1280
        panel Panel_bg
        node Node_UI_Top
        node Node_UI_Down
            node ProjectNode_loadingtext
            bar LoadingBar_press kit/coin.png
        for i in 0..2
            button Button_{i} kit/coin.png at=360,{200 + i * 200}
        clip animation0 10
        clip animation1 10
file Node_Ani_LoadingText.csb
    clip dots 10
)");
        // The tests compare only the names of the music played and the links opened, so the files
        // can stay empty.
        for (const auto file : {fileOf(SoundEffect::Click), fileOf(MusicKind::Home), CommonTables::PrivacyPolicyLink,
                                CommonTables::TermsOfUseLink}) {
            test::writeResource(file, "");
        }
    }
};

TEST_F(StartUp, AsksForConsentUntilItIsGivenAndKeepsThePlayersName) {
    test::inOwnProcess([] {
        Driver driver;
        // The dialog is due at frame 180: 179 frames pass without it, then the script adds one and
        // allows no further wait.
        driver.runFrames(179);
        EXPECT_FALSE(findNode("LayerPrivacy"));
        runScript(driver, "frames 1\n until LayerPrivacy 0\n frames 60\n tap Button_1\n tap Button_2");
        EXPECT_THAT(driver.openedLinks(), ElementsAre(EndsWith(std::string(CommonTables::PrivacyPolicyLink)),
                                                      EndsWith(std::string(CommonTables::TermsOfUseLink))));
        EXPECT_EQ(uiData::PlayerName, fmt::format("Player{}", uiData::playerID));
        uiData::PlayerName = "Pip";
        driver.visitBackground(0);
    });
    // The first launch only opened the two links, so consent is still missing and the dialog comes
    // again. `Button_0` gives it.
    test::inOwnProcess([] {
        Driver driver({.seed = 2});
        runScript(driver, "until LayerPrivacy\n frames 60\n tap Button_0\n until LayerHome 0\n background 0");
    });

    std::vector<std::string> played;
    engine::audio::setObserver([&](auto, std::string_view file) { played.emplace_back(file); });
    Driver driver({.seed = 3});
    driver.waitFor("LayerHome", 180);
    EXPECT_FALSE(findNode("LayerPrivacy"));
    EXPECT_EQ(uiData::PlayerName, "Pip");
    EXPECT_THAT(played, ElementsAre(fileOf(MusicKind::Home)));
    // The observer writes to the local `played`, so it must be gone before the test returns.
    engine::audio::setObserver({});
}

TEST_F(StartUp, ShowsAnInterstitialOnlyAfterALongTripWhichCountsOnce) {
    Driver driver;
    driver.host().config.interstitials = true;
    const int harvest = uiDataTime::onLineSecond;
    driver.visitBackground(90);
    EXPECT_FALSE(findNode("LayerAdLoading"));
    // The limit lies between the two trips: 90 brings no interstitial, 91 does.
    driver.visitBackground(91);
    EXPECT_TRUE(findNode("LayerAdLoading"));
    // Both trips run the harvest down, with or without an interstitial: 90 + 91 = 181. A trip
    // counted twice would take more.
    EXPECT_EQ(uiDataTime::onLineSecond, harvest - 181);

    driver.waitUntilGone("LayerAdLoading");
    EXPECT_EQ(driver.host().count("showFullAd"), 1);
    EXPECT_EQ(driver.host().calls().back().name, "showBanner");
}

TEST_F(StartUp, TheLoadingScreenFillsItsBarAndSparesNewPlayersTheBanner) {
    Driver driver;
    for (const int step : {4, 5}) {
        uiData::teachIndex = step;
        driver.host().takeCalls();
        LayerLoading::gotoScene(SceneId{0});
        // The cast to a reference throws if the node found is not a bar.
        auto& bar = dynamic_cast<engine::LoadingBar&>(driver.waitFor("LayerLoading/LoadingBar_press"));
        // `step - 4` is the number of banners expected: none at step 4, one at step 5.
        EXPECT_EQ(driver.host().count("showBanner"), step - 4);
        driver.runFrames(60);
        EXPECT_EQ(bar.getPercent(), 50);
        driver.runFrames(200);
        // Comparing addresses shows that the same bar is still there after 260 frames, not one
        // built anew.
        EXPECT_EQ(findNode("LayerLoading/LoadingBar_press"), &bar);
    }
}

}  // namespace
