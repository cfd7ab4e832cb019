// The two save files on disk. They change together or not at all, whenever the game is killed or the disk fills.
//
// When both change, each is first written beside its place as "<name>.next", the main file first, and between them
// "pipwickd_db.next.sums" with the length and digest of each. The moment the second staged file appears, the save has
// happened: whoever comes by next only has to rename them. Staged files that do not agree with their sums were not a
// finished save; they are put aside, and the last whole save stays.
//
// A file that is damaged, or that belongs to no save beside it, is kept under a name that says why and when, such as
// "pipwickd_db.cut-short-2026-03-02-100000", before any save is written over it. A save file that is a link is
// followed: the save replaces its target, and the link stays.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "shell/save/SaveFile.h"

class RecordStore {
public:
    static constexpr std::string_view kMainStem = "pipwickd";
    static constexpr std::string_view kLevelsStem = "pipwickd_v2";

    // For reading: the file, or nothing when it cannot be had. One that exists but cannot be read is set aside, and
    // so is a levels file without its main file, so that no save overwrites them; if that fails too, nothing is saved
    // in this run. For writing: an empty file to fill and commit.
    static std::optional<SaveFile> openRecordStore(std::string_view stem, RMS_Operator mode);

    // On failure the old files stay, and the log says why.
    static void commit(const SaveFile& main, const SaveFile& levels);

    // For a program that checks the saves, such as one that kills the game while it plays: it is told what the game
    // loaded, and of every save before its files are written and again once they are whole on disk. The bytes of a
    // missing file are empty. The game itself sets none.
    enum class Event { Loaded, Writing, Written };
    using Watcher = std::function<void(Event event, std::string_view main, std::string_view levels)>;
    static void watch(Watcher watcher);
    // What the game has read; nothing stands for a file that it did not read. A file that did not read whole is told
    // of and kept aside, and so is a missing levels file when the main one shows that it held progress.
    static void loaded(const std::optional<SaveFile>& main, const std::optional<SaveFile>& levels,
                       bool levelsMatter = false);
};
