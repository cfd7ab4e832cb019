/*
 * Runs driver scripts against a small page made for the purpose and checks what they print, do and
 * refuse. The fixture writes the page, starts a driver on it and collects its output in a stream
 * that run() empties after each script. Some tests go past the script, setting callbacks on nodes
 * or making host calls, and then see through it what came of them.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <sstream>

#include "bridge/HostBridge.h"
#include "engine/base/Files.h"
#include "engine/ui/Button.h"
#include "tests/engine/timeline/NodeSources.h"
#include "tools/drive/Script.h"

using namespace drive;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class Drive : public testing::Test {
protected:
    // The files must exist before the driver starts, which is why it is an optional filled in here
    // and not a plain member. The page holds three nodes called Word and two buttons at the same
    // spot, to make the choice between them matter.
    Drive() {
        test::writeNodeFiles(R"(
for name in Scene_ui_logo Scene_ui_home
    file {name}.csb
        panel Panel_bg
        clip animation0 1
        clip animation1 1
file Test_Page.csb size=720,1280
    rect Corner #ff0000 size=100,200
    node Back
        text Word "behind" 30
        button Covered kit/coin.png at=300,300
    node Front
        text Word "say \"hi\" #1" 30
        button Cover kit/coin.png at=300,300
        field Name "" 30 at=300,900 size=300,80
    text Word "hidden" 30 hidden
)");
        driver.emplace(Options{.out = &out});
        run("show Test_Page.csb");
    }

    std::string run(std::string_view script) {
        runScript(*driver, script);
        // Only the contents are swapped out. The stream itself stays where it is, since the driver
        // keeps its address.
        return std::exchange(out, {}).str();
    }

    // Declared before the driver, so that it is destroyed after it.
    std::ostringstream out;
    std::optional<Driver> driver;
};

TEST_F(Drive, FindsTheFrontMostVisibleNodeAndTouchesForReal) {
    // The hidden Word comes last on the page and is passed over. The # within the quotes is text,
    // while the one after them starts a comment.
    run(R"(expect Word "say \"hi\" #1"  # a comment)");
    // A path may name a node by its class: Back/TextLabel finds the Word under Back.
    run("expect Back/TextLabel behind \n\n tap Name \n type two words \n back \n expect Name two words");

    std::string touched;
    for (const char* name : {"Covered", "Cover"}) {
        dynamic_cast<engine::Button&>(driver->get(name)).setTouchCallback([&](engine::Widget& button, auto) {
            touched = button.getName();
        });
    }
    // The tap goes to the place of Covered, and the button lying over it receives the touch.
    run("tap Covered");
    EXPECT_EQ(touched, "Cover");
}

TEST_F(Drive, PrintsJsonLines) {
    EXPECT_THAT(run("tree"), HasSubstr(R"(/Corner","class":"ColorLayer","name":"Corner","text":"",)"
                                       R"("rect":[0.0,0.0,100.0,200.0]})"));
    EXPECT_THAT(run("calls"), testing::StartsWith("{\"call\":\"showBanner\",\"args\":[\"default\",4]}\n"));
    // Printing the calls also clears them.
    EXPECT_EQ(run("calls"), "");
    // The second line counts only the 7 frames since the first.
    EXPECT_THAT(run("stats\n frames 7\n stats"), HasSubstr("}\n{\"frames\":7,"));
}

// A long run that seldom asks keeps only the newest calls, and says how many went before them.
TEST_F(Drive, KeepsTheNewestCallsOfALongRun) {
    constexpr int kCalls = 20000;
    // Clears the calls made while starting up, which would otherwise spoil the sum below.
    run("calls");
    for (int i = 0; i < kCalls; ++i) HostBridge::trackEvent(std::to_string(i), "");
    std::istringstream lines(run("calls"));
    std::string first, line, last;
    std::getline(lines, first);
    int kept = 0;
    for (; std::getline(lines, line); ++kept) last = line;
    int dropped = 0;
    ASSERT_EQ(std::sscanf(first.c_str(), "{\"droppedCalls\":%d}", &dropped), 1) << first;
    EXPECT_EQ(dropped + kept, kCalls);
    EXPECT_GT(kept, 0);
    EXPECT_EQ(last, fmt::format("{{\"call\":\"trackEvent\",\"args\":[\"{}\",\"\"]}}", kCalls - 1));

    HostBridge::trackEvent("after", "");
    // The count of dropped calls was cleared too, so no such line comes first this time.
    EXPECT_EQ(run("calls"), "{\"call\":\"trackEvent\",\"args\":[\"after\",\"\"]}\n");
}

TEST_F(Drive, FilmsAnArea) {
    const std::string file = engine::files::writablePath() / "film.png";
    run(fmt::format("film {} 2 1 0 0 100 200", file));
    const auto film = engine::decodeImage(engine::files::read(file).value());
    ASSERT_TRUE(film);
    // Two shots of 100 by 200 lie side by side, so the film is at least 200 wide and no higher
    // than one shot.
    EXPECT_EQ(film->height, 200);
    EXPECT_GE(film->width, 200);
    // The last four bytes are the last pixel, opaque red from the Corner that fills the filmed
    // area.
    EXPECT_THAT(std::span(film->pixels).last(4), testing::ElementsAre(255, 0, 0, 255));
}

TEST_F(Drive, FailsWithTheLineAndTheReason) {
    const std::pair<std::string, const char*> cases[] = {
        {"dance", "no such command"},         {"frames", "missing"},
        {"frames 2x", "not a whole number"},  {"back 1", "expected: back"},
        {"tap Front/Covered", "there is no"}, {"until LayerHome 5", "has not come"},
        {"gone Word 5", "still there"},       {"expect Back/Word other", "shows \"behind\""},
        {"type text", "no text field"},       {"open LayerNone", "LayerPrivacy"},
        {"monkey 5000", "nothing has left"},  {"show Absent.csb", "content error"},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT([&] { run("# first\n" + line + "\nframes 1"); },
                    ThrowsMessage<Failure>(testing::AllOf(HasSubstr("line 2: " + line), HasSubstr(reason))));
    }
    // Absent.csb was meant to fail, so the content errors it left are taken away here.
    test::takeContentErrors();
}

}  // namespace
