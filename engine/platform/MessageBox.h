// Tells the player of an error in the system's own box.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Logs the message as an error and, over a window that is shown, opens the system's box, which waits until it is
// dismissed. Without such a window, as off-screen, the log is all.
void showMessageBox(std::string_view text, std::string_view title);

// For tests and tools: `shower` gets the text and the title in place of the system's box. An empty one undoes that.
void setMessageBoxShower(std::function<void(const std::string& text, const std::string& title)> shower);

}  // namespace engine
