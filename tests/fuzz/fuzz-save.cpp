// The two save files: the main one, then the levels from 3000 on. Loading them must leave the bytes of each on the
// disk, where they lay or in a copy kept aside.
#include <cstdlib>
#include <filesystem>

#include "engine/base/Files.h"
#include "shell/player/uiData.h"
#include "shell/save/uiRms.h"
#include "tests/fuzz/Fuzz.h"

namespace fs = std::filesystem;

namespace {

bool kept(const fs::path& folder, std::string_view bytes) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (engine::files::read(entry.path().native()) == bytes) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin();
    uiData::Ins();  // reads the first save, of which there is none
    const auto pieces = fuzz::split({reinterpret_cast<const char*>(data), size}, 2);
    const auto& folder = engine::files::writablePath();
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());  // what the last one kept
    fuzz::write(folder / "pipwickd_db", pieces[0]);
    fuzz::write(folder / "pipwickd_v2_db", pieces[1]);
    uiRms::readRMS();
    if (!kept(folder, pieces[0]) || !kept(folder, pieces[1])) std::abort();
    return 0;
}
