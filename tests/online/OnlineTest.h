// A player named Pip, who opens the real dialogs and waits for real replies.
#pragma once

#include "online/Boards.h"
#include "tests/play/dialogs/DialogTest.h"
#include "tests/support/Await.h"

namespace test {

class OnlineTest : public DialogTest {
protected:
    OnlineTest() {
        uiData::playerID = 1;
        uiData::PlayerName = "Pip";
    }

    // Until every reply has arrived and is on the screen.
    static void settle() {
        runPostedUntil([] { return engine::http::pendingCount() == 0; });
        runFrames(40);
    }

    static void fetchAll() {
        Boards::fetchAll();
        settle();
    }

    // Nothing listens there.
    static void goOffline() { zel::LeaderBoard::setURL("http://127.0.0.1:1"); }
};

}  // namespace test
