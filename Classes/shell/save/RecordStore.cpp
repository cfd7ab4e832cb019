#include "shell/save/RecordStore.h"

#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;
namespace files = engine::files;

namespace {

constexpr std::string_view kStaged = ".next";

// Set when saving would destroy a file that could not be read.
std::error_code savingBarred;

// The game saves often: a folder that cannot be written, or a full disk, is told of once, until a save succeeds.
std::error_code lastFailure;

RecordStore::Watcher watcher;

void tell(RecordStore::Event event, std::string_view main, std::string_view levels) {
    if (watcher) watcher(event, main, levels);
}

fs::path pathOf(std::string_view stem, std::string_view suffix = "") {
    return files::writablePath() / fmt::format("{}_db{}", stem, suffix);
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

// Completes a save whose files were both staged, and forgets one that did not get so far.
std::error_code settleStagedFiles() {
    std::error_code error;
    if (!mayExist(pathOf(RecordStore::kLevelsStem, kStaged))) {
        // Even a file that is not there cannot be removed from a folder that can only be read.
        const fs::path forgotten = pathOf(RecordStore::kMainStem, kStaged);
        if (mayExist(forgotten)) fs::remove(forgotten, error);
        return error;
    }
    for (const std::string_view stem : {RecordStore::kMainStem, RecordStore::kLevelsStem}) {
        if (!error) error = renameIfPresent(pathOf(stem, kStaged), pathOf(stem));
    }
    return error;
}

void setAside(std::string_view stem) {
    if (savingBarred || !mayExist(pathOf(stem))) return;
    fs::path aside;
    std::error_code ignored;
    for (int n = 1; aside.empty() || fs::exists(aside, ignored); ++n) {
        aside = pathOf(stem, fmt::format(".unreadable{}", n));
    }
    savingBarred = renameIfPresent(pathOf(stem), aside);
    engine::log::error("The save file {} could not be loaded. {}", pathOf(stem).string(),
                       savingBarred ? "Nothing will be saved over it." : "It is kept as " + aside.string());
}

std::error_code write(const SaveFile& main, const SaveFile& levels) {
    if (savingBarred) return savingBarred;
    if (const std::error_code error = settleStagedFiles()) return error;

    // Until a player is 3000 levels in, only the main file ever changes.
    if (files::read(pathOf(levels.stem()).native()) == levels.bytes()) {
        return files::replace(pathOf(main.stem()), main.bytes());
    }

    std::error_code error = files::replace(pathOf(main.stem(), kStaged), main.bytes());
    if (!error) error = files::replace(pathOf(levels.stem(), kStaged), levels.bytes());
    const std::error_code settleError = settleStagedFiles();
    return error ? error : settleError;
}

// What a save that was cut short left beside the files.
void removeUnfinished() {
    for (const std::string_view stem : {RecordStore::kMainStem, RecordStore::kLevelsStem}) {
        for (const std::string_view suffix : {std::string_view(), kStaged}) {
            files::removeUnfinished(pathOf(stem, suffix));
        }
    }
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
        setAside(stem);
        if (stem == kMainStem) setAside(kLevelsStem);  // it belongs with that main file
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

void RecordStore::loaded(const std::optional<SaveFile>& main, const std::optional<SaveFile>& levels) {
    const auto bytesOf = [](const std::optional<SaveFile>& file) {
        return file ? std::string_view(file->bytes()) : "";
    };
    tell(Event::Loaded, bytesOf(main), bytesOf(levels));
}
