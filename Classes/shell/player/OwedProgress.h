// Lasting progress that the player has won while the screen has still to show it: the map, after a level, opens the
// next one only when its cursor gets there. A save writes the owed values in place of the live ones, which the
// animation still reads and sets itself on the way, and puts the live ones back; like coins in the air, nothing is
// lost to a save or a kill before the animation ends. What is still owed when this object ends is set then.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

class OwedProgress {
public:
    OwedProgress();
    ~OwedProgress();
    OwedProgress(const OwedProgress&) = delete;
    OwedProgress& operator=(const OwedProgress&) = delete;

    // From now on a save writes `value` into the cell, until settle() or pay(). The cell must outlive this object.
    void owe(int& cell, int value);
    // From now on a save makes `change` before it writes, and undoes it after, until settle() of one of the cells or
    // pay(): for something that is added to whatever the player has by then. It must touch no state but the cells.
    void oweChange(std::initializer_list<std::span<int>> cells, std::function<void()> change);
    // The animation has set the cell, or has moved on from the owed value: a save writes the live one again.
    void settle(const int& cell);
    // Sets every owed value and makes every change, and owes nothing until the next owe().
    void pay();
    // Owes nothing any more: it has been paid some other way.
    void cancel();

    // Runs `write` with every value owed in place.
    static void withOwedValues(const std::function<void()>& write);

private:
    struct Change {
        std::vector<std::span<int>> cells;
        std::function<void()> make;
    };

    std::vector<std::pair<int*, int>> cells_;
    std::vector<Change> changes_;
};
