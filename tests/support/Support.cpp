/*
 * Holds the main function of the tests, which makes a temporary folder for resources and data,
 * sends the engine's log into two lists and registers a listener around each test. The listener
 * empties the data folder beforehand and afterwards fails the test for content errors still in
 * their list, so a test must take those it expects before it ends.
 */
#include "tests/support/Support.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <mutex>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;
using namespace engine;

namespace test {
namespace {

fs::path scratch;
std::mutex logMutex;
std::vector<std::string> contentErrors;
std::vector<std::string> otherLines;

void record(log::Level level, std::string_view line) {
    const std::lock_guard lock(logMutex);
    (level == log::Level::ContentError ? contentErrors : otherLines).emplace_back(line);
}

class EachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        fs::remove_all(scratch / "data");
        files::setWritablePath(scratch / "data");
        // Drops ordinary lines logged between tests. Content errors from that time stay and count
        // against the test now starting.
        takeLog();
    }

    void OnTestEnd(const testing::TestInfo& test) override {
        // Must come before the check for failure, so that a leftover content error also gets the
        // log printed.
        for (const std::string& error : takeContentErrors()) ADD_FAILURE() << "content error: " << error;
        if (!test.result()->Failed()) return;
        for (const std::string& line : takeLog()) fmt::print("log: {}\n", line);
    }
};

}  // namespace

fs::path resourceRoot() {
    return PIPWICK_RESOURCES;
}

fs::path writeResource(std::string_view name, std::string_view bytes) {
    const fs::path file = scratch / "resources" / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::vector<std::string> takeContentErrors() {
    const std::lock_guard lock(logMutex);
    return std::exchange(contentErrors, {});
}

std::vector<std::string> takeLog() {
    const std::lock_guard lock(logMutex);
    return std::exchange(otherLines, {});
}

}  // namespace test

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    std::string pattern = fs::temp_directory_path() / "pipwick-test-XXXXXX";
    if (!mkdtemp(pattern.data())) return EXIT_FAILURE;
    test::scratch = pattern;

    // A test's own files come first, so that it can stand a damaged file in for a shipped one.
    files::setResourceRoot(test::scratch / "resources");
    files::addSearchPath("res");
    files::addSearchPath(PIPWICK_RESOURCES);
    files::addSearchPath(PIPWICK_RESOURCES "/res");
    log::setSink(test::record);
    // GoogleTest owns the listener from here on.
    testing::UnitTest::GetInstance()->listeners().Append(new test::EachTest);

    const int status = RUN_ALL_TESTS();
    // Detached before the static lists are destroyed, since a line logged after that would be
    // written into them.
    log::setSink({});
    fs::remove_all(test::scratch);
    return status;
}
