// Coins that the player has earned, on their way to the counter. They are the player's from the start: a save counts
// them in, and so do the daily tasks. Only the balance on screen waits, until pay() or this object's end, whichever
// comes first. So a flying coin holds one of these, and a flight that is cut short loses nothing.
#pragma once

class OwedCoins {
public:
    explicit OwedCoins(int amount);
    ~OwedCoins() { pay(); }
    OwedCoins(const OwedCoins&) = delete;
    OwedCoins& operator=(const OwedCoins&) = delete;

    // Does nothing the second time.
    void pay();

    // All that is still unpaid.
    static int total() { return total_; }

private:
    static inline int total_ = 0;
    int amount_;
};
