// The five requests of the leaderboard protocol (docs/online.md): checks a query, applies it and words the reply.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace leaderboard {

class Store;

// Decoded parameters, by name.
using Query = std::multimap<std::string, std::string>;

struct Reply {
    int httpStatus = 0;
    std::string json;
};

Reply answer(Store& store, std::string_view method, std::string_view path, const Query& query);

// Whether the request at `path` may change the boards; the others only read.
bool changesBoards(std::string_view path);

// The parameters of a query string, percent-decoded, with "+" for a space.
Query parseQuery(std::string_view text);

}  // namespace leaderboard
