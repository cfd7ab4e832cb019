// What a map's dialogs may ask of the map under them. A dialog is given the map's answers as it opens (openDialog),
// and hands them on to the dialogs that it opens over the map. The world map answers all of it, the festival and
// challenge maps what is theirs to their own dialogs, and the rest is answered by doing nothing, as it is for a dialog
// that shows where there is no map.
#pragma once

namespace engine {
class Node;
}

class MapActions {
public:
    // The one that answers nothing.
    static MapActions& none();

    MapActions() = default;
    MapActions(const MapActions&) = delete;
    MapActions& operator=(const MapActions&) = delete;
    virtual ~MapActions() = default;

    // --- For the gifts that a dialog grants.

    // The counter that the coins fly to; null where there is none.
    virtual engine::Node* coinCounter() { return nullptr; }
    // Flies the add-time item to where it lands on the map. False where it has no place there.
    virtual bool landAddTime() { return false; }

    // --- Dialogs that the map opens for its dialogs.

    // The pre-level dialog before the cursor's level.
    virtual void openCursorLevel() {}
    // The pre-level dialog before `level`.
    virtual void openLevelRequest(int /*level*/) {}
    virtual void openShop() {}
    // The festival map, at the furthest level reached.
    virtual void openFestival() {}
    // The invitation to the festival, if that is due.
    virtual void inviteToFestival() {}

    // --- What the map shows.

    // The chosen bird on the bird house's button.
    virtual void showHouseBird() {}
    // The festival's button flies back into place, as the player leaves the festival.
    virtual void festivalButtonBack() {}
    // The festival is over.
    virtual void hideFestivalButton() {}
    // Off the festival map, back to the world map.
    virtual void leaveFestival() {}
};
