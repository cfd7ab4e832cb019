// Where the running level's turns stand. The board writes it; the play screen reads it, and has the board change it.
#pragma once

enum class TurnState {
    None,
    Start,     // The board scrolls in and the power-ups fire.
    Ready,     // The player may shoot.
    Shooting,  // A shot is in flight.
    Settling,  // Pops, falls and special bubbles play out.
    Won,
};

struct GameState {
    GameState() = delete;

    static inline TurnState _state = TurnState::None;
    static inline bool _isPaused = false;
    static inline bool _isEnded = false;  // Only by a win.
    static inline bool _isBonusTime = false;
};
