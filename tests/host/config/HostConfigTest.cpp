/*
 * Writes small host.json texts and reads them back through HostConfig::load, to show that a good
 * file alters only the values it names and that a faulty one gives no config at all, with its
 * fault in the log.
 */
#include "host/config/HostConfig.h"

#include <gmock/gmock.h>

#include "tests/support/Support.h"

namespace {

std::optional<HostConfig> load(std::string_view text) {
    return HostConfig::load(test::writeResource("host.json", text));
}

TEST(HostConfig, TheFileChangesOnlyWhatItNames) {
    const auto config = load(R"({"rewardedVideo": "fails", "interstitials": true, "storeLink": "https://store.invalid",
        "remoteConfig": {"add_moves": 5, "inter_box_reward": false, "inter_shop_exit": "false,3",
                         "player_type": {"prop_price": 0}}})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->rewardedVideo, HostConfig::Video::Fails);
    EXPECT_TRUE(config->interstitials);
    EXPECT_EQ(config->storeLink, "https://store.invalid");

    auto expected = HostConfig::defaultRemoteValues();
    expected["add_moves"] = 5;
    expected["inter_box_reward"] = false;
    expected["inter_shop_exit"] = "false,3";
    // The object comes back as text in compact form, without the space that the file had after the
    // colon.
    expected["player_type"] = R"({"prop_price":0})";
    EXPECT_EQ(config->remote, expected);
}

TEST(HostConfig, AMistakeIsReportedByName) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"[]", "not a JSON object"},
        {R"({"interstitial": true})", "interstitial"},
        {R"({"rewardedVideo": "sometimes"})", "rewardedVideo"},
        {R"({"remoteConfig": 1})", "remoteConfig"},
        {R"({"remoteConfig": {"add_move": 5}})", "add_move"},
        {R"({"remoteConfig": {"add_moves": "5"}})", "add_moves"},
    };
    for (const auto& [text, complaint] : mistakes) {
        EXPECT_FALSE(load(text)) << text;
        // ElementsAre with a single matcher asks for exactly one log entry for each mistake, so a
        // second complaint fails too.
        EXPECT_THAT(test::takeLog(), testing::ElementsAre(testing::HasSubstr(complaint)));
    }
    EXPECT_FALSE(HostConfig::load("no-such-file.json"));
}

}  // namespace
