// Labels and widgets by the pixels that they draw.
#include <gmock/gmock.h>

#include "engine/ui/AtlasLabel.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextLabel.h"
#include "tests/support/Screen.h"
#include "tests/support/Stage.h"
#include "tests/support/Support.h"

namespace engine {
namespace {

using test::shoot;
using testing::ElementsAre;
using testing::HasSubstr;

// Pure colours, so that a point drawn from one stripe cannot pass for another.
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

class WidgetLookTest : public testing::Test {
protected:
    // "stripes.png" is red, green and blue squares of 20 points; the sheet cuts further pictures from it.
    WidgetLookTest() {
        // Pixels go in row by row. The remainder by 60 is the column, and dividing it by 20 picks
        // the stripe: pixel 85 is column 25, which is green.
        Image image{60, 20};
        for (int i = 0; i < image.width * image.height; ++i) {
            const Color color = std::array{kRed, kGreen, kBlue}[i % image.width / 20];
            image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, 255});
        }
        // writeResource gives the path, and savePng then puts the picture there.
        savePng(image, test::writeResource("stripes.png", ""));
        // The first four numbers are x, y, width and height. The four after them in "sliced" keep
        // 20 points at the left and right unstretched, so its red and blue ends hold their width
        // while the green between them stretches.
        test::writeResource("stripes.plist", R"(<plist><dict>
            <key>texture</key><string>stripes.png</string>
            <key>frames</key><dict>
                <key>red</key><string>0 0 20 20</string>
                <key>blue</key><string>40 0 20 20</string>
                <key>sliced</key><string>0 0 60 20 20 0 20 0</string>
            </dict></dict></plist>)");
        Picture::loadSheet("stripes.plist");
    }

    // With its bottom left at the screen's.
    template <class T, class... Args>
    T& add(Args&&... args) {
        // Arguments after the scene go to the node's constructor. The zero anchor makes x on the
        // screen equal to x within the node, on which the expected letters rely.
        T& node = test::addTo<T>(scene, std::forward<Args>(args)...);
        node.setAnchorPoint({});
        return node;
    }

    // The colours 10 points up, at each x, as letters: r, g, b, or a dot for anything else.
    static std::string colorsAt(std::initializer_list<int> xs) {
        // One shot serves all the points, so they are from the same frame.
        const test::Shot shot = shoot();
        std::string letters;
        for (const int x : xs) {
            const Vec2 at{x, 10};
            letters += shot.shows(at, kRed) ? 'r' : shot.shows(at, kGreen) ? 'g' : shot.shows(at, kBlue) ? 'b' : '.';
        }
        return letters;
    }

    Scene& scene = test::startScene();
};

TEST_F(WidgetLookTest, AnAtlasLabelCentresEachCellInItsAdvance) {
    // 60 points in 3 cells give 20 each. By character code the cells are dot, slash and zero, in
    // red, green and blue.
    auto& label = add<AtlasLabel>(DigitAtlas{.picture = Picture::find("stripes.png"), .cells = 3, .dotAdvance = 40});
    label.setString("0./");
    EXPECT_EQ(label.getContentSize(), Size(80, 20));
    // The advances are 20, 40 and 20. The dot's cell sits in the middle of its 40, from 30 to 50,
    // which leaves 25 and 55 empty.
    EXPECT_EQ(colorsAt({10, 25, 40, 55, 70}), "b.r.g");

    label.setString("07");
    // Setting the same text again must not repeat the error. The 7 lies beyond the three cells and
    // takes no width.
    label.setString("07");
    EXPECT_EQ(label.getContentSize().width, 20);
    EXPECT_THAT(test::takeContentErrors(), ElementsAre(HasSubstr("07")));
}

TEST_F(WidgetLookTest, ABitmapLabelFollowsItsFontFileAndSurvivesBadOnes) {
    // The quoted name has a space in it, which must not split the field.
    test::writeResource("stripes.fnt", R"(info face="two words" size=20
common lineHeight=30 base=30
page id=0 file="stripes.png"
char id=65 x=0 y=0 width=20 height=20 xoffset=0 yoffset=10 xadvance=30
char id=66 x=40 y=0 width=20 height=20 xoffset=10 yoffset=10 xadvance=30
kerning first=66 second=65 amount=20
)");
    auto& label = add<BitmapLabel>("stripes.fnt", "ABA");
    // Three advances of 30 and the kerning of 20 between B and A; A followed by B has none.
    EXPECT_EQ(label.getContentSize(), Size(110, 30));

    // A height that is no number, an open quote, a negative id and a missing value. The font
    // loaded before has to stay in use after this.
    test::writeResource("bad.fnt", "common lineHeight=nan\npage file=\"\nchar id=-1 x=");
    EXPECT_FALSE(label.setFont("bad.fnt"));
    EXPECT_FALSE(label.setFont("none.fnt"));
    label.setString("ABAZ");
    // B is drawn 10 points after its pen at 30, so from 40 to 60. The last A starts at 30 + 30 +
    // 20 = 80. Z is left out and reported.
    EXPECT_EQ(colorsAt({10, 35, 50, 70, 90}), "r.b.r");
    EXPECT_THAT(test::takeContentErrors(), ElementsAre(HasSubstr("bad.fnt"), HasSubstr("none.fnt"), HasSubstr("ABAZ")));
}

TEST_F(WidgetLookTest, ALoadingBarIsCutOffUnlessItHasEndsToKeep) {
    using enum LoadingBar::Direction;
    struct Case {
        const char* picture;
        LoadingBar::Direction direction;
        float percent;
        const char* colors;
    };
    // At half of 120 points the plain picture is cut at 60, leaving red and half the green. The
    // sliced one is fitted into those 60 and shows all three colours. At 1 percent it keeps its
    // two ends, 40 points, though 1.2 were asked for. Percentages are limited to 0 to 100, and NAN
    // counts as empty.
    const Case cases[] = {
        {"stripes.png", LeftToRight, 50, "rrg..."},  {"stripes.png", RightToLeft, 50, "...gbb"},
        {"stripes.png", LeftToRight, 900, "rrggbb"}, {"sliced", LeftToRight, 50, "rgb..."},
        {"sliced", RightToLeft, 1, "....rb"},        {"sliced", LeftToRight, -5, "......"},
        {"sliced", LeftToRight, NAN, "......"},
    };
    auto& bar = add<LoadingBar>();
    // One bar serves all the cases, so each round sets every property that an earlier one changed.
    for (const Case& each : cases) {
        bar.setPicture(each.picture);
        bar.setContentSize({120, 20});
        bar.setDirection(each.direction);
        bar.setPercent(each.percent);
        EXPECT_EQ(colorsAt({10, 30, 50, 70, 90, 110}), each.colors) << each.picture << " at " << each.percent;
    }
}

TEST_F(WidgetLookTest, AButtonShowsItsState) {
    auto& button = add<Button>("red");
    button.setContentSize({100, 20});
    button.setPressedPicture("blue");
    // A picture that is not found leaves the old one in place.
    EXPECT_FALSE(button.setNormalPicture("none.png"));
    EXPECT_THAT(test::takeContentErrors(), ElementsAre(HasSubstr("none.png")));
    EXPECT_EQ(colorsAt({50}), "r");

    InputDispatcher::get().touchBegan({50, 10});
    EXPECT_EQ(colorsAt({50}), "b");
    InputDispatcher::get().touchEnded({50, 10});

    button.setNormalPicture("sliced");
    // The ends keep 20 points each, so at a width of 100 green runs from 20 to 80.
    EXPECT_EQ(colorsAt({10, 25, 75, 90}), "rggb");
    button.setBright(false);
    // Without a disabled picture the normal one is darkened, so green falls well below 255 but
    // does not vanish.
    EXPECT_THAT(shoot().at({50, 10}).g, testing::AllOf(testing::Gt(100), testing::Lt(180)));
    button.setDisabledPicture("blue");
    EXPECT_EQ(colorsAt({50}), "b");
}

TEST_F(WidgetLookTest, APanelClipsItsChildrenAndKeepsItsBackgroundToItself) {
    auto& panel = add<Layout>(Size{50, 20});
    panel.setBackground(kBlue, 128);
    panel.setClipping(true);
    auto& child = test::addTo<Layout>(panel, Size{100, 20});
    child.setBackground(kRed);
    child.setPositionX(20);
    // Half-opaque blue over black gives 128. The child starts at 20, so this point shows the panel
    // alone.
    EXPECT_TRUE(shoot().shows({10, 10}, {0, 0, 128}));
    // The child is full red, untouched by the opacity of the panel's background, and is cut off at
    // the panel's edge at 50.
    EXPECT_EQ(colorsAt({45, 55}), "r.");
}

TEST_F(WidgetLookTest, OutlinedLabelsShareOneDrawCallAndOutliveAFullAtlas) {
    const TextStyle style{.size = 200, .fill = kGreen, .outline = kRed, .outlineWidth = 12};
    auto& letter = add<TextLabel>("I", style);
    // The heights 240, 400 and 600 keep these clear of the large letter.
    for (const float size : {24, 40, 60}) add<TextLabel>("Well done!", TextStyle{size}).setPosition({300, size * 10});
    const test::Shot before = shoot();
    const Vec2 middle = letter.getContentSize().center();
    EXPECT_EQ(before.drawCalls, 1);
    EXPECT_TRUE(before.shows(middle, kGreen));
    // 77 points from the middle is past the end of the stroke but within its 12 points of outline,
    // above as well as below.
    EXPECT_TRUE(before.shows(middle + Vec2{0, 77}, kRed));
    EXPECT_TRUE(before.shows(middle - Vec2{0, 77}, kRed));

    // More than the atlas holds, within one frame, and every byte there is.
    std::string everything;
    // The counter is an int because a byte could not hold 256 and the loop would not end.
    for (int byte = 0; byte < 256; ++byte) everything += static_cast<char>(byte);
    auto& flood = add<TextLabel>(everything, style);
    // High enough not to cover the letter that is looked at.
    flood.setPositionY(900);
    EXPECT_TRUE(shoot().shows(middle, kGreen));
    flood.removeFromParent();
    // Once the flood is gone, the picture must be the same to the last pixel.
    EXPECT_TRUE(shoot().image.pixels == before.image.pixels);
}

TEST_F(WidgetLookTest, ACharacterThatNoFontHasIsABoxThatIsReportedOnce) {
    auto& label = add<TextLabel>("\U0010FFFF", TextStyle{.size = 100, .fill = kGreen});
    const Size size = label.getContentSize();
    // Further frames draw the box again and must neither lose it nor report it again.
    for (int frame = 0; frame < 3; ++frame) {
        const test::Shot shot = shoot();
        int inked = 0;
        for (float x = 0; x < size.width; ++x) {
            for (float y = 0; y < size.height; ++y) inked += shot.shows({x, y}, kGreen);
        }
        EXPECT_GT(inked, 200);
    }
    label.setString("x\U0010FFFF");
    // The new text has to be drawn before the log is read, or a second report could be missed.
    shoot();
    EXPECT_THAT(test::takeLog(), ElementsAre(HasSubstr("no font has U+10FFFF")));
}

// A word is one picture, and one far longer than the atlas is wide still shows.
TEST_F(WidgetLookTest, AShapedWordOfAnyLengthShows) {
    std::string thai;
    // No spaces, so all the repeats make one word.
    for (int i = 0; i < 300; ++i) thai += "ปิ่น";
    auto& label = add<TextLabel>(thai, TextStyle{.size = 200, .fill = kGreen});
    // Puts the middle of the word at x = 100, so that what is counted comes from deep inside it
    // and not from an end.
    label.setPosition({-label.getContentSize().width / 2 + 100, 0});
    const test::Shot shot = shoot();
    int inked = 0;
    for (float x = 0; x < 200; ++x) {
        for (float y = 0; y < 240; ++y) inked += shot.shows({x, y}, kGreen);
    }
    EXPECT_GT(inked, 1000);
}

}  // namespace
}  // namespace engine
