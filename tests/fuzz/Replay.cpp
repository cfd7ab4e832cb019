// Runs a harness once on every file that it is given, and on every file of the folders that it is given, as the
// ordinary build's short form of fuzzing. A fault aborts the run, under the sanitizers with a report of where it lies.
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "tests/fuzz/Fuzz.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!fs::is_directory(argv[i])) inputs.emplace_back(argv[i]);
        if (fs::is_directory(argv[i])) {
            for (const auto& entry : fs::recursive_directory_iterator(argv[i])) {
                if (entry.is_regular_file()) inputs.push_back(entry.path());
            }
        }
    }
    if (inputs.empty()) {
        fmt::print(stderr, "no inputs to replay\n");
        return 1;
    }
    std::ranges::sort(inputs);
    for (const fs::path& input : inputs) {
        fmt::print("{}\n", input.filename().string());
        std::ifstream stream(input, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    return 0;
}
