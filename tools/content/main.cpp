// pipwick-content: makes the game's resources from their sources.
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "tools/content/Builder.h"
#include "tools/content/Planners.h"
#include "tools/content/Sources.h"
#include "tools/content/pictures/Pictures.h"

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

int main(int argc, char** argv) try {
    fs::path sources = PIPWICK_CONTENT;
    fs::path output = PIPWICK_RESOURCES;
    std::vector<fs::path> preview;
    float zoom = 1;
    CLI::App app("Makes Pipwick's resources from their sources.");
    app.add_option("--sources", sources, "The content folder")->check(CLI::ExistingDirectory);
    app.add_option("--output", output, "The resources folder");
    app.add_option("--preview", preview, "Only draw a contact sheet of one picture source")
        ->expected(2)
        ->option_text("FILE.svg OUT.png");
    app.add_option("--zoom", zoom, "The contact sheet's pixels per point")->check(CLI::Range(0.1, 8.0));
    CLI11_PARSE(app, argc, argv);

    if (preview.empty()) return buildAll(sources, output) ? EXIT_SUCCESS : EXIT_FAILURE;
    content::writeFile(preview[1], content::previewPictures(sources, preview[0], zoom));
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}

// Read by the leak sanitizer. The font library keeps its configuration in a form that looks like a leak.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier): the sanitizer's name
    return "leak:libfontconfig";
}
