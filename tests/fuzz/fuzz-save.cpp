// The two save files: the main one, then the levels from 3000 on.
#include "engine/base/Files.h"
#include "shell/player/uiData.h"
#include "shell/save/uiRms.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin();
    uiData::Ins();  // reads the first save, of which there is none
    const auto pieces = fuzz::split({reinterpret_cast<const char*>(data), size}, 2);
    const auto& folder = engine::files::writablePath();
    fuzz::write(folder / "pipwickd_db", pieces[0]);
    fuzz::write(folder / "pipwickd_v2_db", pieces[1]);
    uiRms::readRMS();
    return 0;
}
