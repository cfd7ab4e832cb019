/*
 * Copies the host's remote settings into uiData. load() walks one table in which each row knows
 * its key, its target and how to read itself, and it stops at the first row that reports failure.
 * The parse functions also take text directly, and write to the same targets.
 */
#include "shell/RemoteConfig.h"

#include <variant>

#include "bridge/HostBridge.h"
#include "engine/base/Log.h"
#include "shell/Json.h"
#include "shell/Tools.h"
#include "shell/player/uiData.h"

namespace RemoteConfig {
namespace {

constexpr std::string_view kNoValue = "null";

// Each kind of key reads itself, and says whether to go on to the next.
template <class Value, Value (*get)(std::string_view)>
struct Plain {
    std::string_view key;
    Value& target;

    bool read() const {
        target = get(key);
        return true;
    }
};
using Integer = Plain<int, HostBridge::getRemoteConfigInt>;
using Boolean = Plain<bool, HostBridge::getRemoteConfigBoolean>;

struct TwoPartSwitch {
    std::string_view key;
    bool& target;

    // Drops the result of parseSwitch(), so a "null" here leaves the target alone and does not
    // stop load().
    bool read() const {
        parseSwitch(HostBridge::getRemoteConfigString(key), target);
        return true;
    }
};

struct PlayerType {
    std::string_view key;

    bool read() const { return parsePlayerType(HostBridge::getRemoteConfigString(key)); }
};

// The order matters: PlayerType is the one kind that can report failure, and then every row after
// it keeps its present value, while the two before it have already been read.
constexpr std::variant<Integer, Boolean, TwoPartSwitch, PlayerType> kKeys[] = {
    Integer{"harvest_video_button", uiData::harvest_video_button},
    Integer{"level_target_task", uiData::show_target_ani},
    PlayerType{"player_type"},
    TwoPartSwitch{"inter_exit_game", uiData::quitGame},
    TwoPartSwitch{"inter_level_quit", uiData::quitlevel},
    Boolean{"inter_daily_reward", uiData::inter_daily_reward},
    TwoPartSwitch{"inter_harvest_reward", uiData::inter_harvest_reward},
    TwoPartSwitch{"inter_shop_exit", uiData::inter_shop_exit},
    TwoPartSwitch{"inter_setting_exit", uiData::inter_setting_exit},
    TwoPartSwitch{"inter_golden_exit", uiData::inter_golden_exit},
    Boolean{"inter_box_reward", uiData::inter_box_reward},
    Boolean{"inter_turntable_reward", uiData::inter_turntable_reward},
    TwoPartSwitch{"inter_achievement_exit", uiData::inter_achievement_exit},
    TwoPartSwitch{"inter_task_exit", uiData::inter_task_exit},
    Integer{"add_moves", uiData::add_moves},
    Boolean{"show_new_elements", uiData::show_new_elements},
    Integer{"ab_level_difficulty", uiData::ab_level_difficulty},
};

constexpr Integer kPlayerTypeMembers[] = {
    {"prop_price", uiData::prop_price},
    {"inter_interval", uiData::inter_interval},
    {"inter_start_level", uiData::inter_start_level},
    {"level_fail_restart_easy", uiData::level_fail_restart_easy},
    {"long_line_free", uiData::long_line_free},
    {"switch_free", uiData::switch_free},
    {"free_round", uiData::free_round},
};

}  // namespace

void load() {
    for (const auto& key : kKeys) {
        if (!std::visit([](const auto& kind) { return kind.read(); }, key)) return;
    }
}

// False for empty text, "null" or anything but a JSON object; the targets are then untouched.
bool parsePlayerType(std::string_view text) {
    if (text.empty() || text == kNoValue) return false;
    const Json root = Json::parse(text);
    if (!root.isObject()) {
        engine::log::error("get json data err!");
        return false;
    }
    // A member that yields no integer leaves its target as it was, so a partial object changes
    // just what it names.
    for (const auto& [name, target] : kPlayerTypeMembers) target = root[name].toInt().value_or(target);
    return true;
}

// Finds two-part rows only: a key of another kind, such as "add_moves", gives false and changes
// nothing.
bool parseSwitchOf(std::string_view key, std::string_view text) {
    for (const auto& row : kKeys) {
        const auto* twoPart = std::get_if<TwoPartSwitch>(&row);
        if (twoPart && twoPart->key == key) return parseSwitch(text, twoPart->target);
    }
    return false;
}

bool parseSwitch(std::string_view text, bool& target) {
    if (text == kNoValue) return false;
    // "false,30" turns the target off, and any other first part, as in "true,30", turns it on. A
    // lone "false" has one part, so the target stays as it was, yet the result is still true.
    if (const auto parts = Tools::split(text, ","); parts.size() == 2) target = parts.front() != "false";
    return true;
}

}  // namespace RemoteConfig
