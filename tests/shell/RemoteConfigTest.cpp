/*
 * Checks how values from the host's remote configuration, be they numbers, bools or texts, reach
 * the static switches of uiData. A RecordingHost supplies the values and records the calls that
 * load makes, so both the switches and the order in which keys are asked for can be checked. The
 * parsers are also called directly, through RemoteConfig and through LayerHome, with texts that
 * must leave a switch as it was.
 */
#include "shell/RemoteConfig.h"

#include <gmock/gmock.h>

#include "host/recording/RecordingHost.h"
#include "screens/LayerHome.h"
#include "shell/player/uiData.h"

using namespace std::string_literals;
using namespace testing;

namespace {

using P = uiData;

TEST(RemoteConfig, EachKeyReachesItsOwnSwitchInOrder) {
    struct Case {
        std::string key;
        HostConfig::RemoteValue value;
        std::variant<int*, bool*> target;
    };
    const Case cases[] = {
        {"harvest_video_button", 7, &P::harvest_video_button},
        {"level_target_task", 7, &P::show_target_ani},
        {"player_type", R"({"free_round": 7})"s, &P::free_round},
        {"inter_exit_game", "true,1"s, &P::quitGame},
        {"inter_level_quit", "false,3"s, &P::quitlevel},
        {"inter_daily_reward", false, &P::inter_daily_reward},
        {"inter_harvest_reward", "false,3"s, &P::inter_harvest_reward},
        {"inter_shop_exit", "false,3"s, &P::inter_shop_exit},
        {"inter_setting_exit", "false,3"s, &P::inter_setting_exit},
        {"inter_golden_exit", "false,3"s, &P::inter_golden_exit},
        {"inter_box_reward", false, &P::inter_box_reward},
        {"inter_turntable_reward", false, &P::inter_turntable_reward},
        {"inter_achievement_exit", "false,3"s, &P::inter_achievement_exit},
        {"inter_task_exit", "false,3"s, &P::inter_task_exit},
        {"add_moves", 7, &P::add_moves},
        {"show_new_elements", false, &P::show_new_elements},
        {"ab_level_difficulty", 7, &P::ab_level_difficulty},
    };
    RecordingHost host;
    // The table's order matters: the row at each position must match the call that load makes at
    // that position, and its value must differ from what the switch held before.
    for (size_t position = 0; const Case& c : cases) {
        // One int result serves both kinds of pointer, since std::visit needs the same return type
        // for each alternative.
        const auto current = [&] { return std::visit([](auto* target) -> int { return *target; }, c.target); };
        const int before = current();
        host.config.remote[c.key] = c.value;
        RemoteConfig::load();
        EXPECT_NE(current(), before) << c.key;
        EXPECT_THAT(host.takeCalls().at(position++).args, ElementsAre(VariantWith<std::string>(c.key)));
    }
}

TEST(RemoteConfig, AnUnusablePlayerTypeEndsTheReading) {
    RemoteConfig::load();  // with no host at all
    EXPECT_EQ(P::harvest_video_button, 0);
    EXPECT_TRUE(P::show_new_elements);

    RecordingHost host;
    // player_type is the third key that load asks for, so three calls mean that it stopped there.
    // Valid JSON such as [1] or 3 is refused too, as it is no object.
    for (const std::string text : {"", "null", "{", "[1]", "3"}) {
        host.config.remote["player_type"] = text;
        RemoteConfig::load();
        EXPECT_THAT(host.takeCalls(), SizeIs(3)) << text;
    }
}

TEST(RemoteConfig, PlayerTypeMembersThatAreAbsentOrNoIntegersAreSkipped) {
    EXPECT_TRUE(RemoteConfig::parsePlayerType(R"({"prop_price": 0, "inter_interval": "5", "switch_free": 1.5})"));
    EXPECT_EQ(std::tuple(P::prop_price, P::inter_interval, P::inter_start_level, P::switch_free),
              std::tuple(0, 1, 2, 0));
}

TEST(RemoteConfig, OnlyATextOfTwoPartsChangesASwitch) {
    const auto after = [](bool value, std::string_view text) {
        RemoteConfig::parseSwitch(text, value);
        return value;
    };
    // A first part other than false reads as true here, even the empty one before a lone comma.
    for (const char* text : {"true,3", "0,3", "yes,5", ","}) EXPECT_TRUE(after(false, text)) << text;
    // Each text is tried from both starting values, so a parser that fell back to a fixed result
    // would fail.
    for (const char* text : {"false", "false,3,4", "null", ""}) EXPECT_TRUE(after(true, text) && !after(false, text));
}

TEST(RemoteConfig, TheHomeScreensParsersEachSetTheirOwnSwitch) {
    const struct {
        bool (*parse)(std::string_view);
        bool& target;
    } kParsers[] = {
        {LayerHome::parsequitgame, P::quitGame},
        {LayerHome::parsequitlevel, P::quitlevel},
        {LayerHome::parseharvestreward, P::inter_harvest_reward},
        {LayerHome::parseshopexit, P::inter_shop_exit},
        {LayerHome::parsesettingexit, P::inter_setting_exit},
        {LayerHome::parsegoldenexit, P::inter_golden_exit},
        {LayerHome::parseachievementexit, P::inter_achievement_exit},
        {LayerHome::parsetaskexit, P::inter_task_exit},
    };
    for (size_t i = 0; const auto& [parse, target] : kParsers) {
        for (const auto& other : kParsers) other.target = true;
        EXPECT_FALSE(parse("null")) << i;
        EXPECT_TRUE(target) << i;
        EXPECT_TRUE(parse("false,3")) << i;
        // Compared by address: the target alone must have turned false, and the seven others must
        // still be true.
        for (const auto& other : kParsers) EXPECT_EQ(other.target, &other.target != &target) << i;
        EXPECT_TRUE(parse("true,3")) << i++;
        EXPECT_TRUE(target);
    }
    // The value for inter_box_reward is a plain bool, so the two-part text is refused and the
    // switch stays true.
    EXPECT_FALSE(RemoteConfig::parseSwitchOf("inter_box_reward", "false,3"));
    EXPECT_TRUE(P::inter_box_reward);

    EXPECT_TRUE(LayerHome::parseplayertype(R"({"free_round": 9})"));
    EXPECT_EQ(P::free_round, 9);
    EXPECT_FALSE(LayerHome::parseplayertype("null"));
}

}  // namespace
