/*
 * Builds the data of one Spine animation from its atlas, its skeleton and its action file. The
 * atlas comes first, because the skeleton is read against it; without either there is no result. A
 * skeleton with no atlas of its own name is looked up in ATLAS_MAP, which is filled from a text
 * file on first need and shared by later calls. The action file adds named actions with two boxes
 * each, and its absence is no failure.
 */
#include "zelCore/component/editorData/SpineAnimationData.h"

#include "engine/base/Files.h"
#include "engine/skeleton/SkeletonFile.h"
#include "zelCore/GlobleConfig.h"
#include "zelCore/InputStream.h"
#include "zelCore/Tools.h"
#include "zelCore/component/editorData/LookUp.h"

using namespace engine;

namespace cc {
namespace {

// "" when there is no such file.
std::string atlasFile(std::string_view name) {
    const std::string path = GlobleConfig::pathFor(GlobleConfig::getInstance().spineAtlasFormat, name);
    return files::exists(path) ? path : "";
}

// Each line is "atlas:skeleton,skeleton,...". One without a colon is both the atlas and the list.
void readAtlasMap() {
    auto& atlases = SpineAnimationData::ATLAS_MAP;
    const std::string text = files::read(GlobleConfig::getInstance().atlasMapPath).value_or("");
    for (std::string& line : Tools::split(text, "\n")) {
        // Lines may end in CR LF, and a CR left on would become part of the last skeleton's name.
        if (line.ends_with('\r')) line.pop_back();
        const size_t colon = line.find(':');
        for (const std::string& skeleton : Tools::split(colon == line.npos ? line : line.substr(colon + 1), ",")) {
            // The line "hero:knight,mage" maps both names to "hero". Without a colon, substr takes
            // the whole line, so "boss" maps to "boss". A later line overrides an earlier one for
            // the same skeleton.
            if (!skeleton.empty()) atlases[skeleton] = line.substr(0, colon);
        }
    }
    // findAtlas takes an empty map for one not yet read, so a blank entry keeps it from reading
    // the file again each time.
    if (atlases.empty()) atlases.emplace();
}

// A 16-bit count, then that many records. False when the count is negative or the file ends first.
template <class ReadRecord>
bool readRecords(InputStream& in, ReadRecord readRecord) {
    const int count = in.ReadJInt16();
    for (int i = 0; i < count && !in.failed(); ++i) {
        if (!readRecord()) return false;
    }
    // A count of 0 is a success with no records.
    return count >= 0 && !in.failed();
}

// The timelines stand ahead of the actions and hold strings of varying length, so they must be
// read through to find where the actions begin.
bool skipSoundTimelines(InputStream& in) {
    return readRecords(in, [&in] {
        in.ReadStringUTF8();
        return readRecords(in, [&in] {
            in.ReadStringUTF8();
            in.ReadJInt16();
            return true;
        });
    });
}

Rect readBox(InputStream& in) {
    const Vec2 first{in.ReadJInt16(), in.ReadJInt16()};
    const Vec2 second{in.ReadJInt16(), in.ReadJInt16()};
    // The file holds two corners: (10, 20) and (50, 80) become an origin of (10, 20) and a size of
    // 40 by 60.
    return {first, {second.x - first.x, second.y - first.y}};
}

}  // namespace

std::shared_ptr<SpineAnimationData> SpineAnimationData::createWithFileName(std::string_view name) {
    const GlobleConfig& config = GlobleConfig::getInstance();
    std::string atlasPath = atlasFile(name);
    if (atlasPath.empty()) atlasPath = findAtlas(name);
    if (atlasPath.empty()) return nullptr;
    const auto atlas = skeleton::Atlas::load(atlasPath);
    if (!atlas) return nullptr;

    const auto data = std::make_shared<SpineAnimationData>();
    data->skeletonData_ = skeleton::readSkeleton(GlobleConfig::pathFor(config.spineJsonFormat, name), *atlas);
    if (!data->skeletonData_) return nullptr;
    // The result is ignored on purpose: without a readable action file the data simply has no
    // actions.
    data->addSoundTimeLineData(GlobleConfig::pathFor(config.spineActionFormat, name));
    return data;
}

std::string SpineAnimationData::findAtlas(std::string_view name) {
    if (ATLAS_MAP.empty()) readAtlasMap();
    const auto found = ATLAS_MAP.find(name);
    // The mapped atlas must exist as well, or the answer is "" just as for an unknown name.
    return found == ATLAS_MAP.end() ? "" : atlasFile(found->second);
}

bool SpineAnimationData::addSoundTimeLineData(std::string_view path) {
    InputStream in(path);
    std::vector<Action> actions;
    const auto readAction = [&] {
        // The braces fix the order of the reads: the name, then the two boxes.
        actions.push_back({in.ReadStringUTF8(), readBox(in), readBox(in)});
        return true;
    };
    // The actions are gathered apart and moved in only at the end, so a damaged file leaves the
    // earlier ones in place.
    if (!skipSoundTimelines(in) || !readRecords(in, readAction)) return false;
    actions_ = std::move(actions);
    return true;
}

int SpineAnimationData::getActionIndexByName(std::string_view name) const {
    const Action* action = skeleton::findNamed(actions_, name);
    // The index is the distance of the found action from the start of the list.
    return action ? static_cast<int>(action - actions_.data()) : -1;
}

SpineAnimationData::Action SpineAnimationData::actionAt(int index) const {
    // The -1 that getActionIndexByName gives for an unknown name is out of range here and yields a
    // default Action.
    return itemOr(actions_, index);
}

}  // namespace cc
