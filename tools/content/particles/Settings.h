// The settings of one particle effect: source lines go in, and a ".plist" description comes out.
#pragma once

#include <map>
#include <span>
#include <string>

namespace content::particles {

class Settings {
public:
    Settings();

    // One line, as words. Both throw std::invalid_argument with the reason.
    void apply(std::span<const std::string> words);
    std::string toPlist() const;

private:
    std::map<std::string, double> numbers_;  // By ".plist" key.
    std::string picture_;
};

}  // namespace content::particles
