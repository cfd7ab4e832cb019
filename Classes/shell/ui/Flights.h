// Rewards that fly to their counter, and are counted when they land.
#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "shell/animation/AniKind.h"
#include "shell/player/OwedProgress.h"

// A debt to the player. `grant` runs once: at pay(), at payAllOwed(), or when this object ends.
class OwedReward {
public:
    explicit OwedReward(std::function<void()> grant);
    // The same, and until then every save holds it: a save makes `inSave` to the cells, which must be all the state
    // that it touches, and undoes it after.
    OwedReward(std::function<void()> grant, std::initializer_list<std::span<int>> cells, std::function<void()> inSave);
    OwedReward(const OwedReward&) = delete;
    ~OwedReward() { pay(); }

    void pay();
    // The caller will pay it in some other way. False when it has been paid already.
    bool takeOver();

private:
    std::function<void()> grant_;
    OwedProgress inEverySave_;
};

// The step of a flight at which a reward is paid. The player is owed it from now on, so `pay` runs exactly once: when
// the step is reached, when the flight is cut short, or before the game saves to go to the background. It may
// therefore touch the player's state only, and no node.
//
//     clock->runAction(act::sequence(act::moveTo(0.7f, button), payOwed(startBonusTime), act::removeSelf()));
engine::TimedAction* payOwed(std::function<void()> pay);
void payAllOwed();
// The same for coins, which every save counts in from now on.
engine::TimedAction* payCoins(int coins);
// The step at which the counter jumps. Null, which a sequence skips, without a target.
engine::TimedAction* jumpOnLanding(engine::Node* target);

// How an amount breaks into pieces and how they set off. The defaults are the plain coin flight.
struct FlightStyle {
    AniKind piece = AniKind::Coin;
    int variant = 0;
    int maxPieces = 6;  // The last one also carries what does not divide evenly.
    int piecesPerWave = 1;
    float secondsPerWave = 0.15f;
    float flySeconds = 1.2f;
    // Where the next piece hops to before it flies, from its start.
    engine::Vec2 (*hop)() = [] { return engine::Vec2{0, 100}; };
};

struct FlightPath {
    engine::Node& parent;  // Holds the pieces; the points are in its space.
    engine::Node* target;  // Jumps at each landing. May be null.
    engine::Vec2 from;
    engine::Vec2 to;
};

// `landing` is asked at once for each piece's last step: payCoins, say. It may give null, for a piece that is only
// show.
void flyPieces(const FlightStyle& style, int amount, const FlightPath& path,
               const std::function<engine::TimedAction*(int share)>& landing);
