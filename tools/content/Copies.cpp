#include "tools/content/Copies.h"

#include <ranges>

#include "tools/content/Sources.h"

namespace content {
namespace {

namespace fs = std::filesystem;

Job copyJob(const fs::path& file, const std::string& name) {
    return {"copy " + name, {file}, [=](const Emit& emit) { emit(name, readFile(file)); }};
}

}  // namespace

std::vector<Job> planFiles(const fs::path& root) {
    const fs::path folder = root / "files";
    std::vector<Job> jobs;
    for (const fs::path& file : listFiles(folder)) jobs.push_back(copyJob(file, file.lexically_relative(folder)));
    return jobs;
}

std::vector<Job> planFonts(const fs::path&) {
    std::vector<Job> jobs;
    std::string list;
    // "name=file|name=file...", in the order in which the fonts are tried.
    for (const auto part : std::string_view(PIPWICK_FONTS) | std::views::split('|')) {
        const std::string_view font(part.begin(), part.end());
        const size_t equals = font.find('=');
        const std::string name(font.substr(0, equals));
        jobs.push_back(copyJob(font.substr(equals + 1), name));
        list += name + '\n';
    }
    jobs.push_back({"list of fonts", {}, [list](const Emit& emit) { emit("fonts.txt", list); }});
    return jobs;
}

}  // namespace content
