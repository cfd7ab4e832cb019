// The map's dialogs ask what they ask of the map through the answers that they were given as they opened.
#include <fmt/format.h>

#include "map/LayerMapBuyPower.h"
#include "map/events/FestivalDialogs.h"
#include "map/house/LayerBirdHouse.h"
#include "shell/player/Goods.h"
#include "shell/player/uiData.h"
#include "tests/play/dialogs/DialogTest.h"

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Notes every question, and answers none.
class Answers : public MapActions {
public:
    // In the order in which they were asked, which the tests compare as well.
    std::vector<std::string> asked;

    void openCursorLevel() override { asked.emplace_back("cursor level"); }
    void openLevelRequest(int level) override { asked.push_back(fmt::format("level {}", level)); }
    void openShop() override { asked.emplace_back("shop"); }
    void openFestival() override { asked.emplace_back("festival"); }
    void showHouseBird() override { asked.emplace_back("house bird"); }
    void leaveFestival() override { asked.emplace_back("leave festival"); }
};

class MapAnswers : public DialogTest {
protected:
    template <class Dialog, class... Args>
    void open(Args... args) {
        // A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_TRUE(openDialog<Dialog>(scene(), answers, args...));
        runFrames(40);
    }

    Answers answers;
};

// The suits' dialog is opened from within the bird house and not by open(), so its questions
// arrive here only if the bird house hands on the answers that it was given.
TEST_F(MapAnswers, TheBirdHouseAndItsSuitsAskTheMapThatTheyWereGiven) {
    uiData::isShowHouse = 1;  // No news to read first.
    open<LayerBirdHouse>();
    tap("LayerBirdHouse/Node_UI_Top/Button_1");
    tap("LayerBirdHouse/Node_UI_Top/Button_2");
    tap("LayerBirdHouse/Node_UI_Top/Button_3");
    // The suits' dialog needs these frames to open before it can be tapped.
    runFrames(40);
    tap("LayerBirdDress/Button_1");
    tap("LayerBirdDress/Button_0");
    runFrames(40);
    tap("LayerBirdHouse/Node_UI_Top/Button_0");
    EXPECT_THAT(answers.asked,
                ElementsAre("shop", fmt::format("level {}", uiData::getLastPlayableMapID()), "shop", "house bird"));
}

TEST_F(MapAnswers, EachDialogAsksItsOwnQuestion) {
    struct Case {
        // A function, so that each dialog opens in its own turn and not while the table is built.
        std::function<void()> open;
        std::string_view button, question;
    };
    const Case cases[] = {
        {[this] { open<LayerFestivalWelcom>(); }, "LayerFestivalWelcom/Button_1", "festival"},
        {[this] { open<LayerExitDayEnd>(); }, "LayerExitDayEnd/Button_0", "leave festival"},
        {[this] {
             // Without coins the buy button cannot sell, so it leads to the shop.
             uiData::curCoin = 0;
             open<LayerMapBuyPower>(PowerUpId::ThreeBombs);
         },
         "LayerMapBuyPower/Button_1", "shop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Cleared before the dialog opens, so the match also fails if a dialog asks a second
        // question or asks one on opening.
        answers.asked.clear();
        c.open();
        tap(c.button);
        runFrames(40);
        EXPECT_THAT(answers.asked, ElementsAre(c.question));
    }
}

// Shown where there is no map, the same taps ask nothing, and the dialogs close as they would.
TEST_F(MapAnswers, WithoutAMapTheyAskNothing) {
    // Called directly because open() would pass the answers along.
    openDialog<LayerFestivalWelcom>(scene());
    runFrames(40);
    tap("LayerFestivalWelcom/Button_1");
    runFrames(40);
    EXPECT_FALSE(isShown("LayerFestivalWelcom"));
    // These answers were never handed over, so a question found here would have come by some
    // shared way round the dialog.
    EXPECT_THAT(answers.asked, IsEmpty());
}

}  // namespace
