#include "shell/save/RecordStore.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "shell/time/Clock.h"

namespace fs = std::filesystem;
namespace files = engine::files;

namespace {

constexpr std::string_view kStaged = ".next";
// Written between the two staged files: their lengths and digests. Without it, or when they differ from it, staged
// files are not a save that was finished, whatever wrote them.
constexpr std::string_view kStagedSums = ".next.sums";
constexpr int kMostLinks = 40;  // as many as the system follows

// Set when saving would destroy a file that could not be read, or that could not be kept aside.
std::error_code savingBarred;

// The game saves often: a folder that cannot be written, or a full disk, is told of once, until a save succeeds.
std::error_code lastFailure;

RecordStore::Watcher watcher;

void tell(RecordStore::Event event, std::string_view main, std::string_view levels) {
    if (watcher) watcher(event, main, levels);
}

// The name in the data directory.
fs::path pathOf(std::string_view stem, std::string_view suffix = "") {
    return files::writablePath() / fmt::format("{}_db{}", stem, suffix);
}

// Where the bytes are. A save file that is a link to one elsewhere is replaced there, and the link stays.
fs::path placeOf(std::string_view stem, std::string_view suffix = "") {
    fs::path place = pathOf(stem);
    std::error_code error;
    for (int links = 0; links < kMostLinks && fs::is_symlink(place, error); ++links) {
        const fs::path target = fs::read_symlink(place, error);
        if (error) break;
        place = place.parent_path() / target;  // a target that is absolute replaces the folder
    }
    return place.native() + std::string(suffix);
}

// Also true when there is no telling.
bool mayExist(const fs::path& file) {
    std::error_code ignored;
    return fs::symlink_status(file, ignored).type() != fs::file_type::not_found;
}

std::error_code renameIfPresent(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (mayExist(from)) fs::rename(from, to, error);
    return error;
}

std::error_code removeIfPresent(const fs::path& file) {
    std::error_code error;
    // Even a file that is not there cannot be removed from a folder that can only be read.
    if (mayExist(file)) fs::remove(file, error);
    return error;
}

// A name beside the file that says why it was put aside, and when: "pipwickd_db.cut-short-2026-03-02-100000".
fs::path asideName(const fs::path& file, std::string_view why) {
    const MyDate date = Clock::localDate();
    const std::string stamp = fmt::format("{}.{}-{:04}-{:02}-{:02}-{:02}{:02}{:02}", file.native(), why, date.year,
                                          date.month, date.day, date.hour, date.minute, date.second);
    fs::path aside = stamp;
    for (int n = 2; mayExist(aside); ++n) aside = fmt::format("{}-{}", stamp, n);
    return aside;
}

// 64-bit FNV-1a. It tells a whole file from a cut or a different one; nobody is trying to fool it.
uint64_t digestOf(std::string_view bytes) {
    uint64_t digest = 0xcbf29ce484222325;
    for (const char byte : bytes) digest = (digest ^ static_cast<uint8_t>(byte)) * 0x100000001b3;
    return digest;
}

std::string sumsOf(std::string_view main, std::string_view levels) {
    return fmt::format("{} {:016x}\n{} {:016x}\n", main.size(), digestOf(main), levels.size(), digestOf(levels));
}

// Puts staged files that were not known whole out of the way, so that the last whole save stays and the next save
// does not write over them.
std::error_code setStagedAside() {
    std::vector<std::string> kept;
    std::error_code failure;
    for (const auto& [stem, suffix] :
         {std::pair(RecordStore::kMainStem, kStaged), std::pair(RecordStore::kLevelsStem, kStaged),
          std::pair(RecordStore::kMainStem, kStagedSums)}) {
        const fs::path staged = placeOf(stem, suffix);
        const fs::path aside = asideName(placeOf(stem), suffix == kStaged ? "unfinished" : "unfinished-sums");
        if (!mayExist(staged)) continue;
        if (const std::error_code error = renameIfPresent(staged, aside)) {
            failure = error;
        } else {
            kept.push_back(aside.string());
        }
    }
    if (!kept.empty()) {
        engine::log::warning(
            "A save that had not been finished was found beside the saved game, and was not used: the last whole "
            "save stays. It is kept as {}.",
            fmt::join(kept, ", "));
    }
    return failure;
}

// Completes a save whose files were staged and known whole, and forgets one that did not get so far.
std::error_code settleStagedFiles() {
    const fs::path stagedMain = placeOf(RecordStore::kMainStem, kStaged);
    const fs::path stagedLevels = placeOf(RecordStore::kLevelsStem, kStaged);
    const fs::path sums = placeOf(RecordStore::kMainStem, kStagedSums);
    if (!mayExist(stagedLevels)) {
        std::error_code error = removeIfPresent(stagedMain);
        if (const std::error_code sumsError = removeIfPresent(sums); !error) error = sumsError;
        return error;
    }

    // The main file may have been renamed into place already, before a kill.
    const bool mainStaged = mayExist(stagedMain);
    const std::optional<std::string> main =
        files::read((mainStaged ? stagedMain : placeOf(RecordStore::kMainStem)).native());
    const std::optional<std::string> levels = files::read(stagedLevels.native());
    if (!main || !levels || files::read(sums.native()) != sumsOf(*main, *levels)) return setStagedAside();
    std::error_code error;
    if (mainStaged) error = renameIfPresent(stagedMain, placeOf(RecordStore::kMainStem));
    if (!error) error = renameIfPresent(stagedLevels, placeOf(RecordStore::kLevelsStem));
    if (!error) error = removeIfPresent(sums);
    return error;
}

// Moves a file that cannot be used out of the way of the next save; the file itself, if it is a link.
void setAside(std::string_view stem, std::string_view why, std::string_view finding) {
    if (savingBarred || !mayExist(pathOf(stem))) return;
    const fs::path aside = asideName(pathOf(stem), why);
    savingBarred = renameIfPresent(pathOf(stem), aside);
    engine::log::error("{} {}", finding,
                       savingBarred ? "Nothing will be saved over it." : "It is kept as " + aside.string() + ".");
}

// A copy of a damaged file, before a save replaces it. One that is already kept is not kept twice.
std::error_code keepCopy(std::string_view stem, std::string_view bytes, std::string_view why, fs::path& kept) {
    std::error_code error;
    const std::string prefix = pathOf(stem).filename().native() + ".";
    for (const auto& entry : fs::directory_iterator(files::writablePath(), error)) {
        const fs::path& file = entry.path();
        std::error_code ignored;
        if (file.filename().native().starts_with(prefix) && entry.is_regular_file(ignored) &&
            entry.file_size(ignored) == bytes.size() && files::read(file.native()) == bytes) {
            kept = file;
            return {};
        }
    }
    kept = asideName(pathOf(stem), why);
    return files::replace(kept, bytes);
}

std::error_code write(const SaveFile& main, const SaveFile& levels) {
    if (savingBarred) return savingBarred;
    if (const std::error_code error = settleStagedFiles()) return error;

    // Until a player is 3000 levels in, only the main file ever changes.
    if (files::read(placeOf(levels.stem()).native()) == levels.bytes()) {
        return files::replace(placeOf(main.stem()), main.bytes());
    }

    std::error_code error = files::replace(placeOf(main.stem(), kStaged), main.bytes());
    if (!error) error = files::replace(placeOf(main.stem(), kStagedSums), sumsOf(main.bytes(), levels.bytes()));
    if (!error) error = files::replace(placeOf(levels.stem(), kStaged), levels.bytes());
    const std::error_code settleError = settleStagedFiles();
    return error ? error : settleError;
}

// What a save that was cut short left beside the files.
void removeUnfinished() {
    for (const auto& [stem, suffix] :
         {std::pair(RecordStore::kMainStem, std::string_view()), std::pair(RecordStore::kMainStem, kStaged),
          std::pair(RecordStore::kMainStem, kStagedSums), std::pair(RecordStore::kLevelsStem, std::string_view()),
          std::pair(RecordStore::kLevelsStem, kStaged)}) {
        files::removeUnfinished(placeOf(stem, suffix));
    }
}

// "The file ..., which holds the saved game," and so on, for the start of a sentence.
std::string fileOf(std::string_view stem) {
    return fmt::format("The file {}, which holds {},", pathOf(stem).string(),
                       stem == RecordStore::kMainStem ? "the saved game" : "the saved levels from level 3001 on");
}

// What was wrong with a file that was read, in words for the player, and why it is to be kept: nothing when it was
// whole.
std::vector<std::string> findingsOf(const SaveFile& file, std::string_view& why) {
    std::vector<std::string> findings;
    const size_t size = file.bytes().size();
    if (file.mended().size() > 0) {
        why = "impossible-values";
        constexpr size_t kNamed = 5;
        const auto named = std::span(file.mended()).first(std::min(file.mended().size(), kNamed));
        findings.push_back(
            fmt::format("some of its values could not be right ({}{}) and were set to the nearest "
                        "that can be",
                        fmt::join(named, ", "), file.mended().size() > kNamed ? " and more" : ""));
    }
    if (size > file.wanted()) {
        why = "too-long";
        findings.insert(
            findings.begin(),
            fmt::format("it is {} bytes long, where a save has {}, and the rest was left out", size, file.wanted()));
    } else if (size < file.wanted()) {
        why = "cut-short";
        findings.insert(findings.begin(),
                        size == 0 ? std::string("it is empty")
                                  : fmt::format("it ends after {} of its {} bytes, and what is missing starts afresh",
                                                size, file.wanted()));
    }
    return findings;
}

// Tells of a damaged file once, and keeps it as it was before anything is saved over it.
void report(const SaveFile& file) {
    std::string_view why;
    const std::vector<std::string> findings = findingsOf(file, why);
    if (findings.empty()) return;

    fs::path kept;
    const std::error_code error = keepCopy(file.stem(), file.bytes(), why, kept);
    if (error && !savingBarred) savingBarred = error;
    engine::log::warning(
        "{} is damaged: {}. {}", fileOf(file.stem()), fmt::join(findings, "; "),
        error ? fmt::format("It could not be copied aside ({}), so nothing will be saved over it.", error.message())
              : fmt::format("The file as it was is kept as {}.", kept.string()));
}

}  // namespace

std::optional<SaveFile> RecordStore::openRecordStore(std::string_view stem, RMS_Operator mode) {
    if (mode == RMS_Operator::Write) return SaveFile(stem, mode);
    if (stem == kMainStem) removeUnfinished();

    if (const std::error_code error = settleStagedFiles()) {
        engine::log::error("An interrupted save could not be completed: {}", error.message());
    }
    if (std::optional<std::string> bytes = files::read(pathOf(stem).native())) {
        engine::log::debug("file isOK");
        return SaveFile(stem, mode, std::move(*bytes));
    }

    engine::log::info("file isNULL");
    if (mayExist(pathOf(stem))) {
        setAside(stem, "unreadable", fmt::format("{} could not be loaded.", fileOf(stem)));
        if (stem == kMainStem) {
            setAside(kLevelsStem, "unreadable-main-save",
                     fmt::format("{} belongs with a saved game that could not be loaded.", fileOf(kLevelsStem)));
        }
    } else if (stem == kMainStem) {
        setAside(kLevelsStem, "without-main-save",
                 fmt::format("{} was found without the saved game that it belongs to, so a new game starts.",
                             fileOf(kLevelsStem)));
    }
    return std::nullopt;
}

void RecordStore::commit(const SaveFile& main, const SaveFile& levels) {
    tell(Event::Writing, main.bytes(), levels.bytes());
    if (const std::error_code error = write(main, levels)) {
        engine::log::info("file isNULL");
        if (error != std::exchange(lastFailure, error)) {
            engine::log::error("The game could not be saved in {}: {}. The last save is kept.",
                               files::writablePath().string(), error.message());
        }
    } else {
        engine::log::debug("file isOK");
        lastFailure.clear();
        tell(Event::Written, main.bytes(), levels.bytes());
    }
}

void RecordStore::watch(Watcher newWatcher) {
    watcher = std::move(newWatcher);
}

void RecordStore::loaded(const std::optional<SaveFile>& main, const std::optional<SaveFile>& levels,
                         bool levelsMatter) {
    if (main) report(*main);
    if (levels) {
        report(*levels);
    } else if (main && levelsMatter) {
        engine::log::warning("{} is missing, so those levels start afresh.", fileOf(kLevelsStem));
    }
    const auto bytesOf = [](const std::optional<SaveFile>& file) {
        return file ? std::string_view(file->bytes()) : "";
    };
    tell(Event::Loaded, bytesOf(main), bytesOf(levels));
}
