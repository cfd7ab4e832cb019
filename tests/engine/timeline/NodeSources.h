// Node files for tests, made by the real compiler.
#pragma once

#include "tests/support/Support.h"
#include "tools/content/nodes/Compiler.h"

namespace test {

// Makes the source's files resources.
inline void writeNodeFiles(std::string source, const content::nodes::Module* kit = nullptr) {
    content::nodes::compile({"test.nodes", std::move(source)}, kit, writeResource);
}

}  // namespace test
