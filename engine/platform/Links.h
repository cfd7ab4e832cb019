// Opens pages in the system's browser.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// `link` is a web address, or the name of a page among the resources. A failure is logged.
void openLink(std::string_view link);

// For tests and tools: `opener` gets the address, or the page's full path, in place of the browser. An empty one
// undoes that.
void setLinkOpener(std::function<void(const std::string& address)> opener);

}  // namespace engine
