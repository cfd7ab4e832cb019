// pipwick-drive: plays the game from a script.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>

#include "host/launch/Launch.h"
#include "tools/drive/Script.h"
#include "tools/drive/TemporaryDirectory.h"

namespace fs = std::filesystem;

namespace {

// Builds the help's footer from the same table of commands that drive::commands() gives, so a
// command added there shows up here. Name and usage are padded together to 32 columns to line up
// the summaries.
std::string commandList() {
    std::string list =
        "One command a line; # starts a comment. X and Y are design points. A PATH is class or node names joined by "
        "/,\n"
        "each searched depth-first among the visible nodes below the one before, front-most first.\n";
    for (const drive::Command& command : drive::commands()) {
        list += fmt::format("\n  {:<32}{}", fmt::format("{} {}", command.name, command.usage), command.summary);
    }
    return list;
}

// False when launch::prepare() yields nothing, which main() turns into a failing exit status; an
// unreadable script throws instead.
bool play(launch::Options launchOptions, drive::Options options, const std::string& scriptName) {
    std::ifstream file;
    if (scriptName != "-") {
        file.open(scriptName);
        // Opening a directory for reading can succeed on Linux, so the stream's state alone would
        // not catch one.
        if (!file || fs::is_directory(scriptName)) throw drive::Failure("cannot read {}", scriptName);
    }

    // Declared before the driver, and so destroyed after it: the folder is still there while the
    // driver shuts down. It stays empty when the user named a data directory, which is then left
    // alone.
    std::optional<drive::TemporaryDirectory> scratch;
    if (launchOptions.dataDirectory.empty()) launchOptions.dataDirectory = scratch.emplace().path();
    const auto setting = launch::prepare(launchOptions);
    if (!setting) return false;

    options.screen = launchOptions.screen;
    options.hostConfig = setting->hostConfig;
    drive::Driver driver(std::move(options));
    // The file is closed here only if the script was "-", as a failed opening has thrown by now.
    drive::runScript(driver, file.is_open() ? file : std::cin);
    return true;
}

}  // namespace

// The try block spans the whole function, so a failure anywhere in it, set-up included, ends as
// one line on standard error and a failing status.
int main(int argc, char** argv) try {
    launch::Options launchOptions;
    drive::Options options;
    std::string script;

    CLI::App cli("Plays Pipwick from a script: off-screen, on a simulated clock.", "pipwick-drive");
    launch::addOptions(cli, launchOptions);
    // The default shown in the help is read from the field at this point, so the field must hold
    // it already.
    cli.add_option("--seed", options.seed, "The same seed gives the same run")->capture_default_str();
    cli.add_option("--now", options.now, "The local time to start at")->capture_default_str();
    cli.add_flag("--draw", options.drawEveryFrame, "Draw every frame, and not only for pictures");
    cli.add_option("--slow-frames", options.slowFrameMs,
                   "Log each frame that takes this many milliseconds or more, with its scene, update and draw times");
    cli.add_flag("--report-saves", options.reportSaves,
                 "Print {\"save\", \"digest\"} as a save is loaded, about to be written (writing) and whole (written)");
    cli.add_option("SCRIPT", script, "A file, or - for standard input")->required();
    cli.footer(commandList());
    // Returns from main() by itself after printing help or a parse error, so nothing below runs
    // then.
    CLI11_PARSE(cli, argc, argv);

    return play(launchOptions, options, script) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
