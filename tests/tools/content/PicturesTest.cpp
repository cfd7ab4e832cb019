/*
 * Checks the way of a picture from its SVG source to the screen, stage by stage. The first test
 * reads sources straight into drawings, and the packing test hands made-up drawings to the packer.
 * The other two write sources and run the whole build, one to catch its errors and one to load the
 * result as a sprite and look at its pixels. Sources go under pictures/ in the test's resource
 * folder, and the build writes its output to that same folder, where the engine looks.
 */
#include "tools/content/pictures/Pictures.h"

#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "tests/support/Screen.h"
#include "tests/support/Stage.h"
#include "tests/support/Support.h"
#include "tools/content/pictures/Packer.h"

namespace content::pictures {
namespace {

using testing::HasSubstr;
using testing::Not;

std::filesystem::path writeSource(const std::string& name, const std::string& body) {
    return test::writeResource("pictures/" + name, "<svg>\n" + body + "</svg>");
}

// Builds the sources written so far into resources that the engine finds.
void buildPictures() {
    // The empty file "here" serves only to learn the path of the resource folder, which is both
    // the input of the plan and the place its jobs write to.
    for (const Job& job : planPictures(test::writeResource("here", "").parent_path())) job.run(test::writeResource);
}

TEST(Pictures, ExpandsTablesShapesAndArithmeticAndTakesOnlyTheDefsItNeeds) {
    const auto shared = writeSource("shared/s.svg", R"svg(
        <table name="hues">hue  paint
                           red  "#f 0"
                           blue #00f</table>
        <defs><linearGradient each="hues" id="{hue}" href="#base"/><linearGradient id="base"/></defs>
        <shape name="dot" r="1" d="{r*2}"><circle r="{r}" cx="{d}"/><content/></shape>)svg");
    // The raw string needs a delimiter of its own, since the )" after {hue} would end a plain one.
    const auto source = writeSource("a/a.svg", R"svg(
        <picture each="hues n=2..3" name="res/{hue}{n}.png" size="10 {n*4}">
            <dot r="{-(n + 1) * 2 % 5}" at="1 2" fill="url(#{hue})"><text>{paint} &amp; {n}</text></dot>
        </picture>)svg");

    const std::vector<Drawing> drawings = readDrawings({source}, {shared});
    // Two rows of hues times n=2 and n=3. The last loop turns fastest, so the order is red2, red3,
    // blue2, blue3.
    ASSERT_EQ(drawings.size(), 4u);
    EXPECT_EQ(drawings[1].name, "red3.png");
    // With n=3 the size is 12 high, and at 1.5 pixels to the point that makes 18.
    EXPECT_EQ(drawings[1].height, 18);
    // For n=3 the r is -(3 + 1) * 2 % 5 = -8 % 5 = -3, the remainder keeping the sign of the
    // dividend, and the default d follows it to -6. The quotes in the table keep the space in "#f
    // 0".
    EXPECT_THAT(drawings[1].svg, HasSubstr(R"(<circle r="-3" cx="-6"></circle><text>#f 0 &#38; 3</text>)"));
    // The picture names only the red gradient; base comes along because red refers to it, although
    // it is defined later.
    EXPECT_THAT(drawings[1].svg, HasSubstr(R"(id="base")"));
    EXPECT_THAT(drawings[1].svg, Not(HasSubstr("blue")));
}

TEST(Pictures, NamesTheLineAndTheReasonOfAMistake) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"<g fill='url(#nope)'/>", "nothing has the id #nope"},
        {"<use href='#nope'/>", "nothing has the id #nope"},
        {"<feDropShadow/>", "feDropShadow is not drawn"},
        {"<cirlce/>", "<cirlce> is neither"},
        {"<g x='{n+1}'/>", "{n+1} uses 'n'"},
        {"<g x='{1/0}'/>", "{1/0} cannot"},
        {"<g x='1' x='2'/>", "x is given twice"},
        {"<g each='hues'/>", "there is no table hues"},
        {"<g at='1'/>", "at takes 2 to 4 numbers"},
        {"<g x=1/>", ""},
        {"<loop/></picture><shape name='loop'><loop/></shape><picture>", "this shape draws itself"},
        {"</picture><picture name='res/a.png' size='8 8'>", "a.png is already drawn at"},
        {"</picture><picture name='b.png' size='8 8' slices='4 0 4 0'>", "the slices"},
        {"</picture><picture name='b.png' size='8 8' slice='1'>", "<picture> takes no slice"},
        {"</picture><picture name='b.png' size='8 9600'>", "12 by 14400 pixels"},
        {"</picture><picture name='b.png' size='8 2863311872'>", "12 by 4294967808 pixels"},
    };
    for (const auto& [mistake, reason] : mistakes) {
        writeSource("a/a.svg", "<picture name='a.png' size='8 8'>\n" + mistake + "</picture>");
        EXPECT_THAT(buildPictures, testing::ThrowsMessage<SourceError>(HasSubstr("a.svg:3: " + reason))) << mistake;
    }
}

TEST(Pictures, PacksEveryDrawingOnceWithoutOverlapOrMixedDensities) {
    std::vector<Drawing> drawings;
    for (int i = 0; i < 300; ++i) {
        // The remainders spread the widths over 1 to 400 and the heights over 1 to 350. Each ninth
        // drawing, from the first on, has density 1.
        drawings.push_back({.width = 1 + i * 37 % 400, .height = 1 + i * 91 % 350, .density = i % 9 ? 1.5f : 1});
    }
    drawings.push_back({.width = 3000, .height = 10, .density = 1});

    size_t placed = 0;
    for (const Page& page : pack(drawings)) {
        // A page may exceed 2048 only for a drawing that has it to itself, as the one 3000 wide
        // must.
        EXPECT_TRUE(page.placements.size() == 1 || std::max(page.width, page.height) <= 2048);
        std::vector<bool> taken(static_cast<size_t>(page.width) * page.height);
        for (const auto& [drawing, left, top] : page.placements) {
            ++placed;
            ASSERT_EQ(drawing->density, page.placements[0].drawing->density);
            // Checked before the pixels are marked, because an x past the right edge would count
            // as a pixel of the next row.
            ASSERT_LE(left + drawing->width + kBorder, page.width);
            for (int y = top - kBorder; y < top + drawing->height + kBorder; ++y) {
                for (int x = left - kBorder; x < left + drawing->width + kBorder; ++x) {
                    ASSERT_FALSE(taken.at(y * page.width + x));
                    taken[y * page.width + x] = true;
                }
            }
        }
    }
    EXPECT_EQ(placed, drawings.size());
}

TEST(Pictures, ReachTheScreenUprightWithTheirAlphaAndCleanEdges) {
    // The green neighbours fill their pictures to the edge, so any colour that leaks in from
    // beside the flag in the packed page would show in its red or blue.
    writeSource("a/a.svg", R"(
        <picture name="flag.png" size="8 8" origin="0 0">
            <rect width="8" height="4" fill="#f00"/><rect y="4" width="8" height="4" fill="#00f" opacity=".5"/>
        </picture>
        <picture each="i=1..4" name="neighbour{i}.png" size="8 8"><circle r="9" fill="#0f0"/></picture>)");
    buildPictures();

    auto& flag = test::addTo<engine::Sprite>(test::startScene(), "flag.png");
    EXPECT_EQ(flag.getContentSize().width, 8);
    flag.setPosition({200, 200});
    // 8 points times 50 make 400, so the flag spans 0 to 400 both ways. The points probed below
    // lie 2 from its edges, within a small part of one source pixel.
    flag.setScale(50);

    const test::Shot shot = test::shoot();
    EXPECT_TRUE(shot.shows({398, 398}, {255, 0, 0}));
    // Half of 255 blue over black gives 128. The screen's y runs upward, so the lower half of the
    // SVG is found near 0.
    EXPECT_TRUE(shot.shows({2, 2}, {0, 0, 128}));
}

}  // namespace
}  // namespace content::pictures
