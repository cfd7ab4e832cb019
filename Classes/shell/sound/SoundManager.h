// Every sound and piece of music that the game plays, by name. cc::SoundManager holds the switches and volumes.
#pragma once

#include <string_view>

#include "engine/audio/Audio.h"
#include "zelCore/SingletonT.h"

// Pop0 to Pop10 rise in pitch.
enum class SoundEffect {
    FiveBubblesLeft = 0,
    Bomb = 1,
    BombSnail = 2,
    BonusBubble = 3,
    BossFlight = 4,
    BossHit = 5,
    BossObtain = 6,
    FeatherObtain = 7,
    FrogDie = 8,
    FrogEat = 9,
    RescueFlight = 10,
    RescueObtain = 11,
    Straw = 12,
    BubbleLand = 13,
    Pang1 = 14,
    Pang2 = 15,
    PangChain1 = 16,
    PangChain2 = 17,
    PangChain3 = 18,
    Pop0 = 19,
    Pop1 = 20,
    Pop2 = 21,
    Pop3 = 22,
    Pop4 = 23,
    Pop5 = 24,
    Pop6 = 25,
    Pop7 = 26,
    Pop8 = 27,
    Pop9 = 28,
    Pop10 = 29,
    AirBubblePop = 30,
    PotBounce = 31,
    WallBounce = 32,
    PotClose = 33,
    PotOpen = 34,
    PotScore = 35,
    CannonShoot = 36,
    CannonSwap = 37,
    SpiderHide = 38,
    FeverStart = 39,
    SuperFeverStart = 40,
    Thunder = 41,
    BonusTime = 42,
    RainbowBoom = 43,
    RainbowSet = 44,
    RainbowShoot = 45,
    RocketBoom = 46,
    RocketSet = 47,
    RocketShoot = 48,
    Paint = 49,
    DialogOpen = 50,
    ScoreRoll = 51,
    WinFireworks = 52,
    WinStar = 53,
    WinBubbleRoll = 54,
    LoseJingle = 55,
    WheelUnlock = 56,
    WheelTick = 57,
    WheelStop = 58,
    BombBlast = 59,
    LightningFlash = 60,
    Coins = 61,
    ComboAlmost = 62,
    ClockAppear = 63,
    StarLand = 64,
    StarIntoBox = 65,
    StarFly = 66,
    StarAppear = 67,
    BuyFiveBubbles = 68,
    CalendarMove = 69,
    CalendarDogIn = 70,
    CalendarGiftBurst = 71,
    CalendarCollect = 72,
    Notice = 73,
    LevelReward = 74,
    Welcome = 75,
    TaskGet = 76,
    CropOpen = 77,
    Upgrade = 78,
    Click = 79,
    Popup = 80,
    FailedPopup = 81,
    SuccessPopup = 82,
    PopupStar1 = 83,
    PopupStar2 = 84,
    PopupStar3 = 85,
    Lose = 86,
    SlideStart = 87,
    SlideSuccess = 88,
    Drop = 89,
    EggGet = 90,
    Star1 = 91,
    Star2 = 92,
    Star3 = 93,
    GetStar = 94,
    Purchase = 95,
    Collect = 96,
    CollectSuccess = 97,
    Countdown = 98,
};

enum class MusicKind { Home = 0, Level = 1, FoxLevel = 2 };

// The effect `steps` further on in a numbered series.
constexpr SoundEffect operator+(SoundEffect first, int steps) {
    return static_cast<SoundEffect>(static_cast<int>(first) + steps);
}

// An effect or a kind of music that does not exist plays nothing.
class SoundManager : public cc::SingletonT<SoundManager> {
public:
    using SoundEffect = ::SoundEffect;
    using MusicKind = ::MusicKind;

    engine::audio::Id playSound(SoundEffect effect);
    engine::audio::Id playSound(std::string_view path, bool loop = false);
    engine::audio::Id playLoopSound(SoundEffect effect, bool loop = true);
    void stopLoopSound(SoundEffect effect);

    // Looped, and always from its beginning.
    void playMusic(MusicKind kind);
    void setMusicPause();
    void setMusicResume();

    void setMusicCanPlay(bool on);
    void setSoundCanPlay(bool on);
};

// Empty for a value that is out of range.
std::string_view fileOf(SoundEffect effect);
std::string_view fileOf(MusicKind kind);

inline void playSound(SoundEffect effect) {
    SoundManager::getInstance().playSound(effect);
}
