// The "{...}" holes in a picture source: a variable's text, or arithmetic on numeric variables.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace content::pictures {

using Variables = std::map<std::string, std::string, std::less<>>;

// Fills every hole in `text`. Throws std::invalid_argument, saying what is wrong, for one that cannot be filled.
std::string substitute(std::string_view text, const Variables& variables);

}  // namespace content::pictures
