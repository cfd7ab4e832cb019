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

}  // namespace leaderboard
