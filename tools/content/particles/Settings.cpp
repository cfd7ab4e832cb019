/*
 * Collects an effect's settings as plist keys with numbers, and writes them out as a plist. Each
 * line of words goes through apply, which tries the picture name, then the fixed choices, then the
 * properties, whose values are parsed in up to four parts and stored under their keys. Later lines
 * overwrite earlier ones, which is what lets defaults, a base and the effect itself be applied in
 * turn. Only toPlist checks that the whole is complete and adds the values derived from others.
 */
#include "tools/content/particles/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace content::particles {
namespace {

using Numbers = std::map<std::string, double>;

enum class Kind { Number, Length, Pair, Color };

// "NAME start ~ variance -> end ~ variance", and the keys that the four go to. A part without a key is not allowed.
struct Property {
    std::string_view name;
    Kind kind;
    // Filled from the front without gaps, because store stops at the first empty key.
    std::array<std::string_view, 4> keys;
};

enum Part { kStart, kStartVariance, kEnd, kEndVariance };

constexpr Property kProperties[] = {
    {"count", Kind::Length, {"maxParticles"}},
    {"duration", Kind::Length, {"duration"}},
    {"life", Kind::Length, {"particleLifespan", "particleLifespanVariance"}},
    {"from", Kind::Pair, {"sourcePosition", "sourcePositionVariance"}},
    {"angle", Kind::Number, {"angle", "angleVariance"}},
    {"size",
     Kind::Length,
     {"startParticleSize", "startParticleSizeVariance", "finishParticleSize", "finishParticleSizeVariance"}},
    {"spin", Kind::Number, {"rotationStart", "rotationStartVariance", "rotationEnd", "rotationEndVariance"}},
    {"color", Kind::Color, {"startColor", "startColorVariance", "finishColor", "finishColorVariance"}},
    {"hue", Kind::Length, {"hueVariance"}},
    {"fade-in", Kind::Length, {"fadeIn"}},
    {"fade-out", Kind::Length, {"fadeOut"}},
    {"speed", Kind::Number, {"speed", "speedVariance"}},
    {"gravity", Kind::Pair, {"gravity"}},
    {"drag", Kind::Length, {"drag"}},
    {"outward", Kind::Number, {"radialAcceleration", "radialAccelVariance"}},
    {"swirl", Kind::Number, {"tangentialAcceleration", "tangentialAccelVariance"}},
    {"radius", Kind::Length, {"maxRadius", "maxRadiusVariance", "minRadius", "minRadiusVariance"}},
    {"turn", Kind::Number, {"rotatePerSecond", "rotatePerSecondVariance"}},
};

// Both markers are -1, which no setting of kind Length can be given as a number, so they cannot
// clash with written values.
constexpr double kEndless = -1;
constexpr double kSameAsStart = -1;
constexpr double kBlendOne = 1;  // The GL blend factors.
constexpr double kBlendOneMinusAlpha = 771;

// "NAME word".
struct Choice {
    std::string_view name;
    std::string_view word;
    const char* key;
    double value;
};

// Tried before the properties: `duration forever` is found here, while `duration 5` matches no
// word and goes on to kProperties.
constexpr Choice kChoices[] = {
    {"duration", "forever", "duration", kEndless},
    {"blend", "normal", "blendFuncDestination", kBlendOneMinusAlpha},
    {"blend", "add", "blendFuncDestination", kBlendOne},
    {"position", "free", "positionType", 0},
    {"position", "relative", "positionType", 1},
    {"position", "grouped", "positionType", 2},
    {"facing", "fixed", "rotationIsDir", 0},
    {"facing", "flight", "rotationIsDir", 1},
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

template <class T, class... Base>
bool parseWhole(std::string_view text, T& value, Base... base) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base...);
    return error == std::errc() && end == text.end();
}

double parseNumber(std::string_view text) {
    double value = 0;
    if (!parseWhole(text, value) || !std::isfinite(value)) fail("\"{}\" is not a number", text);
    return value;
}

// Values by the ending that each adds to its key.
using Components = std::vector<std::pair<std::string_view, double>>;

Components parseColor(std::string_view text, bool isVariance) {
    const bool hasAlpha = text.size() == 9;
    uint32_t rgba = 0;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) || !parseWhole(text.substr(1), rgba, 16)) {
        fail("\"{}\" is not a colour like #ffcc00 or #ffcc0080", text);
    }
    // Without alpha digits a colour is opaque, and a variance has no spread in alpha. `#ffcc00`
    // becomes 0xffcc00ff: red 1, green 0.8, blue 0, alpha 1.
    if (!hasAlpha) rgba = rgba << 8 | (isVariance ? 0 : 0xff);
    const auto channel = [rgba](int shift) { return (rgba >> shift & 0xff) / 255.0; };
    return {{"Red", channel(24)}, {"Green", channel(16)}, {"Blue", channel(8)}, {"Alpha", channel(0)}};
}

Components parseValue(Kind kind, std::string_view text, bool isVariance) {
    if (kind == Kind::Color) return parseColor(text, isVariance);
    if (kind == Kind::Pair) {
        const size_t comma = text.find(',');
        if (comma == std::string_view::npos) fail("\"{}\" is not a pair like 0,-500", text);
        // The endings complete the key: `gravity` is stored as `gravityx` and `gravityy`.
        return {{"x", parseNumber(text.substr(0, comma))}, {"y", parseNumber(text.substr(comma + 1))}};
    }
    const double value = parseNumber(text);
    if (kind == Kind::Length && value < 0) fail("{} may not be negative", text);
    return {{"", value}};
}

// Walks the signs in their fixed order and takes a value after each that is present. `size 10 ->
// 2` skips the start variance; words that fit no sign are left over and fail at the end. The first
// word is the property's name, so the start is always filled.
std::array<Components, 4> parseParts(const Property& property, std::span<const std::string> words) {
    std::array<Components, 4> parts;
    size_t next = 0;
    for (const auto& [part, sign] :
         {std::pair{kStart, property.name}, {kStartVariance, "~"}, {kEnd, "->"}, {kEndVariance, "~"}}) {
        if (next == words.size() || words[next] != sign || property.keys[part].empty()) continue;
        // An end variance needs an end: in `size 5 ~ 1 ~ 2` the second `~` is left over and
        // refused.
        if (part == kEndVariance && parts[kEnd].empty()) break;
        if (next + 1 == words.size()) fail("a value must follow \"{}\"", sign);
        parts[part] = parseValue(property.kind, words[next + 1], sign == "~");
        next += 2;
    }
    if (next < words.size()) fail("unexpected \"{}\" in \"{}\"", words[next], property.name);
    return parts;
}

// Sets all of the property's keys, so that nothing of an inherited value is left.
void store(const Property& property, std::array<Components, 4> parts, Numbers& numbers) {
    // With no end given, a Length gets the marker -1 and other kinds a copy of the start; the
    // variance is copied in both cases. `size 10 ~ 2` stores 10, 2, -1 and 2.
    if (parts[kEnd].empty()) {
        parts[kEnd] = property.kind == Kind::Length ? Components{{"", kSameAsStart}} : parts[kStart];
        parts[kEndVariance] = parts[kStartVariance];
    }
    for (size_t part = 0; part < parts.size() && !property.keys[part].empty(); ++part) {
        for (size_t i = 0; i < parts[kStart].size(); ++i) {
            const std::string key = fmt::format("{}{}", property.keys[part], parts[kStart][i].first);
            numbers[key] = parts[part].empty() ? 0 : parts[part][i].second;
        }
    }
}

// Enough for the whole count to appear within the duration. An endless effect is at its count when all live longest.
double emissionRate(Numbers& numbers) {
    // Indexing adds a missing key as 0, so an effect without a duration gets a rate of 0 rather
    // than a division by zero. With a count of 100, a duration of 2 gives 50; an endless one with
    // life `1 ~ 0.5` gives 100 / 1.5, about 66.7.
    const double duration = numbers["duration"];
    const double longestLife = numbers["particleLifespan"] + numbers["particleLifespanVariance"];
    return duration == 0 ? 0 : numbers["maxParticles"] / (duration == kEndless ? longestLife : duration);
}

}  // namespace

Settings::Settings() {
    const std::vector<std::string> defaults[] = {
        {"color", "#ffffff"}, {"angle", "90", "~", "180"}, {"blend", "normal"}, {"position", "grouped"}};
    for (const auto& line : defaults) apply(line);
}

// Needs at least one word. A fault is thrown as std::invalid_argument, without a place in the
// source, so the caller must add one.
void Settings::apply(std::span<const std::string> words) {
    const std::string& name = words.front();
    const std::string_view onlyWord = words.size() == 2 ? std::string_view(words[1]) : "";
    if (name == "picture") {
        if (onlyWord.empty()) fail("\"picture\" takes one name");
        picture_ = onlyWord;
        return;
    }
    const auto isChosen = [&](const Choice& choice) { return choice.name == name && choice.word == onlyWord; };
    if (const Choice* choice = std::ranges::find_if(kChoices, isChosen); choice != std::end(kChoices)) {
        numbers_[choice->key] = choice->value;
        return;
    }
    const Property* property = std::ranges::find(kProperties, name, &Property::name);
    if (property == std::end(kProperties)) fail("unknown setting \"{}\"", fmt::join(words, " "));
    store(*property, parseParts(*property, words), numbers_);
}

std::string Settings::toPlist() const {
    // A copy, since the lookups below insert missing keys and derived values are added.
    Numbers numbers = numbers_;
    // These checks must precede emissionRate: a life above 0 keeps its divisor from being 0.
    if (picture_.empty() || numbers["maxParticles"] < 1 || numbers["particleLifespan"] <= 0 ||
        !numbers.contains("startParticleSize")) {
        fail("an effect needs a picture, a count, a life and a size");
    }
    numbers["emissionRate"] = emissionRate(numbers);
    // 1 if a radius was set, by the effect or its base, otherwise 0.
    numbers["emitterType"] = numbers.contains("maxRadius");

    pugi::xml_document document;
    pugi::xml_node dict = document.append_child("plist").append_child("dict");
    const auto add = [&](const std::string& key, const char* type, const std::string& value) {
        dict.append_child("key").text() = key.c_str();
        dict.append_child(type).text() = value.c_str();
    };
    // The map is sorted, so the same settings give the same order of keys. `{:g}` keeps six
    // significant digits.
    for (const auto& [key, value] : numbers) add(key, "real", fmt::format("{:g}", value));
    add("textureFileName", "string", picture_);

    std::ostringstream text;
    document.save(text);
    return text.str();
}

}  // namespace content::particles
