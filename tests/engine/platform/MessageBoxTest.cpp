/*
 * Checks that a message box reaches the shower that is set, and that the log gets the message with
 * or without one.
 */
#include "engine/platform/MessageBox.h"

#include <gmock/gmock.h>

#include "tests/support/Support.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(MessageBox, GoesToItsShowerOrWithoutAWindowOnlyToTheLog) {
    std::vector<std::string> shown;
    setMessageBoxShower(
        [&](const std::string& text, const std::string& title) { shown.push_back(title + "|" + text); });
    showMessageBox("Spine:2:peek", "Error Animation trackIndex!");
    EXPECT_THAT(shown, ElementsAre("Error Animation trackIndex!|Spine:2:peek"));

    setMessageBoxShower({});
    showMessageBox("nobody sees this", "No window");
    // The log holds both messages, so a shower adds to logging and does not replace it.
    EXPECT_THAT(test::takeLog(), ElementsAre(HasSubstr("Spine:2:peek"), HasSubstr("No window: nobody sees this")));
    EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
