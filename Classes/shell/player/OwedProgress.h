// Lasting progress that the player has won while the screen has still to show it: the map, after a level, opens the
// next one only when its cursor gets there. A save writes the owed values in place of the live ones, which the
// animation still reads and sets itself on the way, and puts the live ones back; like coins in the air, nothing is
// lost to a save or a kill before the animation ends. What is still owed when this object ends is set then.
#pragma once

#include <functional>
#include <initializer_list>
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
    // The same for each cell, with the value that `change` gives it. The change is made and undone at once, so the
    // cells keep their values; it must touch no others. For a count that the animation takes on later.
    void oweChange(std::initializer_list<std::reference_wrapper<int>> cells, const std::function<void()>& change);
    // The animation has set the cell, or has moved on from the owed value: a save writes the live one again.
    void settle(const int& cell);
    // Sets every owed value, and owes nothing until the next owe().
    void pay();

    // Runs `write` with every value owed in place.
    static void withOwedValues(const std::function<void()>& write);

private:
    std::vector<std::pair<int*, int>> cells_;
};
