/*
 * Opens the news dialog and taps its button twice: the closing callback must run once and the host
 * must log a single event.
 */
#include "map/house/LayerBirdNews.h"
#include "tests/play/dialogs/DialogTest.h"

using namespace test;

namespace {

using News = DialogTest;

TEST_F(News, TheBirdHouseHearsOnceThatItsNewsWasRead) {
    int closings = 0;
    open<LayerBirdNews>().setEndAniCallFunc([&] { ++closings; });
    tap("Button_0");
    tap("Button_0");
    runFrames(30);
    EXPECT_EQ(closings, 1);
    EXPECT_THAT(host.events(), testing::ElementsAre("Broom_use default,default"));
}

}  // namespace
