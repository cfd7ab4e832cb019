// A new player in an empty, silent scene, with a recording host and bare stand-ins for the node files.
#pragma once

#include <gmock/gmock.h>

#include "host/recording/RecordingHost.h"
#include "shell/sound/SoundManager.h"
#include "tests/engine/timeline/NodeSources.h"
#include "tests/support/GameRun.h"
#include "tests/support/Stage.h"

namespace test {

class ShellTest : public testing::Test {
protected:
    // The members below are built before this body runs, so the host exists and the scene has
    // started by the time launchAt is called.
    ShellTest() {
        launchAt();
        SoundManager::getInstance().setSoundCanPlay(false);
        // Clip lengths are in frames, and the animation tests count on them: a coin's spin takes
        // 10 and its rest the next 10.
        writeNodeFiles(R"(
file Test_Dialog.csb size=720,1280
    panel Panel_bg size=720,1280
    button Button_0 kit/coin.png at=200,600
    node Button_Node_1
        button Button_1 kit/coin.png at=500,600 scale=-1,1
    clip animation0 10
    clip animation1 20
    clip animation2 5
file ui_ad_loading/Scene_AD_Loading.csb size=720,1280
    panel Panel_bg
    clip play 30
file ui_ad_loading/Node_Ads_Load_Fail.csb
    clip play 30
file effect_anis/Node_Item_AniCoin_0.csb
    clip spin 10
    clip rest 10
)");
    }
    // Runs before the members are destroyed, so the host still exists while the director shuts
    // down.
    ~ShellTest() override { engine::Director::get().shutDown(); }

    std::vector<std::string> takeCalls() {
        std::vector<std::string> texts;
        for (const auto& call : host.takeCalls()) texts.push_back(call.text());
        return texts;
    }

    RecordingHost host;
    engine::Scene& scene = startScene();
};

}  // namespace test
