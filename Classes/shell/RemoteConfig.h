// The switches by which the host tunes the game without an update. They are read into uiData once at every start, and
// never saved.
#pragma once

#include <string_view>

namespace RemoteConfig {

// Without a usable "player_type" the host is taken to have no configuration, and the keys after it are left unread.
void load();

// Stores the known integer members of a JSON object. False when the text is anything else.
bool parsePlayerType(std::string_view text);

// "false,3" turns the switch off, and any other text of two parts turns it on. False for "null".
bool parseSwitch(std::string_view text, bool& target);
// The same, into the switch that the key belongs to. False too for a key that is no two-part switch.
bool parseSwitchOf(std::string_view key, std::string_view text);

}  // namespace RemoteConfig
