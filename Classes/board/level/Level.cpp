// A level's rules: the reset, the counters and the colour draws.
#include "board/level/Level.h"

#include <numeric>

#include "board/geometry/Math.h"
#include "shell/Tools.h"
#include "shell/player/uiData.h"
#include "shell/time/uiDataTime.h"

namespace {

constexpr int kMovesPerLoss = 10;
// Bounds the loops that redraw until a colour fits, so that they end even when none can.
constexpr int kMaxDraws = 10000;

// Walks the entries from `first`, wrapping round.
BubblePro drawFrom(const List<BubblePro>& entries, int first = 0) {
    // The roll is 0 to 99, and each entry takes its percent off until it falls below 0. With 30
    // and 70, a roll of 29 picks the first and 30 the second.
    int roll = Math::random(0, 100);
    for (int i = 0; i < entries.count(); ++i) {
        const BubblePro& entry = entries[(first + i) % entries.count()];
        roll -= entry.percent;
        if (roll < 0) return entry;
    }
    return entries.empty() ? BubblePro{} : entries.front();
}

// Map bubbles of other types keep the colour that the file gives them.
bool takesLevelColors(BubbleType type) {
    return type == BubbleType::Simple || type == BubbleType::Feather || type == BubbleType::ColorBucket;
}

// The observer may replace itself.
template <class Observer, class... Args>
void notify(Observer observer, Args... args) {
    // `observer` is a copy, so the running callable outlives an assignment to the member that it
    // came from.
    if (observer) observer(args...);
}

}  // namespace

// The colours must change before the quotas are set, since those are kept under the new colours.
// The observers are dropped without being called, so they have to be attached again after each
// reset.
void Level::reset() {
    initBaseColors();
    RandChangeBaseColor();

    remainMove = moveCount;
    if (uiData::level_fail_restart_easy == 1) {
        remainMove += kMovesPerLoss * uiDataTime::getLevelLoseReplayCount(uiData::curMapID);
    }
    movesTotal = remainMove;
    target = targetReality = score = turnScratch = 0;

    // Every colour counts as on the board until updateColors() brings the real numbers.
    colorCounts.fill(1);
    colorQuota.fill(0);
    for (const auto [color, percent] : cannonBubbles) {
        // The share is taken from `moveCount`, without the extra moves for losses. 30 percent of
        // 25 moves is 7.5, which becomes a quota of 7 or 8.
        const float share = static_cast<float>(percent) * 0.01f * static_cast<float>(moveCount);
        colorQuota[indexOf(color)] = static_cast<int>(share + static_cast<float>(Math::random(2)));
    }

    onMoveChanged = nullptr;
    onTargetChanged = nullptr;
    onScoreChanged = nullptr;
    onColorsChanged = nullptr;
    flags.fill(false);
}

void Level::initBaseColors() {
    baseColorIndex.clear();
    // A repeated colour keeps its first rank: 3, 5, 3 gives 3 rank 0 and 5 rank 1.
    for (const BubblePro& entry : cannonBubbles) baseColorIndex.emplace(entry.color, baseColorIndex.size());

    baseColors.clear();
    // Ends only if there are at least as many colours to draw as ranks to fill.
    while (baseColors.size() < baseColorIndex.size()) {
        const auto color = static_cast<BubbleColor>(1 + Tools::getRandomInt(kColorCount - 1));
        if (!baseColors.contains(color)) baseColors.push_back(color);
    }
}

// Every list goes through the same mapping, so bubbles that shared a colour still share one. The
// entries are overwritten, which is why initBaseColors() has to rank them anew before each call.
void Level::RandChangeBaseColor() {
    Math::randomize();
    Math::shuffle(baseColors);

    for (auto* entries : {&cannonBubbles, &randomBubbles}) {
        for (BubblePro& entry : *entries) entry.color = getChangeColor(entry.color);
    }
    for (auto* deck : {&headDecks, &nextDecks, &insertDecks}) {
        for (BubbleKind& kind : *deck) kind.color = getChangeColor(kind.color);
    }
    for (auto& [cell, kind] : mapBubbles) {
        if (takesLevelColors(kind.type)) kind.color = getChangeColor(kind.color);
    }
}

BubbleColor Level::getChangeColor(BubbleColor color) const {
    if (baseColors.empty()) return BubbleColor::None;
    const auto rank = baseColorIndex.find(color);
    // A colour that the cannon does not list has no rank and becomes that of rank 0, which the
    // cannon can shoot.
    return baseColors[rank == baseColorIndex.end() ? 0 : rank->second];
}

// --- Counters

int Level::decRemainMove(int moves, bool refill) {
    // With 3 moves left, asking for 5 takes 3, and the count stops at 0.
    const int taken = std::min(remainMove, moves);
    remainMove -= taken;
    notify(onMoveChanged, remainMove, refill);
    return taken;
}

void Level::incRemainMove(int moves, bool refill) {
    if (moves <= 0) return;
    remainMove += moves;
    // A grant without `refill` raises only `remainMove`.
    if (refill) movesTotal += moves;
    notify(onMoveChanged, remainMove, refill);
}

void Level::addScore(int points) {
    score += points;
    notify(onScoreChanged, score);
}

void Level::addTarget() {
    // At the full count nothing changes, and the observer is not called.
    if (target < targetCount) notify(onTargetChanged, ++target);
}

void Level::addTargetReality() {
    if (targetReality < targetCount) ++targetReality;
}

void Level::decTarget(int targets) {
    target -= targets;
    targetReality -= targets;
    notify(onTargetChanged, target);
}

int Level::getStar() const {
    // Tries the highest threshold first: with 100, 200 and 300, a score of 250 fails the third and
    // stops at 2 stars.
    int stars = 3;
    while (stars > 0 && score < starScores[stars - 1]) --stars;
    return stars;
}

int Level::getReward(int stars) const {
    // Adds up the rewards of all stars reached: 5, 10 and 20 give 15 for two stars.
    return std::accumulate(starRewards.begin(), starRewards.begin() + std::clamp(stars, 0, 3), 0);
}

// --- Colours

BubblePro Level::getCannonBubbleColor() {
    const BubblePro drawn = drawFrom(cannonBubbles, cannonDrawStart);
    // The next draw starts one entry further on. drawFrom() wraps the index, so a start left by a
    // level with a longer list still lands on an entry. The maximum avoids a division by 0 for an
    // empty list.
    cannonDrawStart = (cannonDrawStart + 1) % std::max(cannonBubbles.count(), 1);
    return drawn;
}

BubbleKind Level::getCannonBubble() {
    // Skips the uncoloured count at index 0. With a single colour on the board, the rule against
    // three alike would refuse every draw.
    const bool hasChoice = std::count_if(colorCounts.begin() + 1, colorCounts.end(), [](int n) { return n > 0; }) >= 2;

    // Should no draw be fair, any colour that is on the board will do, and failing that the first.
    BubbleColor color = cannonBubbles.empty() ? BubbleColor::None : cannonBubbles.front().color;
    for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
        const BubbleColor drawn = getCannonBubbleColor().color;
        if (!isCurrentColor(drawn)) continue;
        color = drawn;
        const bool isThirdAlike = hasChoice && color == lastCannonColor && color == prevCannonColor;
        // The order matters: a colour refused as the third alike must not use up its quota.
        if (!isThirdAlike && takeFromQuota(color)) break;
    }
    prevCannonColor = std::exchange(lastCannonColor, color);
    return BubbleKind::plain(color);
}

// The quotas bind only while they leave a choice.
bool Level::takeFromQuota(BubbleColor color) {
    // With one usable colour or none left, any draw passes and no quota is charged.
    if (isSameColorCount() <= 1) return true;
    int& quota = colorQuota[indexOf(color)];
    if (quota < 1) return false;
    --quota;
    return true;
}

int Level::isSameColorCount() const {
    int colors = 0;
    // A colour counts only if it has quota left and is also on the board.
    for (int i = 0; i < kColorCount; ++i) colors += colorQuota[i] >= 1 && colorCounts[i] > 0;
    return colors;
}

BubblePro Level::getRandomColor() const {
    // Without this a level that lists no random colours would get bubbles that have no picture.
    return drawFrom(randomBubbles.empty() ? cannonBubbles : randomBubbles);
}

BubblePro Level::getRandomColor(BubbleColor except) const {
    for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
        if (const BubblePro drawn = getRandomColor(); drawn.color != except) return drawn;
    }
    // Reached when, for instance, `except` is the only colour listed.
    return {except, 100};
}

void Level::updateColors(const ColorCounts& counts, bool withRandom) {
    colorCounts = counts;
    if (withRandom) {
        // Counts the random colours as present, so that isCurrentColor() lets the cannon draw
        // them.
        for (const BubblePro& entry : randomBubbles) ++colorCounts[indexOf(entry.color)];
    }
    // With none of its colours left on the board, the cannon must still have something to load.
    if (getCurrentCannonColorCount() == 0 && !cannonBubbles.empty()) {
        // Deals the remaining moves round the cannon's list: 5 moves over two colours add 3 and 2.
        for (int i = 0; i < remainMove; ++i) ++colorCounts[indexOf(cannonBubbles[i % cannonBubbles.count()].color)];
    }
    notify(onColorsChanged);
}

int Level::getCurrentCannonColorCount() const {
    return static_cast<int>(
        std::ranges::count_if(cannonBubbles, [this](auto entry) { return isCurrentColor(entry.color); }));
}

int Level::getCurrentColorCount() const {
    return static_cast<int>(std::ranges::count_if(colorCounts, [](int count) { return count > 0; }));
}

int Level::getCannonRandomColorCount() const {
    // Includes quotas of colours that have left the board.
    return std::accumulate(colorQuota.begin(), colorQuota.end(), 0);
}
