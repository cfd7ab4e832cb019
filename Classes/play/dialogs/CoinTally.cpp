/*
 * Copies three sums out of uiData and lets their labels catch up with them frame by frame, or at
 * once in finish().
 */
#include "play/dialogs/CoinTally.h"

#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr int kCountingFrames = 60;

}  // namespace

void CoinTally::Counter::show(int coins) {
    shown = coins;
    label->setString(std::to_string(coins));
}

void CoinTally::init(Node& group) {
    counters_ = {{{&group.require<AtlasLabel>("AtlasLabel_coin_all"), uiData::winCoinAll},
                  {&group.require<AtlasLabel>("AtlasLabel_coin_collect"), uiData::winCoinCollect},
                  {&group.require<AtlasLabel>("AtlasLabel_coin_cleared"), uiData::winCoinCleared}}};
    for (Counter& counter : counters_) counter.show(0);
}

void CoinTally::step() {
    if (isHeld_) return;
    for (Counter& counter : counters_) {
        const int left = counter.sum - counter.shown;
        if (left <= 0) continue;
        // A sum of 600 rises by 10 a frame and takes 60 frames, while 30 rises by 1 and takes 30.
        // The upper bound keeps the last step from overshooting, and the test above keeps it at 1
        // or more, as clamp needs.
        counter.show(counter.shown + std::clamp(counter.sum / kCountingFrames, 1, left));
        if (counter.shown == counter.sum) SoundManager::getInstance().stopLoopSound(SoundEffect::ScoreRoll);
    }
}

void CoinTally::finish() {
    SoundManager::getInstance().stopLoopSound(SoundEffect::ScoreRoll);
    for (Counter& counter : counters_) counter.show(counter.sum);
}
