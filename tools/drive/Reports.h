// What the driver prints: JSON, one object a line.
#pragma once

#include <variant>

#include "tools/drive/Driver.h"

namespace drive {

using Scalar = std::variant<bool, int, double, std::string>;

struct Member {
    std::string_view name;
    std::variant<Scalar, std::vector<Scalar>> value;
};

void printObject(std::ostream& out, std::initializer_list<Member> members);

void printTree(Driver& driver);
// These two are about the time since they were last printed.
void printCalls(Driver& driver);
void printStats(Driver& driver);

}  // namespace drive
