/*
 * Parses the configuration file on first use, keeps the result and answers look-ups from it.
 */
#include "online/MacSDK.h"

#include "engine/base/Files.h"
#include "zelCore/Tools.h"

Json MacSDK::getRemoteConfig(const char* key) {
    constexpr size_t kShortestFile = 3;

    // Kept once the file has parsed; until then every call reads it again.
    static Json root;
    if (!root.exists()) {
        const std::string text = engine::files::read("raw/default.json").value_or("");
        if (text.size() >= kShortestFile) root = Json::parse(text);
    }
    // A file that parsed to something else, such as an array, is kept, and look-ups in it find
    // nothing.
    if (!root.isObject()) return {};

    Json value = root["remoteconfig"];
    if (!key || !*key) return value.exists() ? value : Json::parse("null");
    // The whole key goes first, so a member literally named "a.b" wins over member "b" inside "a".
    if (const Json whole = value[key]; whole.exists()) return whole;
    for (const std::string& piece : cc::Tools::split(key, ".")) value = value[piece];
    return value;
}
