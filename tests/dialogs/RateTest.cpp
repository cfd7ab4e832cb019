/*
 * Runs each way of answering the rate dialog through one table and checks three results: whether
 * the dialog stays, how often the host was asked to rate, and whether firstRate reached the save.
 * Every case starts from a save with the flag cleared and ends with a fresh scene, so no case sees
 * what another left.
 */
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
    // As the button's lift hands it on.
    const auto lift = [](LayerRate& dialog, LayerRate::ButtonId button) {
        dialog.menuItemsCallback(drive::findNode(fmt::format("LayerRate/Button_{}", static_cast<int>(button))),
                                 engine::TouchEvent::Ended);
    };
    const Case kCases[] = {
        {"close", [&](LayerRate& dialog) { lift(dialog, LayerRate::CloseButton); }, false, false},
        {"later", [&](LayerRate& dialog) { lift(dialog, LayerRate::LaterButton); }, false, false},
        {"exit", [](LayerRate& dialog) { dialog.uiExitAction(); }, false, false},
        {"rate",
         [&](LayerRate& dialog) {
             lift(dialog, LayerRate::RateButton);
             lift(dialog, LayerRate::RateButton);
         },
         true, true},
        {"touch that is no lift",
         [](LayerRate& dialog) {
             dialog.menuItemsCallback(drive::findNode("LayerRate/Button_0"), engine::TouchEvent::Began);
         },
         false, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        uiData::firstRate = false;
        uiRms::writeRMS();
        // The host's count runs on across the cases, so each one compares with its own start.
        const int rates = host.count("rate");
        c.act(open<LayerRate>());
        runFrames(5);
        EXPECT_EQ(isShown("LayerRate"), c.stays);
        // The rate case lifts the button twice, and both must reach the host.
        EXPECT_EQ(host.count("rate") - rates, c.rated ? 2 : 0);
        // Cleared in memory first, so that a true value after the read can have come from the save
        // alone.
        uiData::firstRate = false;
        uiRms::readRMS();
        EXPECT_EQ(uiData::firstRate, c.rated);
        startScene();
    }
}

}  // namespace
