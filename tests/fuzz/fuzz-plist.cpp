// Property lists, as particle descriptions for both kinds of particle system and as sheets of pictures, and bitmap
// fonts. Each is run as the game would, and drawn: a system for some frames, a label with every glyph of its font.
#include "engine/base/Lasting.h"
#include "engine/base/StringMap.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Picture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/text/BitmapFont.h"
#include "engine/ui/text/Utf8.h"
#include "tests/fuzz/Fuzz.h"
#include "zelCore/particles/ParticleSystemQuadExtend.h"

using namespace engine;

namespace {

enum Reader { Particles, ExtendedParticles, Sheet, Font, Count };

// Every file lies in this folder, and so does the one picture that any of them can find.
constexpr std::string_view kFolder = "fuzz/";

void run(Node* system) {
    if (!system) return;
    system->setPosition(Director::get().getVisibleSize().center());
    fuzz::stage().addChild(system);
    for (int frame = 0; frame < 10; ++frame) Director::get().update();
    fuzz::draw();
    system->removeFromParent();
}

void readFont(std::string_view bytes) {
    const std::string file = fmt::format("{}font.fnt", kFolder);
    fuzz::put(file, bytes);
    lasting<StringMap<std::shared_ptr<const BitmapFont>>>().clear();
    const auto font = BitmapFont::load(file);
    if (!font) return;
    std::u32string text;
    for (const auto& [glyph, unused] : font->glyphs) text += glyph;
    const std::string line = utf8::encode(text);
    run(create<BitmapLabel>(file, line + "\n" + line));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin();
    static const bool pictureIsThere = (fuzz::putPicture(fmt::format("{}page.png", kFolder)), true);
    (void)pictureIsThere;

    const auto [reader, bytes] = fuzz::choose(data, size, Reader::Count);
    const std::string file = fmt::format("{}particles.plist", kFolder);
    switch (reader) {
        case Particles:
            fuzz::put(file, bytes);
            if (auto* system = create<ParticleSystem>(); system->init(file)) run(system);
            break;
        case ExtendedParticles:
            fuzz::put(file, bytes);
            run(ParticleSystemQuadExtend::create(file));
            break;
        case Sheet: {
            // Sheets are read once for good, so each needs a name of its own.
            static int sheets = 0;
            const std::string sheet = fmt::format("{}sheet{}.plist", kFolder, ++sheets);
            fuzz::put(sheet, bytes);
            Picture::loadSheet(sheet);
            break;
        }
        default: readFont(bytes);
    }
    drainFramePool();
    return 0;
}
