#include "tools/levels/Tuner.h"

#include <numeric>

namespace levels {
namespace {

constexpr int kPlenty = 70;
constexpr int kMostBoards = 40;
constexpr int kFewestMoves = 12;
constexpr int kFewestDrawnMoves = 20;
// Each board that is turned down lowers this by one, since some shapes never make a long game.
constexpr float kShortestGame = 10;
// A few tries say little of the spread, so this share of the mean counts for as much as so many tries.
constexpr float kUsualSpread = 0.24f;
constexpr float kUsualSpreadWeight = 4;
// Each is worth 0.22 of a star, and every challenge is to be good for three.
constexpr int kChallengeSpareMoves = 6;

struct Allowance {
    float spreads;  // Above the mean.
    int mostMoves;
};

// By grade.
constexpr Allowance kAllowances[] = {{1.5f, 40}, {0.95f, 44}, {0.5f, 48}};

// New players are not as sure of their aim as the bot, so the first levels leave far more room. It dwindles from there.
float leniency(int stage) {
    const auto along = static_cast<float>(stage);
    return 1.9f * std::max(0.0f, 1 - along / 110) + 0.15f * (1 - along / 1800);
}

struct Need {
    float mean;
    float spread;
};

// Nothing when a try takes more than `limit` moves.
std::optional<Need> measure(Tester& tester, LevelId id, int tries, int limit) {
    std::vector<float> used;
    for (int i = 0; i < tries; ++i) {
        const Attempt attempt = tester.attempt(playedAs(id.family), id.number, kFirstTuningSeed + i, false);
        if (attempt.stuck) throw drive::Failure("{} got stuck", id.fileName());
        if (kPlenty - attempt.movesLeft > limit) return std::nullopt;
        used.push_back(static_cast<float>(kPlenty - attempt.movesLeft));
    }
    const auto count = static_cast<float>(tries);
    const float mean = std::reduce(used.begin(), used.end()) / count;
    float squares = kUsualSpreadWeight * std::pow(kUsualSpread * mean, 2.0f);
    for (const float moves : used) squares += (moves - mean) * (moves - mean);
    return Need{mean, std::sqrt(squares / (count - 1 + kUsualSpreadWeight))};
}

}  // namespace

Tuning tune(Tester& tester, const Catalogue& catalogue, LevelId id, int tries) {
    Tuning tuning = catalogue.tuning(id);
    const auto [spreads, mostMoves] = kAllowances[static_cast<int>(tuning.grade) - static_cast<int>(Grade::Easy)];
    const bool isDrawn = catalogue.isDrawn(id);
    for (int boards = 0; boards < kMostBoards; ++boards, ++tuning.seed) {
        tester.substitute(id, catalogue.layout(id, tuning).json(kPlenty, false));
        const auto need = measure(tester, id, tries, isDrawn ? kPlenty : mostMoves + 8);
        if (!need) continue;

        const float allowed = need->mean + need->spread * (spreads + leniency(Catalogue::stageOf(id)));
        tuning.moves = std::max(static_cast<int>(std::lround(allowed)), isDrawn ? kFewestDrawnMoves : kFewestMoves);
        if (!isDrawn && (need->mean < kShortestGame - static_cast<float>(boards) || tuning.moves > mostMoves)) continue;
        if (id.family == Family::Challenge) tuning.moves += kChallengeSpareMoves;
        return tuning;
    }
    throw drive::Failure("no board for {} is good to play", id.fileName());
}

}  // namespace levels
