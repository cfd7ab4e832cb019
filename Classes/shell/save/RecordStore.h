// The two save files on disk. They change together or not at all, whenever the game is killed or the disk fills.
//
// When both change, each is first written beside its place as "<name>.next", the main file first. The moment the
// second of these appears, the save has happened: whoever comes by next only has to rename them.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "shell/save/SaveFile.h"

class RecordStore {
public:
    static constexpr std::string_view kMainStem = "pipwickd";
    static constexpr std::string_view kLevelsStem = "pipwickd_v2";

    // For reading: the file, or nothing when it cannot be had. One that exists but cannot be read is renamed to
    // "<name>.unreadable<n>" so that no save overwrites it; if that fails too, nothing is saved in this run.
    // For writing: an empty file to fill and commit.
    static std::optional<SaveFile> openRecordStore(std::string_view stem, RMS_Operator mode);

    // On failure the old files stay, and the log says why.
    static void commit(const SaveFile& main, const SaveFile& levels);

    // For a program that checks the saves, such as one that kills the game while it plays: it is told what the game
    // loaded, and of every save before its files are written and again once they are whole on disk. The bytes of a
    // missing file are empty. The game itself sets none.
    enum class Event { Loaded, Writing, Written };
    using Watcher = std::function<void(Event event, std::string_view main, std::string_view levels)>;
    static void watch(Watcher watcher);
    // What the game has read; nothing stands for a file that it did not read.
    static void loaded(const std::optional<SaveFile>& main, const std::optional<SaveFile>& levels);
};
