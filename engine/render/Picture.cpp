/*
 * Finds pictures by name, whether packed in a sheet or in a file of their own. A catalogue reads
 * an index that leads from picture to sheet, and reads a sheet when one of its pictures is first
 * asked for or when loadSheet() names it. The frames it keeps hold coordinates and sizes but no
 * texture; Picture::find() adds that on the way out. Names are shortened before they are looked
 * up, so the maps must be filled with short names too.
 */
#include "engine/render/Picture.h"

#include <sstream>

#include "engine/base/Files.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/base/Plist.h"
#include "engine/base/StringMap.h"

namespace engine {
namespace {

// One line for each packed picture: its name, a tab, and its sheet.
constexpr std::string_view kIndexFile = "sheets.txt";

// A sheet only names its texture, so that the texture can be freed while the frames stay known.
struct Sheet {
    std::string texture;
    bool sound = false;
};

struct Frame {
    // Points into the catalogue's sheets_, so entries there must stay in place as long as the
    // frames do.
    const Sheet* sheet;
    Picture picture;  // Without its texture.
};

// "x y width height" in pixels from the top left, and then perhaps the slices, "left top right bottom" in points.
std::optional<Picture> parseFrame(const std::string& text, const Texture& texture, float density) {
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number = 0; stream >> number && number >= 0;) numbers.push_back(number);
    if (!stream.eof() || (numbers.size() != 4 && numbers.size() != 8)) return std::nullopt;
    // Four numbers are padded with zero slices. With "64 0 128 32", a 256 by 64 texture and
    // density 2, the uv run from (0.25, 0) to (0.75, 0.5) and the size is 64 by 16 points.
    numbers.resize(8);

    const Vec2 whole(texture.getWidth(), texture.getHeight());
    const Vec2 min(numbers[0], numbers[1]);
    const Vec2 max = min + Vec2(numbers[2], numbers[3]);
    if (max.x <= min.x || max.y <= min.y || max.x > whole.x || max.y > whole.y) return std::nullopt;
    return Picture{.uvMin = {min.x / whole.x, min.y / whole.y},
                   .uvMax = {max.x / whole.x, max.y / whole.y},
                   .size = {numbers[2] / density, numbers[3] / density},
                   .slices = {numbers[4], numbers[5], numbers[6], numbers[7]}};
}

class Catalogue {
public:
    Catalogue() {
        std::istringstream index(files::read(kIndexFile).value_or(""));
        // When a picture is listed twice, the first sheet stays. A missing index reads as empty,
        // and then frames come from loadSheet() alone.
        for (std::string picture, sheet; std::getline(index, picture, '\t') && std::getline(index, sheet);) {
            sheetOf_.emplace(files::shortName(picture), sheet);
        }
    }

    bool knows(std::string_view key) const { return frames_.contains(key) || sheetOf_.contains(key); }

    const Frame* findFrame(std::string_view key) {
        auto frame = frames_.find(key);
        if (frame == frames_.end()) {
            const auto packed = sheetOf_.find(key);
            if (packed == sheetOf_.end()) return nullptr;
            loadSheet(packed->second);
            // Looked up again because the sheet may have failed to load, or may not hold the
            // picture that the index promised.
            frame = frames_.find(key);
        }
        return frame != frames_.end() ? &frame->second : nullptr;
    }

    bool loadSheet(std::string_view file) {
        // The entry is made before the sheet is read, so a sheet that failed is remembered as
        // unsound and is not read again.
        const auto [entry, isNew] = sheets_.try_emplace(std::string(files::shortName(file)));
        auto& [name, sheet] = *entry;
        if (isNew) sheet.sound = readSheet(name, sheet);
        return sheet.sound;
    }

private:
    bool readSheet(const std::string& file, Sheet& sheet) {
        const std::optional<Value> root = readPlist(file);
        if (!root) return false;
        const std::string& textureName = (*root)["texture"].asString();
        const float density = (*root)["density"].asFloat(1);
        const Value& frames = (*root)["frames"];
        if (textureName.empty() || density <= 0 || !frames) {
            log::contentError("damaged sheet: {}", file);
            return false;
        }

        // The texture lies beside its sheet: "ui/a.plist" naming "a.png" gives "ui/a.png".
        sheet.texture = std::filesystem::path(file).replace_filename(textureName);
        const Texture* texture = Texture::load(sheet.texture);
        if (!texture) return false;

        bool sound = true;
        for (const auto& [name, place] : frames.asDict()) {
            if (const std::optional<Picture> picture = parseFrame(place.asString(), *texture, density)) {
                frames_.insert_or_assign(std::string(files::shortName(name)), Frame{&sheet, *picture});
            } else {
                log::contentError("damaged frame {} in sheet {}", name, file);
                // The sheet is reported as unsound, but its good frames stay and can be found.
                sound = false;
            }
        }
        return sound;
    }

    StringMap<std::string> sheetOf_;
    StringMap<Sheet> sheets_;
    StringMap<Frame> frames_;
};

}  // namespace

Picture Picture::find(std::string_view name) {
    const Frame* frame = lasting<Catalogue>().findFrame(files::shortName(name));
    // A name that is in no sheet is taken as a texture file, by its full name and not the short
    // one.
    if (!frame) return whole(Texture::load(name));
    Picture picture = frame->picture;
    picture.texture = Texture::load(frame->sheet->texture);
    return picture;
}

bool Picture::exists(std::string_view name) {
    // Answers without loading a sheet or a texture.
    return lasting<Catalogue>().knows(files::shortName(name)) || files::exists(name);
}

bool Picture::loadSheet(std::string_view file) {
    return lasting<Catalogue>().loadSheet(file);
}

bool Picture::replaceWith(std::string_view name) {
    // Found first and assigned afterwards, so that a failure leaves this picture as it was.
    Picture found = find(name);
    if (!found) return false;
    *this = std::move(found);
    return true;
}

// Heights in `area` grow from the uvMin edge. In a 100 by 50 picture, left 25, right 75, bottom 0
// and top 25 span the middle half across and the first half of v. The slices are not carried over.
Picture Picture::part(const Rect& area) const {
    if (!texture) return {};
    const auto uvAt = [this](float x, float y) {
        return Vec2{mix(uvMin.x, uvMax.x, x / size.width), mix(uvMin.y, uvMax.y, y / size.height)};
    };
    return {texture, uvAt(area.left(), area.bottom()), uvAt(area.right(), area.top()), area.size};
}

Picture Picture::whole(Texture* texture, float density) {
    if (!texture) return {};
    return {texture, {0, 0}, {1, 1}, {texture->getWidth() / density, texture->getHeight() / density}};
}

}  // namespace engine
