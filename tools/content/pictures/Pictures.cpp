/*
 * Turns the SVG sources under a root folder into jobs that write sheets, icons and an index, and
 * draws a preview on request. Planning only lists files and groups them by folder; sources are
 * read, packed and rendered when a job runs with its Emit. The sheet jobs and the index job pack
 * separately and share no results, so they agree only because both read the same files in the same
 * order, pack them with the same function and name pages the same way.
 */
#include "tools/content/pictures/Pictures.h"

#include <fmt/format.h>

#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "tools/content/Sources.h"
#include "tools/content/pictures/ContactSheet.h"
#include "tools/content/pictures/Image.h"
#include "tools/content/pictures/Packer.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using namespace pictures;
using Files = std::vector<fs::path>;

// A reserved name: its files lend definitions to the other sources, and planPictures makes no
// sheet of it.
constexpr const char* kSharedFolder = "shared";

Files sharedFiles(const fs::path& root) {
    return listFiles(root / "pictures" / kSharedFolder, ".svg");
}

// Pages count from 1 in names, and the first goes without a number: for "fruit", index 0 gives
// "fruit" and index 1 gives "fruit-2". The index must name pages through this too, or its entries
// would not match the emitted files.
std::string pageName(const std::string& sheet, size_t index) {
    return index == 0 ? sheet : fmt::format("{}-{}", sheet, index + 1);
}

// Writes the page's property list. A frame reads "x y width height", then the drawing's slices if
// it has any: "2 2 30 40 10 20" is a 30 by 40 drawing at (2, 2) with slices 10 and 20.
std::string describe(const Page& page, const std::string& texture) {
    pugi::xml_document document;
    const auto add = [](pugi::xml_node dict, const std::string& key, const char* type) {
        dict.append_child("key").text() = key.c_str();
        return dict.append_child(type);
    };
    const pugi::xml_node sheet = document.append_child("plist").append_child("dict");
    add(sheet, "texture", "string").text() = texture.c_str();
    // One density serves the whole page, because pack never mixes densities. There is always a
    // front placement, as pack makes a page only for a drawing to go on it.
    add(sheet, "density", "real").text() = fmt::to_string(page.placements.front().drawing->density).c_str();
    const pugi::xml_node frames = add(sheet, "frames", "dict");
    for (const auto& [drawing, x, y] : page.placements) {
        std::string frame = fmt::format("{} {} {} {}", x, y, drawing->width, drawing->height);
        for (const float slice : drawing->slices) frame += fmt::format(" {}", slice);
        add(frames, drawing->name, "string").text() = frame.c_str();
    }
    std::ostringstream out;
    document.save(out);
    return out.str();
}

std::string render(const Page& page) {
    Image image(page.width, page.height);
    // The tasks paste into one image, which relies on the packer giving every drawing a rectangle
    // of its own.
    parallelFor(page.placements.size(), [&](size_t i) {
        const auto& [drawing, x, y] = page.placements[i];
        image.paste(Image(*drawing), x, y);
    });
    return image.toPng();
}

void buildSheet(const std::string& sheet, const std::vector<Drawing>& drawings, const Emit& emit) {
    const std::vector<Page> pages = pack(drawings);
    std::vector<std::string> textures(pages.size());
    // Each task fills only its own slot, so the pages can be emitted afterwards in their order,
    // whichever was rendered first.
    parallelFor(pages.size(), [&](size_t i) { textures[i] = render(pages[i]); });
    for (size_t i = 0; i < pages.size(); ++i) {
        const std::string name = pageName(sheet, i);
        emit(name + ".png", textures[i]);
        emit(name + ".plist", describe(pages[i], name + ".png"));
    }
    for (const Drawing& drawing : drawings) {
        if (!drawing.fontName.empty()) emit(drawing.fontName, drawing.fontText);
    }
}

// Packs every sheet again, which takes no time without the rendering. Only here do all the names meet.
std::string buildIndex(const std::map<std::string, Files>& sheets, const Files& shared) {
    std::map<std::string, std::string> declared;
    std::string index;
    for (const auto& [sheet, sources] : sheets) {
        // Must stay a named variable that outlives `pages`, whose placements point into it.
        const std::vector<Drawing> drawings = readDrawings(sources, shared);
        for (const Drawing& drawing : drawings) {
            // When the name is taken, emplace leaves the earlier entry alone and returns it, so
            // `first` tells where the name was first drawn. The map spans all sheets, so a clash
            // between two folders is found as well as one within a folder.
            const auto [first, isNew] =
                declared.emplace(drawing.name, fmt::format("{}:{}", drawing.file.string(), drawing.line));
            if (!isNew) {
                throw SourceError(drawing.file, drawing.line, drawing.name + " is already drawn at " + first->second);
            }
        }
        const std::vector<Page> pages = pack(drawings);
        for (size_t i = 0; i < pages.size(); ++i) {
            for (const Placement& placement : pages[i].placements) {
                index += fmt::format("{}\t{}.plist\n", placement.drawing->name, pageName(sheet, i));
            }
        }
    }
    return index;
}

}  // namespace

std::vector<Job> planPictures(const fs::path& root) {
    const fs::path folder = root / "pictures";
    const Files all = listFiles(folder, ".svg");
    const Files shared = sharedFiles(root);
    std::map<std::string, Files> sheets;
    for (const fs::path& file : all) {
        // Such a file has no folder to name its sheet; the next line would take its file name for
        // one.
        if (file.parent_path() == folder) throw SourceError(file, 1, "a source belongs in the folder of its sheet");
        // The first step of the path below the folder names the sheet, so "fruit/red/apple.svg"
        // goes to "fruit".
        sheets[*file.lexically_relative(folder).begin()].push_back(file);
    }
    // The shared files were listed with the rest, and would otherwise become a sheet of their own.
    sheets.erase(kSharedFolder);

    std::vector<Job> jobs;
    for (const auto& [sheet, sources] : sheets) {
        // The shared files count as inputs of each sheet, since its drawings are read with them.
        Files inputs = shared;
        inputs.insert(inputs.end(), sources.begin(), sources.end());
        // Captures copies, because the job runs after these locals are gone.
        jobs.push_back({"sheet " + sheet, inputs, [sheet, sources, shared](const Emit& emit) {
                            buildSheet(sheet, readDrawings(sources, shared), emit);
                        }});
    }
    jobs.push_back({"index of sheets", all, [=](const Emit& emit) { emit("sheets.txt", buildIndex(sheets, shared)); }});
    return jobs;
}

std::vector<Job> planIcons(const fs::path& root) {
    const Files shared = sharedFiles(root);
    std::vector<Job> jobs;
    for (const fs::path& source : listFiles(root / "icons", ".svg")) {
        Files inputs = shared;
        inputs.push_back(source);
        // One source may hold several drawings; each is emitted under its own name, while the job
        // is called after the source.
        jobs.push_back({"icon " + source.stem().string(), inputs, [source, shared](const Emit& emit) {
                            for (const Drawing& drawing : readDrawings({source}, shared)) {
                                emit(drawing.name, Image(drawing).toPng());
                            }
                        }});
    }
    return jobs;
}

std::string previewPictures(const fs::path& root, const fs::path& source, float zoom) {
    return contactSheet(readDrawings({source}, sharedFiles(root)), zoom).toPng();
}

}  // namespace content
