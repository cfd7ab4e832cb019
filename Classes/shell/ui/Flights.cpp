/*
 * Ties rewards to the steps of animations. An OwedReward enters a shared list when it is made and
 * leaves it when it is paid or taken over, which keeps its grant from running twice. The action
 * that pays it also owns it, so the end of the action settles it too, while payAllOwed() empties
 * the list early. flyPieces() splits an amount into pieces and asks for a landing step for each.
 */
#include "shell/ui/Flights.h"

#include "engine/actions/Actions.h"
#include "engine/base/Lasting.h"
#include "shell/animation/ObjAni.h"
#include "shell/player/OwedCoins.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/Screen.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

constexpr float kHopSeconds = 0.3f;
constexpr float kVanishSeconds = 0.3f;

std::vector<OwedReward*>& unpaid() {
    return lasting<std::vector<OwedReward*>>();
}

// An action that is stopped is freed, and a debt that is freed pays itself.
template <class Debt, class What>
TimedAction* settle(What what) {
    // The lambda can be copied and an OwedReward cannot, so the copies share one debt, which ends
    // with the last of them.
    return act::call([debt = std::make_shared<Debt>(std::move(what))] { debt->pay(); });
}

TimedAction* hopAndFly(const FlightStyle& style, Vec2 to) {
    return act::sequence(act::together(act::ease(Ease::BackOut, act::moveBy(kHopSeconds, style.hop())),
                                       act::ease(Ease::BackOut, act::scaleTo(kHopSeconds, 1))),
                         act::ease(Ease::SineOut, act::moveTo(style.flySeconds, to)),
                         act::ease(Ease::BackOut, act::scaleTo(kVanishSeconds, 0)));
}

}  // namespace

OwedReward::OwedReward(std::function<void()> grant) : grant_(std::move(grant)) {
    unpaid().push_back(this);
}

OwedReward::OwedReward(std::function<void()> grant, std::initializer_list<std::span<int>> cells,
                       std::function<void()> inSave)
    : OwedReward(std::move(grant)) {
    inEverySave_.oweChange(cells, std::move(inSave));
}

void OwedReward::pay() {
    // takeOver() strikes the debt off the list before the grant runs, so a grant that leads back
    // here finds nothing left to pay.
    if (takeOver()) grant_();
}

bool OwedReward::takeOver() {
    // Saves must stop adding the reward before the grant makes it real, or a save made within the
    // grant would hold it twice.
    inEverySave_.cancel();
    return std::erase(unpaid(), this) > 0;
}

TimedAction* payOwed(std::function<void()> pay) {
    return settle<OwedReward>(std::move(pay));
}

void payAllOwed() {
    while (!unpaid().empty()) unpaid().front()->pay();
}

TimedAction* payCoins(int coins) {
    return settle<OwedCoins>(coins);
}

TimedAction* jumpOnLanding(Node* target) {
    if (!target) return nullptr;
    return act::call([target = RefPtr(target)] { uiTools::NodeJumpAction(*target); });
}

void flyPieces(const FlightStyle& style, int amount, const FlightPath& path,
               const std::function<TimedAction*(int share)>& landing) {
    playSound(SoundEffect::Coins);
    const int count = std::min(amount, style.maxPieces);
    for (int i = 0; i < count; ++i) {
        // 20 coins in 6 pieces give 3 each and 5 in the last; 4 coins make 4 pieces of 1. An
        // amount of 0 never gets here, so nothing is divided by 0.
        const int share = amount / count + (i == count - 1 ? amount % count : 0);
        const int wave = i / style.piecesPerWave;

        auto* piece = create<ObjAni>(style.piece, style.variant);
        piece->setPosition(path.from);
        piece->setScale(0);
        path.parent.addChild(piece, kOverlayZ);
        // In the default style the sixth piece waits 5 * 0.15 = 0.75 seconds, and reaches its
        // landing step 0.3 + 1.2 + 0.3 = 1.8 seconds later.
        piece->runAction(act::sequence(act::delay(static_cast<float>(wave) * style.secondsPerWave),
                                       hopAndFly(style, path.to), landing(share), jumpOnLanding(path.target),
                                       act::removeSelf()));
    }
}
