/*
 * Turns the game's named effects and music into file paths and passes them to cc::SoundManager,
 * which does the playing. The enum values index two tables, and fileOf() picks the table by the
 * type of its argument. The class keeps no state of its own here: calls that name an effect or a
 * kind of music look up the path first, while pausing, resuming and the switches go straight on.
 */
#include "shell/sound/SoundManager.h"

#include <span>

#include "zelCore/SoundManager.h"

namespace {

// A path's position is its SoundEffect value: Bomb is 1 and finds the second entry. A new path has
// to go in at the same position as its enumerator. Two swapped lines would still compile and
// simply play each other's sound, since the assertion below compares only lengths.
constexpr std::string_view ccEffectFiles[] = {
    "sounds/bubbles_left5.mp3",          // FiveBubblesLeft
    "sounds/bomb.mp3",                   // Bomb
    "sounds/bcm_bomb_snail.mp3",         // BombSnail
    "sounds/bonus_bubble_plus.mp3",      // BonusBubble
    "sounds/boss_target_flight.mp3",     // BossFlight
    "sounds/boss_target_hit.mp3",        // BossHit
    "sounds/boss_target_obtain.mp3",     // BossObtain
    "sounds/feather_target_obtain.mp3",  // FeatherObtain
    "sounds/frog_die.mp3",               // FrogDie
    "sounds/frog_eat_bubble.mp3",        // FrogEat
    "sounds/rescue_target_flight.mp3",   // RescueFlight
    "sounds/rescue_target_obtain.mp3",   // RescueObtain
    "sounds/rice_straw.mp3",             // Straw
    "sounds/bubble_pang.mp3",            // BubbleLand
    "sounds/bubble_pang_1.mp3",          // Pang1
    "sounds/bubble_pang_2.mp3",          // Pang2
    "sounds/bubble_pang_3_1.mp3",        // PangChain1
    "sounds/bubble_pang_3_2.mp3",        // PangChain2
    "sounds/bubble_pang_3_3.mp3",        // PangChain3
    "music/bubble_exp_0.ogg",            // Pop0
    "music/bubble_exp_1.ogg",            // Pop1
    "music/bubble_exp_2.ogg",            // Pop2
    "music/bubble_exp_3.ogg",            // Pop3
    "music/bubble_exp_4.ogg",            // Pop4
    "music/bubble_exp_5.ogg",            // Pop5
    "music/bubble_exp_6.ogg",            // Pop6
    "music/bubble_exp_7.ogg",            // Pop7
    "music/bubble_exp_8.ogg",            // Pop8
    "music/bubble_exp_9.ogg",            // Pop9
    "music/bubble_exp_10.ogg",           // Pop10
    "music/bubble_air_exp.ogg",          // AirBubblePop
    "sounds/bounce_bubble_on_pot.mp3",   // PotBounce
    "sounds/bubble_collide_wall.mp3",    // WallBounce
    "sounds/close_pot.mp3",              // PotClose
    "sounds/open_pot.mp3",               // PotOpen
    "sounds/pot_obtain_score.mp3",       // PotScore
    "sounds/cannon_shoot.mp3",           // CannonShoot
    "sounds/cannon_swap.mp3",            // CannonSwap
    "sounds/hide_spider.mp3",            // SpiderHide
    "sounds/fever_start.mp3",            // FeverStart
    "sounds/super_fever_start.mp3",      // SuperFeverStart
    "sounds/thunder_bubble.mp3",         // Thunder
    "sounds/havest_time.mp3",            // BonusTime
    "sounds/magic_candy_boom.mp3",       // RainbowBoom
    "sounds/magic_candy_set.mp3",        // RainbowSet
    "sounds/magic_candy_shoot.mp3",      // RainbowShoot
    "sounds/rocket_boom.mp3",            // RocketBoom
    "sounds/rocket_set.mp3",             // RocketSet
    "sounds/rocket_shoot.mp3",           // RocketShoot
    "sounds/item_paint.mp3",             // Paint
    "music/open_layer.mp3",              // DialogOpen
    "music/score_roll.ogg",              // ScoreRoll
    "music/win_fire.mp3",                // WinFireworks
    "music/win_star.mp3",                // WinStar
    "music/win_bubble_scroll.mp3",       // WinBubbleRoll
    "music/fail_lose.mp3",               // LoseJingle
    "music/luck_item.mp3",               // WheelUnlock
    "music/luckdrawmove.mp3",            // WheelTick
    "music/luckdrawend.mp3",             // WheelStop
    "music/item_bomb.mp3",               // BombBlast
    "music/item_flash.mp3",              // LightningFlash
    "music/coin_more.mp3",               // Coins
    "music/bt_wild.mp3",                 // ComboAlmost
    "music/clock_appear.mp3",            // ClockAppear
    "music/star_land.mp3",               // StarLand
    "music/star_intobox.mp3",            // StarIntoBox
    "music/star_fly.mp3",                // StarFly
    "music/star_appear.mp3",             // StarAppear
    "music/buy5bubble.mp3",              // BuyFiveBubbles
    "music/daily_week_move.mp3",         // CalendarMove
    "music/daily_dog_in.mp3",            // CalendarDogIn
    "music/daily_gift_exp.mp3",          // CalendarGiftBurst
    "music/daily_collect.mp3",           // CalendarCollect
    "music/miss_notice.mp3",             // Notice
    "music/lv_reward.mp3",               // LevelReward
    "music/hellowelcom.mp3",             // Welcome
    "music/task_get.mp3",                // TaskGet
    "music/open_crop.mp3",               // CropOpen
    "music/upgrade.mp3",                 // Upgrade
    "sounds/click.mp3",                  // Click
    "sounds/popup.mp3",                  // Popup
    "sounds/failed_popup.mp3",           // FailedPopup
    "sounds/success_popup.mp3",          // SuccessPopup
    "sounds/popup_obtain_star_1.mp3",    // PopupStar1
    "sounds/popup_obtain_star_2.mp3",    // PopupStar2
    "sounds/popup_obtain_star_3.mp3",    // PopupStar3
    "sounds/fail_lose.mp3",              // Lose
    "music/slide_popup_start.mp3",       // SlideStart
    "sounds/slide_success_popup.mp3",    // SlideSuccess
    "sounds/diaoluo.mp3",                // Drop
    "sounds/easter_egg_get.mp3",         // EggGet
    "sounds/star1.mp3",                  // Star1
    "sounds/star2.mp3",                  // Star2
    "sounds/star3.mp3",                  // Star3
    "sounds/get_star.mp3",               // GetStar
    "sounds/buy_prop_sucess.mp3",        // Purchase
    "sounds/collect_rocket.mp3",         // Collect
    "sounds/collect_rocket_sucess.mp3",  // CollectSuccess
    "sounds/count_backwards.mp3",        // Countdown
};
// Countdown is 98, so the table must have 99 entries; a path left out or added without its
// enumerator stops the build. An enumerator added behind Countdown has to take its place in this
// check, or the check would still count up to the old end.
static_assert(std::size(ccEffectFiles) == static_cast<size_t>(SoundEffect::Countdown) + 1);

// Indexed by MusicKind. Level and FoxLevel share a file, yet each needs its own entry: FoxLevel is
// 2, and with only two entries it would get an empty path.
constexpr std::string_view ccMusicFiles[] = {"music/bgmhome.mp3", "music/bgm_ingame.mp3", "music/bgm_ingame.mp3"};

std::string_view entry(std::span<const std::string_view> table, size_t index) {
    // Adding steps to an effect can lead past the table: Pop0 + 80 is 99, one beyond the last
    // index, and gives an empty path. A negative enum value turns into a huge size_t, so this one
    // comparison covers both ends.
    return index < table.size() ? table[index] : std::string_view();
}

// The manager from namespace cc, not the class of the same name that is defined below; the prefix
// is what keeps the two apart.
cc::SoundManager& manager() {
    return cc::SoundManager::getInstance();
}

}  // namespace

// Also serves effects computed from a series: Pop0 + 3 is 22, the value of Pop3, and finds
// music/bubble_exp_3.ogg.
std::string_view fileOf(SoundEffect effect) {
    return entry(ccEffectFiles, static_cast<size_t>(effect));
}

std::string_view fileOf(MusicKind kind) {
    return entry(ccMusicFiles, static_cast<size_t>(kind));
}

// Leaves loop at its default of false, so the effect plays once.
engine::audio::Id SoundManager::playSound(SoundEffect effect) {
    return playSound(fileOf(effect));
}

// Every effect that this class starts passes through here, whether it was named by enum or by
// path.
engine::audio::Id SoundManager::playSound(std::string_view path, bool loop) {
    return manager().playSound(path, loop);
}

// Differs from playSound in that loop is true unless the caller says otherwise.
engine::audio::Id SoundManager::playLoopSound(SoundEffect effect, bool loop) {
    return playSound(fileOf(effect), loop);
}

// Goes by the effect's path, so the caller need not keep the id from playLoopSound. It has to name
// the same effect that it started.
void SoundManager::stopLoopSound(SoundEffect effect) {
    manager().setLoopSoundStop(fileOf(effect));
}

// Level and FoxLevel lead to the same path, so the manager cannot tell from it which of the two
// was asked for.
void SoundManager::playMusic(MusicKind kind) {
    manager().playMusic(fileOf(kind), /*loop=*/true);
}

void SoundManager::setMusicPause() {
    manager().setMusicPause();
}

void SoundManager::setMusicResume() {
    manager().setMusicResume();
}

void SoundManager::setMusicCanPlay(bool on) {
    manager().setMusicCanPlay(on);
}

// The switch is kept in cc::SoundManager, which MusicHelper also asks before it plays, so one call
// here governs both classes.
void SoundManager::setSoundCanPlay(bool on) {
    manager().setSoundCanPlay(on);
}
