// A player with no coins and no items, for the dialogs that hand out gifts and let them fly to the counters.
#pragma once

#include "shell/player/uiData.h"
#include "tests/play/dialogs/DialogTest.h"

namespace test {

// Long enough for every gift's flight to land.
inline constexpr int kFlightFrames = 200;

class Gifts : public DialogTest {
protected:
    Gifts() {
        uiData::curCoin = 0;
        uiData::skillsNum.fill(0);
    }
};

}  // namespace test
