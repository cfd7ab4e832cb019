// A new player in an empty, silent scene, who opens the real dialogs and taps them.
#pragma once

#include <gmock/gmock.h>

#include "bridge/ZelSDK.h"
#include "host/recording/RecordingHost.h"
#include "screens/LayerHome.h"
#include "screens/LayerLoading.h"
#include "shell/save/uiRms.h"
#include "shell/sound/SoundManager.h"
#include "tests/support/GameRun.h"
#include "tests/support/Stage.h"
#include "tools/drive/Tree.h"

namespace test {

class DialogTest : public testing::Test {
protected:
    DialogTest() {
        launchAt();
        uiData::setSound(false);
        SoundManager::getInstance().setSoundCanPlay(false);
        ZelSDK::rewardAdCallback_ = LayerHome::onRewardVideoAdResult;
    }
    ~DialogTest() override { engine::Director::get().shutDown(); }

    // Opens it over the running scene, and waits for it to come to rest.
    template <class Dialog, class... Args>
    Dialog& open(Args... args) {
        Dialog& dialog = *openDialog<Dialog>(scene(), args...);
        runFrames(40);
        return dialog;
    }

    static engine::Scene& scene() { return *engine::Director::get().getRunningScene(); }
    static bool isShown(std::string_view path) { return drive::findNode(path) != nullptr; }

    static std::string textAt(std::string_view path) {
        engine::Node* node = drive::findNode(path);
        return node ? drive::textOf(*node).value_or("") : "nothing";
    }

    // Leaves time for a video to end.
    static void tap(std::string_view path) {
        engine::Node* node = drive::findNode(path);
        ASSERT_TRUE(node) << path;
        tapAt(node->convertToWorldSpace(node->getContentSize().center()));
        runFrames(5);
    }

    // The scene that the game is on its way to, if any. It goes on in an empty one instead.
    static std::optional<SceneId> takeDestination() {
        runFrames(150);
        const auto* loading = dynamic_cast<LayerLoading*>(drive::findNode("LayerLoading"));
        const auto target = loading ? std::optional(loading->getTarget()) : std::nullopt;
        startScene();
        return target;
    }

    // As a restart would find them.
    static int savedCoins() {
        const int coins = uiData::curCoin;
        uiRms::readRMS();
        return std::exchange(uiData::curCoin, coins);
    }

    RecordingHost host;

private:
    engine::Scene& firstScene_ = startScene();
};

}  // namespace test
