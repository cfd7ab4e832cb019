// Level files, positional or in the keyed text fallback, and the catalogue with its list of hard levels.
#include <filesystem>

#include "board/level/LevelManager.h"
#include "tests/fuzz/Fuzz.h"

namespace {

enum Reader { Positional, Keyed, Catalogue, Count };

// The first number has a positional file, the second only the fallback.
constexpr int kPositionalLevel = 1, kKeyedLevel = 2;

void play(Level& level) {
    for (int shot = 0; shot < 8; ++shot) level.getCannonBubble();
    level.decRemainMove(1, true);
    level.addScore(level.getStar() + level.getReward(1) + level.getReward(3));
    level.reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin();
    const auto [reader, bytes] = fuzz::choose(data, size, Reader::Count);
    switch (reader) {
        case Positional:
        case Keyed: {
            const int number = reader == Positional ? kPositionalLevel : kKeyedLevel;
            fuzz::put(reader == Positional ? Level::fileOf(number) : fmt::format("levels/level{}.txt", number), bytes);
            if (Level level; level.init(number)) play(level);
            break;
        }
        default: {
            const auto pieces = fuzz::split(bytes, 2);
            fuzz::put("map/level_mode.json", pieces[0]);
            fuzz::put("map/hardlevel.txt", pieces[1]);
            const LevelManager catalogue;
            for (int number = 0; number <= catalogue.getLevelCount() + 1; ++number) catalogue.getLevelMode(number);
        }
    }
    return 0;
}
