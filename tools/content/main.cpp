// pipwick-content: makes the game's resources from their sources.
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "tools/content/Builder.h"
#include "tools/content/Planners.h"

namespace {

namespace fs = std::filesystem;

// A terminal gets one line that is rewritten; a log gets a line for each tenth of the way.
void showProgress(size_t done, size_t total, const std::string& job) {
    if (isatty(STDOUT_FILENO)) {
        fmt::print("\r\033[KContent [{}/{}] {}{}", done, total, job, done == total ? "\n" : "");
    } else if (done * 10 / total != (done - 1) * 10 / total) {
        fmt::print("Content [{}/{}] {}\n", done, total, job);
    }
    std::fflush(stdout);
}

bool buildAll(const fs::path& sources, const fs::path& output) {
    const content::BuildResult result =
        content::build(content::planAll(sources), {output, content::hashFile("/proc/self/exe"), showProgress});
    for (const std::string& error : result.errors) fmt::print(stderr, "{}\n", error);
    return result.errors.empty();
}

}  // namespace

int main(int argc, char** argv) {
    fs::path sources = PIPWICK_CONTENT;
    fs::path output = PIPWICK_RESOURCES;
    CLI::App app("Makes Pipwick's resources from their sources.");
    app.add_option("--sources", sources, "The content folder")->check(CLI::ExistingDirectory);
    app.add_option("--output", output, "The resources folder");
    CLI11_PARSE(app, argc, argv);

    try {
        return buildAll(sources, output) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
