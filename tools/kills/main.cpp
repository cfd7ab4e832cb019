// pipwick-kills: kills the game again and again while it plays and saves, and checks that each start loads a save that
// the game had written whole, and the newest such: nothing is lost and nothing is half there.
//
// It plays the driver on one data directory. The driver reports each save as it loads it, before it writes it and once
// it is whole, so after a kill the next start must load the last whole save, or the one that was being written.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

extern char** environ;

namespace {

// A life plays on through levels, dialogs and trips to the background, which all save, with runs of saves in between
// so that many kills land inside one. Some saves change the second file too.
constexpr std::string_view kSaves = "save\nsave\nsave\nsave\nsave\nsave\nsave\nsave\n";
constexpr int kPlayRounds = 200;
constexpr int kMaxStars = 3;
constexpr int kMostCoins = 99999;
// A start takes a few milliseconds, and a level some tens.
constexpr milliseconds kLongestLife{400};
constexpr int kMostSavesBeforeAKill = 60;
constexpr int kMostSavesOfBothBeforeAKill = 5;
// How long after a save has begun it may be killed; a save takes about a millisecond.
constexpr std::chrono::microseconds kMostLateness{1500};
// Only loads.
constexpr std::string_view kLoad = "frames 1\n";
// Bytes of the driver's output read at once.
constexpr size_t kReadSize = 4096;

// As the driver gives it, for the pair of files; an absent file is "-".
using Digest = std::string;
const Digest kNoSave = "-:-";

enum class Moment { AtRandom, AtASave, AtASaveOfBothFiles, Never };

struct Options {
    int kills = 1000;
    uint32_t seed = 1;
    fs::path dataDirectory;
    fs::path driver;
};

struct Run {
    std::vector<std::pair<std::string, Digest>> reports;  // {"loaded" | "writing" | "written", digest}, in order
    bool killed = false;
    int status = 0;
};

// One start of the driver while it runs: when it is to die, and what it has reported so far.
struct Life {
    pid_t child = 0;
    int output = -1;  // the read end of the pipe from the driver's standard output
    Moment moment = Moment::Never;
    int savesToLet = 0;          // of the saves that count, how many may begin before the one it dies in
    Clock::time_point deadline;  // when it dies, if at random
    std::string pending;         // output short of a whole line
    std::string secondFile;      // of the last save that was whole
    int writes = 0;              // saves begun that count
    Run run;
};

// The saves that a start's reports have shown so far.
struct Saves {
    std::optional<Digest> whole;         // the last one loaded or written whole
    std::optional<Digest> beingWritten;  // begun and not yet whole
};

// The value of "name":"..." in a line of the driver's.
std::optional<std::string> member(std::string_view line, std::string_view name) {
    const std::string key = fmt::format("\"{}\":\"", name);
    const size_t start = line.find(key);
    if (start == std::string_view::npos) return std::nullopt;
    const size_t end = line.find('"', start + key.size());
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(line.substr(start + key.size(), end - start - key.size()));
}

class Harness {
public:
    explicit Harness(Options options) : options_(std::move(options)), random_(options_.seed) {
        std::error_code ignored;
        if (fs::is_empty(options_.dataDirectory, ignored)) mayLoad_ = {kNoSave};
        std::ofstream(beside(".load")) << kLoad;
    }
    ~Harness() {
        std::error_code ignored;
        for (const char* suffix : {".drive", ".load", ".log"}) fs::remove(beside(suffix), ignored);
    }

    // False, with the reason printed, at the first start that loads what it should not.
    bool run() {
        int inSave = 0;
        int halfWritten = 0;
        for (int kill = 0; kill < options_.kills; ++kill) {
            const Run run = play(true);
            if (!check(run, kill)) return false;
            if (!run.reports.empty() && run.reports.back().first == "writing") ++inSave;
            halfWritten += leftUnfinishedFiles();
        }
        const Run last = play(false);
        if (!check(last, options_.kills)) return false;
        fmt::print(
            "{{\"kills\":{},\"killedWhileWriting\":{},\"leftUnfinishedFiles\":{},\"savesWritten\":{},"
            "\"savesOfBothFiles\":{},\"loadsChecked\":{}}}\n",
            options_.kills, inSave, halfWritten, written_, writtenBoth_, loadsChecked_);
        return true;
    }

private:
    void writePlay() {
        std::uniform_int_distribution<int> stars(0, kMaxStars);
        std::uniform_int_distribution<int> coins(0, kMostCoins);
        std::ofstream script(beside(".drive"));
        for (int round = 0; round < kPlayRounds; ++round) {
            script << fmt::format("journey 1\n{}set mapStar3000 {}\nset curCoin {}\n{}background 120\n", kSaves,
                                  stars(random_), coins(random_), kSaves);
        }
    }

    // One life of the game: killed at a random moment, or at once when it begins one of its next saves.
    // Its steps, and those of check(), are functions of their own: a loop that carries optionals through them all is
    // more than clang-tidy's check of optional access gets through in reasonable time.
    Run play(bool kill) {
        if (kill) writePlay();
        Life life = begin(kill);
        while (readSome(life)) {
        }
        close(life.output);
        waitpid(life.child, &life.run.status, 0);
        life.run.killed = life.run.killed && WIFSIGNALED(life.run.status) && WTERMSIG(life.run.status) == SIGKILL;
        return life.run;
    }

    // Starts the driver on the script of a life that is to be killed, or on a load that is not, and draws when it dies.
    Life begin(bool kill) {
        int output[2];
        if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const fs::path log = beside(".log");
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

        const std::string seed = std::to_string(random_());
        std::vector<std::string> words = {options_.driver,
                                          "--report-saves",
                                          "--data-dir",
                                          options_.dataDirectory,
                                          "--seed",
                                          seed,
                                          beside(kill ? ".drive" : ".load")};
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        Life life;
        const int spawned = posix_spawn(&life.child, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        life.output = output[0];
        if (spawned != 0) {
            close(life.output);
            throw std::runtime_error(fmt::format("cannot start {}", options_.driver.string()));
        }

        life.moment = kill ? static_cast<Moment>(std::uniform_int_distribution<int>(0, 2)(random_)) : Moment::Never;
        life.savesToLet = std::uniform_int_distribution<int>(
            0, life.moment == Moment::AtASave ? kMostSavesBeforeAKill : kMostSavesOfBothBeforeAKill)(random_);
        life.deadline =
            Clock::now() + milliseconds(std::uniform_int_distribution<int>(0, int(kLongestLife.count()))(random_));
        return life;
    }

    // Waits for the driver's output and takes in its whole lines, or kills it once a life killed at random is up.
    // False when the output has ended.
    bool readSome(Life& life) {
        int wait = -1;
        if (life.moment == Moment::AtRandom && !life.run.killed) {
            wait = static_cast<int>(
                std::max<int64_t>(0, std::chrono::duration_cast<milliseconds>(life.deadline - Clock::now()).count()));
        }
        pollfd readable{life.output, POLLIN, 0};
        if (poll(&readable, 1, wait) == 0 && !life.run.killed) {
            life.run.killed = ::kill(life.child, SIGKILL) == 0;
            return true;
        }
        char bytes[kReadSize];
        const ssize_t count = read(life.output, bytes, sizeof bytes);
        if (count <= 0) return count < 0 && errno == EINTR;
        life.pending.append(bytes, static_cast<size_t>(count));
        for (size_t end; (end = life.pending.find('\n')) != std::string::npos; life.pending.erase(0, end + 1)) {
            heard(life, std::string_view(life.pending.data(), end));
        }
        return true;
    }

    // A line of the driver's; when it reports that the save to die in has begun, the driver is killed a little later.
    void heard(Life& life, std::string_view line) {
        const auto event = member(line, "save");
        const auto digest = member(line, "digest");
        if (!event || !digest) return;
        const auto& [_, reported] = life.run.reports.emplace_back(*event, *digest);
        const std::string_view reportedSecondFile = std::string_view(reported).substr(reported.find(':'));
        if (*event != "writing") life.secondFile = std::string(reportedSecondFile);
        const bool atASave = life.moment == Moment::AtASave || life.moment == Moment::AtASaveOfBothFiles;
        const bool counts =
            *event == "writing" && (life.moment == Moment::AtASave || reportedSecondFile != life.secondFile);
        if (atASave && !life.run.killed && counts && life.writes++ == life.savesToLet) {
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, kMostLateness.count())(random_)));
            life.run.killed = ::kill(life.child, SIGKILL) == 0;
        }
    }

    // A file being written or waiting to be renamed.
    bool leftUnfinishedFiles() const {
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(options_.dataDirectory, ignored)) {
            const std::string name = entry.path().filename();
            if (name.ends_with(".tmp") || name.ends_with(".next") || name.ends_with(".next.sums")) return true;
        }
        return false;
    }

    // Whether the run loaded one of the saves that it may; then what the next may load.
    bool check(const Run& run, int kill) {
        if (!run.killed && !(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)) {
            std::ifstream log(beside(".log"));
            fmt::print(stderr, "Start {} ended by itself with status {}:\n{}\n", kill, run.status,
                       std::string(std::istreambuf_iterator<char>(log), {}));
            return false;
        }
        Saves saves;
        for (const auto& [event, digest] : run.reports) {
            if (!takeIn(saves, event, digest, kill)) return false;
        }
        expectAfter(saves);
        return true;
    }

    // One report of a start's, which must follow from those before it; false, with the reason printed, if it does not.
    bool takeIn(Saves& saves, std::string_view event, const Digest& digest, int kill) {
        if (event == "loaded") {
            if (mayLoad_ && !mayLoad_->contains(digest)) {
                fmt::print(stderr, "Start {} loaded {}, which is none of the saves it may load: {}\n", kill, digest,
                           fmt::join(*mayLoad_, ", "));
                return false;
            }
            ++loadsChecked_;
            saves.whole = digest;
        } else if (event == "writing") {
            saves.beingWritten = digest;
        } else if (event == "written") {
            if (saves.beingWritten != digest) {
                fmt::print(stderr, "Start {} wrote {} whole, but was writing {}\n", kill, digest,
                           saves.beingWritten.value_or("nothing"));
                return false;
            }
            ++written_;
            // The digest is the main file's, a colon, and the second file's.
            if (saves.whole && saves.whole->substr(saves.whole->find(':')) != digest.substr(digest.find(':'))) {
                ++writtenBoth_;
            }
            saves.whole = digest;
            saves.beingWritten.reset();
        }
        return true;
    }

    // What the next start may load, after one whose reports showed these saves.
    void expectAfter(const Saves& saves) {
        // A start that was killed before it loaded anything has changed nothing.
        if (!saves.whole) return;
        mayLoad_ = {*saves.whole};
        if (saves.beingWritten) mayLoad_->insert(*saves.beingWritten);
    }

    // The harness's own files lie beside the data directory, so that the game sees only its own in there.
    fs::path beside(std::string_view suffix) const {
        return options_.dataDirectory.parent_path() /
               (options_.dataDirectory.filename().string() + std::string(suffix));
    }

    const Options options_;
    std::mt19937 random_;
    // Nothing, while any save may be loaded: at first, if the folder held one.
    std::optional<std::set<Digest>> mayLoad_;
    int loadsChecked_ = 0;
    int written_ = 0;
    int writtenBoth_ = 0;
};

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App cli("Kills the game again and again while it plays and saves, and checks what each start loads.",
                 "pipwick-kills");
    cli.add_option("--kills", options.kills, "How many times to kill it")->capture_default_str();
    cli.add_option("--seed", options.seed, "The same seed picks the same moments")->capture_default_str();
    cli.add_option("--data-dir", options.dataDirectory, "Where the saves are kept; by default a fresh folder")
        ->type_name("DIR");
    CLI11_PARSE(cli, argc, argv);

    std::error_code error;
    options.driver = fs::read_symlink("/proc/self/exe", error).parent_path() / "pipwick-drive";
    const bool scratch = options.dataDirectory.empty();
    if (scratch) {
        std::string pattern = fs::temp_directory_path() / "pipwick-kills-XXXXXX";
        if (!mkdtemp(pattern.data())) return EXIT_FAILURE;
        options.dataDirectory = pattern;
    }
    options.dataDirectory = fs::absolute(options.dataDirectory);
    fs::create_directories(options.dataDirectory, error);

    const fs::path data = options.dataDirectory;
    bool passed = false;
    try {
        passed = Harness(std::move(options)).run();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
    }
    if (scratch && passed) fs::remove_all(data, error);
    if (!passed) fmt::print(stderr, "The saves are in {}\n", data.string());
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
