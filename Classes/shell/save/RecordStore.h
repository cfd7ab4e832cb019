// The two save files on disk. They change together or not at all, whenever the game is killed or the disk fills.
//
// When both change, each is first written beside its place as "<name>.next", the main file first. The moment the
// second of these appears, the save has happened: whoever comes by next only has to rename them.
#pragma once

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
};
