#include "dialogs/LayerRate.h"
#include "tests/play/dialogs/DialogTest.h"

using namespace test;

namespace {

using Rate = DialogTest;

// Rating keeps the dialog open and may be asked again; either other way out closes it and writes nothing.
TEST_F(Rate, OnlyTheRateButtonRatesAndItAloneKeepsTheDialog) {
    struct Case {
        std::string_view name;
        std::function<void(LayerRate&)> act;
        bool rated, stays;
    };
    const Case kCases[] = {
        {"close", [](LayerRate& dialog) { dialog.menuItemsCallback(LayerRate::CloseButton); }, false, false},
        {"later", [](LayerRate& dialog) { dialog.menuItemsCallback(LayerRate::LaterButton); }, false, false},
        {"exit", [](LayerRate& dialog) { dialog.uiExitAction(); }, false, false},
        {"rate",
         [](LayerRate& dialog) {
             dialog.menuItemsCallback(LayerRate::RateButton);
             dialog.menuItemsCallback(LayerRate::RateButton);
         },
         true, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        uiData::firstRate = false;
        uiRms::writeRMS();
        const int rates = host.count("rate");
        c.act(open<LayerRate>());
        runFrames(5);
        EXPECT_EQ(isShown("LayerRate"), c.stays);
        EXPECT_EQ(host.count("rate") - rates, c.rated ? 2 : 0);
        uiData::firstRate = false;
        uiRms::readRMS();
        EXPECT_EQ(uiData::firstRate, c.rated);
        startScene();
    }
}

}  // namespace
