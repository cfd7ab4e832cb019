// All that a reward can change, for comparing what was promised with what is saved.
#pragma once

#include <fmt/ranges.h>

#include "dialogs/Rewards.h"
#include "shell/time/uiDataTime.h"
#include "tests/play/dialogs/DialogTest.h"

namespace test {

struct Purse {
    int coins = 0;
    std::array<int, SkillId::Count> items = {};
    bool addTime = false;

    // Takes everything from the player.
    static void empty() {
        uiData::curCoin = 0;
        uiData::skillsNum.fill(0);
        uiDataTime::onLineAccSecond = 0;
    }

    // Lets every flight land, saves, and gives what a restart would find.
    static Purse saved() {
        runFrames(200);
        uiRms::writeRMS();
        empty();
        uiRms::readRMS();
        return {uiData::curCoin, uiData::skillsNum, uiDataTime::onLineAccSecond > 0};
    }

    static Purse of(std::initializer_list<Reward> rewards) {
        Purse purse;
        for (const Reward reward : rewards) purse.add(reward);
        return purse;
    }

    void add(Reward reward) {
        if (reward.good == GoodType::AddTime) {
            addTime = true;
        } else {
            (isCoins(reward.good) ? coins : items.at(reward.good)) += reward.count;
        }
    }

    bool operator==(const Purse&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Purse& purse) {
        return out << fmt::format("{} coins, items {}, add-time {}", purse.coins, purse.items, purse.addTime);
    }
};

class RewardTest : public DialogTest {
protected:
    RewardTest() { Purse::empty(); }

    // Taps the button for a video that fails, and for one that is not there. The next one succeeds.
    void tapForBadVideos(std::string_view button) {
        host.config.rewardedVideo = HostConfig::Video::Fails;
        tap(button);
        EXPECT_FALSE(isShown("ObjEffectExp"));
        host.config.rewardedVideo = HostConfig::Video::Unavailable;
        tap(button);
        EXPECT_TRUE(isShown("ObjEffectExp"));
        host.config.rewardedVideo = HostConfig::Video::Succeeds;
    }
};

}  // namespace test
