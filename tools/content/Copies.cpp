#include "tools/content/Copies.h"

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
    return {copyJob(PIPWICK_FONT_MAIN, "fonts/main.ttf"), copyJob(PIPWICK_FONT_FALLBACK, "fonts/fallback.ttf"),
            copyJob(PIPWICK_FONT_CJK, "fonts/fallback-cjk.ttf")};
}

}  // namespace content
