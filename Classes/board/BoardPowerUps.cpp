// The power-ups chosen before a level, which fire one after another ahead of the first shot.
#include "board/Board.h"
#include "board/Swoop.h"
#include "board/geometry/Math.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"
#include "shell/tables/ItemUse.h"

using namespace engine;

// Plays each chosen power-up's entrance and applies its effect when the animation ends. usePowerUp
// reports the use where there is one to report and picks the method; the switch, the long line and
// the cannon tops share flyPowerUp, while the extra moves and the bombs play in the middle of the
// screen. All of them hold itemBusy from the start until the effect is done. An id without a case
// does nothing.
void Board::usePowerUp(int id) {
    switch (id) {
        case PowerUpId::Switch: reportItemUse("use_switch", DailyTaskId::UseSwitch); return usePowerupBtSwitch();
        case PowerUpId::LongLine: reportItemUse("use_long_line", DailyTaskId::UseLongLine); return usePowerupLoneLine();
        case PowerUpId::ThreeBombs: reportItemUse("use_bomb", DailyTaskId::UseBomb); return usePowerupBormX3();
        case PowerUpId::FiveMoves:
            reportItemUse("use_add_5step", DailyTaskId::UseFiveBubbles);
            return usePowerupAddStep5();
        case PowerUpId::CannonTop1: return usePowerupPao(1);
        case PowerUpId::CannonTop2: return usePowerupPao(2);
        default: return;
    }
}

// The power-up shows itself in the middle of the screen, flies to where it works, and takes effect.
void Board::flyPowerUp(AniKind kind, Vec2 to, std::function<void()> effect) {
    const Vec2 from = uiData::scenterXY;
    auto* icon = create<ObjAni>(kind);
    icon->setAnimation("animation0", false);
    playSound(SoundEffect::Thunder);

    // The hold is taken here, as the lambda is built, so itemBusy already counts during the pause
    // and the flight.
    const auto arrive = [this, icon, effect, busy = itemBusy.hold()] {
        icon->setAnimation("animation2", false);
        playLayer->removeWhenDone(*icon, [effect, busy] {
            // The effect comes before the release, so the board does not count as idle while the
            // effect is still to come.
            effect();
            busy.release();
        });
    };
    auto* flight = swoop(from, to, swoopSeconds(from, to, 0.48f), {{1.5f, 1.2f, 1, 0.7f}});
    playLayer->addSpineEffect(*icon, from, act::sequence(act::delay(1.1f), flight, act::call(arrive)), 0, false);
}

void Board::usePowerupBtSwitch() {
    flyPowerUp(AniKind::PowerSwitch, playLayer->getSwitchButtonPos(),
               [this] { playLayer->onPowerUpArrived(PowerUpId::Switch); });
}

void Board::usePowerupLoneLine() {
    flyPowerUp(AniKind::PowerLongLine, playLayer->getSwitchButtonPos() + Vec2{-90, 60},
               [this] { playLayer->onPowerUpArrived(PowerUpId::LongLine); });
}

void Board::usePowerupPao(int skin) {
    const int id = skin == 1 ? PowerUpId::CannonTop1 : PowerUpId::CannonTop2;
    flyPowerUp(skin == 1 ? AniKind::PowerPaoGold : AniKind::PowerPaoIce, cannonPos,
               [this, id] { playLayer->onPowerUpArrived(id); });
}

void Board::usePowerupAddStep5() {
    playSound(SoundEffect::Thunder);
    playLayer->addSpineEffect(uiData::scenterXY, *create<ObjAni>(AniKind::PowerAdd5Step),
                              [this, busy = itemBusy.hold()] {
                                  playLayer->grantMoves(5);
                                  busy.release();
                              });
}

void Board::usePowerupBormX3() {
    playSound(SoundEffect::Thunder);
    for (const float side : {-190, 190})
        playLayer->showAnimation(AniKind::PowerAdd3Borm, uiData::scenterXY + Vec2{side, 0});
    // Of the three animations only this middle one carries the callback, so the bombs are planted
    // once.
    playLayer->addSpineEffect(uiData::scenterXY, *create<ObjAni>(AniKind::PowerAdd3Borm),
                              [this, busy = itemBusy.hold()] {
                                  plantBombs();
                                  busy.release();
                              });
}

// In place of three rocks or plain bubbles, among the lowest on the board.
void Board::plantBombs() {
    constexpr int kBombs = 3;
    constexpr int kLowest = 60;
    constexpr int kMaxDraws = 1000;

    Bubbles pool = getAllBubbles();
    // Caps the pool at 60; a smaller board is used whole.
    pool.resize(std::min(pool.count(), kLowest));
    // The draws are limited because the pool may hold fewer than three suitable bubbles. The loop
    // then gives up after 1000 tries with fewer bombs planted.
    for (int draw = 0, planted = 0; draw < kMaxDraws && planted < kBombs && !pool.empty(); ++draw) {
        // A reference into the pool, so that the converted bubble is written back to its slot. A
        // later draw of that slot sees a bomb and moves on, instead of following a pointer to the
        // replaced bubble.
        BubbleSprite*& bubble = pool[Math::random(pool.count())];
        if (bubble->kind.type != BubbleType::Rock && bubble->kind.type != BubbleType::Simple) continue;
        bubble = convertBubble(*bubble, {BubbleType::BoosterBorm});
        ++planted;
    }
}
