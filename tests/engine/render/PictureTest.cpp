#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sstream>
#include <thread>

#include "engine/base/Files.h"
#include "tests/engine/render/Canvas.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Pictures = Canvas;

std::filesystem::path writePng(std::string_view name, const Image& image) {
    const auto file = writeResource(name, "");
    savePng(image, file);
    return file;
}

void writeSheet(std::string_view name, std::string_view texture, std::string_view frame, std::string_view place) {
    writeResource(name, fmt::format("<plist><dict><key>texture</key><string>{}</string><key>density</key><real>2</real>"
                                    "<key>frames</key><dict><key>{}</key><string>{}</string></dict></dict></plist>",
                                    texture, frame, place));
}

// Shows only the scene that comes in, for as long as it lasts.
struct ShowingTheNewScene : Transition {
    using Transition::Transition;
    void draw(Renderer& renderer, Scene&, Scene& to, float) override { to.visit(renderer, {}); }
};

}  // namespace

TEST_F(Pictures, ComeFromSheetsAndFiles) {
    writePng("probe/sheet.png", paint({"bbb", "brg"}, 20));
    writeSheet("probe/sheet.plist", "sheet.png", "probe/pair.png", "20 20 40 20 1 2 3 4");
    writePng("probe/loose.png", paint({"h.b"}));
    EXPECT_FALSE(Picture::exists("probe/pair.png"));
    ASSERT_TRUE(Picture::loadSheet("res/probe/sheet.plist"));
    EXPECT_TRUE(Picture::exists("res/probe/pair.png"));

    const Picture pair = Picture::find("res/probe/pair.png");
    EXPECT_EQ(pair.size, (Size{20, 10}));
    EXPECT_EQ(pair.slices, (Insets{1, 2, 3, 4}));
    addSprite(*scene, pair);
    addSprite(*scene, Picture::find("probe/loose.png"), {30, 0});
    EXPECT_EQ(bottomRow(), "rg.h.b");
}

TEST_F(Pictures, EveryPackedOneIsFoundWithoutLoadingItsSheetFirst) {
    std::istringstream index(files::read("sheets.txt").value());
    for (std::string line; std::getline(index, line);) {
        EXPECT_TRUE(Picture::find("res/" + line.substr(0, line.find('\t')))) << line;
    }
}

TEST_F(Pictures, ABadFileIsAContentErrorAndLeavesTheOldPicture) {
    writeResource("text.png", "not a picture at all, but long enough");
    writeResource("empty.png", "");
    Sprite& sprite = addSprite(*scene, pictureOf({"r"}));
    for (const char* name : {"absent.png", "text.png", "empty.png"}) {
        EXPECT_FALSE(sprite.setPicture(name));
        EXPECT_THAT(takeContentErrors(), ElementsAre(HasSubstr(name)));
    }

    std::filesystem::resize_file(writePng("cut.png", paint({"g"})), 45);
    addSprite(*scene, Picture::find("cut.png"), {10, 0});
    addSprite(*scene, pictureOf({"b"}), {20, 0});
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(bottomRow(), "r.b...");
    EXPECT_THAT(takeContentErrors(), ElementsAre(HasSubstr("cut.png")));
}

// Once something draws, a file is decoded as soon as it is loaded. What it shows, and when damage is reported, stay.
TEST_F(Pictures, AreTheSameWhenDecodedAhead) {
    shoot();
    writePng("good.png", paint({"g"}));
    std::filesystem::resize_file(writePng("cut.png", paint({"b"})), 45);
    addSprite(*scene, Picture::find("good.png"));
    addSprite(*scene, Picture::find("cut.png"), {10, 0});
    EXPECT_THAT(takeContentErrors(), testing::IsEmpty());
    EXPECT_EQ(bottomRow(), "g.....");
    EXPECT_THAT(takeContentErrors(), ElementsAre(HasSubstr("cut.png")));
}

// Many pictures loaded at once are decoded side by side, each on a thread of its own, and each one arrives whole.
TEST_F(Pictures, LoadedManyAtOnceAreEachDecodedAhead) {
    shoot();
    constexpr size_t kCells = 6;  // Across the screen.
    std::vector<std::pair<std::string, Picture>> pictures;
    for (const char ink : {'r', 'g'}) {
        for (size_t cell = 0; cell < kCells; ++cell) {
            std::string row(kCells, '.');
            row[cell] = ink;
            const std::string name = fmt::format("many/{}.png", row);
            writePng(name, paint({row}));
            pictures.emplace_back(row, Picture::find(name));
        }
    }
    Sprite& sprite = addSprite(*scene, pictures.front().second);
    for (const auto& [row, picture] : pictures) {
        sprite.setPicture(picture);
        EXPECT_EQ(bottomRow(), row);
    }
    EXPECT_THAT(takeContentErrors(), testing::IsEmpty());
}

// A picture decoded ahead is handed to GL a few rows at a time between frames; the frame that draws it finishes it.
TEST_F(Pictures, AreWholeWhenHandedOverInStrips) {
    shoot();
    writePng("rows.png", paint({"r", "g", "b"}));
    const Picture picture = Picture::find("rows.png");
    // Time for the decoder's thread; were it slower, drawing would hand the picture over whole.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const size_t row = static_cast<size_t>(picture.texture->getWidth()) * Image::kBytesPerPixel;
    Texture::handOverAhead(row * 12);
    Texture::handOverAhead(row / 2);

    addSprite(*scene, picture);
    const Shot shot = shoot();
    for (const auto& [y, color] : {std::pair{5, kBlue}, {15, kGreen}, {25, kRed}}) {
        EXPECT_TRUE(shot.shows({5, static_cast<float>(y)}, color)) << y;
    }
}

// The first screen is drawn once the pictures that were loaded before anything drew are decoded ahead and handed to
// GL; until then its frames are only cleared. A damaged picture holds nothing up, and later pictures never do.
TEST_F(Pictures, TheFirstScreenWaitsOnceForItsPictures) {
    writePng("first.png", paint({"g"}));
    std::filesystem::resize_file(writePng("cut.png", paint({"b"})), 45);
    addSprite(*scene, Picture::find("first.png"));
    addSprite(*scene, Picture::find("cut.png"), {10, 0});
    const auto frame = [] {
        const bool drawn = renderer().drawScreenWhenReady(Director::get().getScreenSize());
        return std::pair{drawn, bottomRow({renderer().readPixels(), Director::get().getVisibleSize()})};
    };
    EXPECT_EQ(frame(), std::pair(false, std::string("......")));
    // The renderer waits so long at most.
    auto shown = frame();
    while (!shown.first) shown = frame();
    EXPECT_EQ(shown.second, "g.....");
    EXPECT_THAT(takeContentErrors(), ElementsAre(HasSubstr("cut.png")));

    writePng("later.png", paint({"r"}));
    addSprite(*scene, Picture::find("later.png"), {20, 0});
    EXPECT_EQ(frame(), std::pair(true, std::string("g.r...")));
}

// Decoding hands the decoder's pages back as it copies them out; every pixel still arrives, whatever the size.
TEST_F(Pictures, ComeBackWholeFromTheirFiles) {
    for (const auto& [width, height] : {std::pair{3, 2}, {1501, 1003}}) {
        Image image{width, height};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                for (const int channel : {x, y, x + y}) image.pixels.push_back(static_cast<uint8_t>(channel));
                image.pixels.push_back(255);
            }
        }
        const std::optional<Image> decoded = decodeImage(files::read(writePng("whole.png", image).native()).value());
        ASSERT_TRUE(decoded) << width;
        EXPECT_EQ(std::tie(decoded->width, decoded->height), std::tie(width, height));
        EXPECT_TRUE(decoded->pixels == image.pixels) << width;
    }
}

TEST_F(Pictures, ABadSheetIsAContentError) {
    writePng("ten.png", paint({"r"}));
    int number = 0;
    for (const char* place : {"", "0 0 5", "0 0 5 x", "0 0 11 5", "-1 0 5 5", "0 0 0 5", "0 0 5 5 1 1"}) {
        const std::string file = fmt::format("bad{}.plist", ++number);
        writeSheet(file, "ten.png", "bad.png", place);
        EXPECT_FALSE(Picture::loadSheet(file)) << place;
        EXPECT_THAT(takeContentErrors(), ElementsAre(HasSubstr(file)));
    }

    writeResource("torn.plist", "<plist><dict><key>");
    writeSheet("bare.plist", "bare.png", "bad.png", "0 0 5 5");
    for (const std::string stem : {"torn", "bare", "absent"}) {
        EXPECT_FALSE(Picture::loadSheet(stem + ".plist"));
        EXPECT_THAT(takeContentErrors(), ElementsAre(HasSubstr(stem)));
    }
    EXPECT_FALSE(Picture::exists("bad.png"));
}

TEST_F(Pictures, AChangeOfSceneFreesTheUnusedTextures) {
    for (const char* name : {"kept.png", "freed.png"}) {
        writePng(name, paint({"r"}));
        addSprite(*scene, Picture::find(name));
    }
    writeSheet("freed.plist", "freed.png", "frame.png", "0 0 10 10");
    Picture::loadSheet("freed.plist");
    shoot();

    // Only a texture that was freed is read again.
    for (const char* name : {"kept.png", "freed.png"}) writePng(name, paint({"g"}));
    const Picture kept = Picture::find("kept.png");
    Scene& next = startScene();
    addSprite(next, Picture::find("kept.png"));
    addSprite(next, Picture::find("frame.png"), {10, 0}).setScale(2);
    EXPECT_EQ(bottomRow(), "rg....");
}

// The pictures of a dialog that closed are let go of as the change of scene begins, not once it ends, so that they are
// not held beside the pictures of the scene that comes. One loaded ahead, and not yet drawn, waits for that scene.
TEST_F(Pictures, AChangeOfSceneLetsGoOfWhatWasDrawnAsItBegins) {
    for (const char* name : {"closed.png", "ahead.png"}) writePng(name, paint({"r"}));
    Sprite& dialog = addSprite(*scene, Picture::find("closed.png"));
    shoot();
    dialog.removeFromParent();
    const size_t drawnBytes = Texture::uploadedBytes();
    Picture::find("ahead.png");
    // It is decoded on a thread of its own. Once it is handed to GL, its file has been read and may change.
    while (Texture::uploadedBytes() == drawnBytes) {
        std::this_thread::yield();
        Texture::handOverAhead(SIZE_MAX);
    }

    // Only a texture that was let go of is read again.
    for (const char* name : {"closed.png", "ahead.png"}) writePng(name, paint({"g"}));
    Scene& next = *create<Scene>();
    Director::get().replaceScene(&next, create<ShowingTheNewScene>(1.0f));
    runFrames(1);
    ASSERT_TRUE(Director::get().isChangingScene());
    addSprite(next, Picture::find("closed.png"));
    addSprite(next, Picture::find("ahead.png"), {10, 0});
    EXPECT_EQ(bottomRow(), "gr....");
}
