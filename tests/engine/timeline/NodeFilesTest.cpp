#include "engine/timeline/NodeFiles.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "engine/timeline/Reader.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TextField.h"
#include "tests/engine/timeline/NodeSources.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

void writeBlankPicture(std::string_view name, int width, int height) {
    savePng({width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * Image::kBytesPerPixel)},
            test::writeResource(name, ""));
}

// Shows every frame of the file in the running scene.
void playThrough(Scene& scene, const std::string& name) {
    Node* const root = loadNode(name);
    Timeline* const timeline = loadTimeline(name);
    scene.addChild(root);
    root->runAction(timeline);
    const nodefile::File& file = nodefile::load(name);
    for (const nodefile::Clip& clip : file.clips) {
        timeline->play(file.string(clip.name), false);
        while (timeline->isPlaying()) timeline->step(1.0f / 60);
    }
    for (const nodefile::Loop& loop : file.loops) {
        if (loop.track.channel != nodefile::Channel::Picture) continue;
        for (int frame = 0; frame < loop.period; ++frame) root->update(1.0f / 60);
    }
    test::runFrames(1);
    root->removeFromParent();
}

TEST(NodeFiles, EveryShippedFileLoadsAndPlays) {
    Scene& scene = test::startScene();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::resourceRoot())) {
        if (entry.path().extension() != ".csb") continue;
        const std::string name = entry.path().lexically_relative(test::resourceRoot());
        playThrough(scene, name);
        EXPECT_THAT(test::takeContentErrors(), IsEmpty()) << name;
    }
}

TEST(NodeFiles, WidgetsGetTheirProperties) {
    writeBlankPicture("small.png", 24, 10);
    writeBlankPicture("large.png", 60, 40);
    test::writeNodeFiles(R"(
        file a.csb
            button Play large.png at=5,6 touch=0 tag=-7
                text Title "Go\non" 40 fill=#ff8000 y=3
            digits Coins "1/2" small.png hidden z=-1
            bar Bar large.png percent=25
            field Nick "Your name" size=200,50 max_length=9
            scroll Map size=100,100 inner=100,900
                sprite Tree small.png at=30,800
                sprite Log small.png size=80,8
            pages Book size=100,100
                panel One
                panel Two
            clip grow 5
                Tree picture 0:~ 5:large.png
                Log picture 5:large.png
                Bar percent 0:0 5:80
    )");
    Node& root = *loadNode("a.csb");
    EXPECT_EQ(root.getChildren().front()->getName(), "Coins");
    EXPECT_EQ(root.require<AtlasLabel>("Coins").getString(), "1/2");
    EXPECT_FALSE(root.require("Coins").isVisible());
    EXPECT_FALSE(root.require<Button>("Play").isTouchEnabled());
    EXPECT_EQ(root.require("Play").getTag(), -7);
    const auto& title = root.require<TextLabel>("Title");
    EXPECT_EQ(title.getWorldPosition(), Vec2(5, 9));
    EXPECT_EQ(title.getString(), "Go\non");
    EXPECT_EQ(title.getStyle().fill, (Color{255, 128, 0}));
    EXPECT_EQ(root.require<LoadingBar>("Bar").getPercent(), 25);
    EXPECT_EQ(root.require<TextField>("Nick").getMaxLength(), 9);
    EXPECT_EQ(root.require<ScrollView>("Map").getInnerContainer().getPosition(), Vec2(0, -800));
    EXPECT_EQ(root.require("Tree").getPosition(), Vec2(30, 800));
    EXPECT_EQ(root.require("Two").getPosition(), Vec2(100, 0));

    Timeline* const timeline = loadTimeline("a.csb");
    timeline->pauseAt(4);
    root.runAction(timeline);
    EXPECT_EQ(root.require("Tree").getContentSize(), (Size{24, 10}));
    timeline->pauseAt(5);
    EXPECT_EQ(root.require("Tree").getContentSize(), (Size{60, 40}));
    EXPECT_EQ(root.require("Log").getContentSize(), (Size{80, 8}));
    EXPECT_EQ(root.require<LoadingBar>("Bar").getPercent(), 80);
}

TEST(NodeFiles, RunawayNestingIsCutOff) {
    test::writeNodeFiles(R"(
        file ring.csb
            instance Inner ring.csb
        for i in 0..8
            file fan{i}.csb
                for j in 1..10
                    instance fan{i + 1}.csb
        file fan9.csb
    )");
    EXPECT_THAT(loadNode("ring.csb")->require("Inner").getChildren(), IsEmpty());
    EXPECT_THAT(test::takeContentErrors(), ElementsAre(HasSubstr("nested in itself")));
    loadNode("fan0.csb");
    EXPECT_LT(Node::liveCount(), 2 * nodefile::kMaxNodes);
    EXPECT_THAT(test::takeContentErrors(), Contains(HasSubstr("too often")));
}

TEST(NodeFiles, DamagedFilesAreRefusedOrHarmless) {
    test::writeNodeFiles(R"(
        file a.csb
            scroll size=9,9 inner=9,90
                sprite S scale=2
                    text T "hi" 20 outline=2 align=left
            clip a 6
                S picture 0:~ 3:x.png
                T color 0:#000000 back_out 6:~
                event 2 ping
            clip b 4
                event 1 pong
            always 5
                S rotation 0:0 5:9
    )");
    const std::string whole = files::read("a.csb").value();
    ASSERT_TRUE(nodefile::decode(whole));
    for (size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(nodefile::decode(whole.substr(0, size))) << size;

    test::writeResource("cut.csb", whole.substr(0, whole.size() / 2));
    EXPECT_THAT(loadNode("cut.csb")->getChildren(), IsEmpty());
    EXPECT_THAT(test::takeContentErrors(), ElementsAre(HasSubstr("cut.csb is damaged")));

    Scene& scene = test::startScene();
    Random random(1);
    for (size_t i = 0; i < whole.size() * 20; ++i) {
        std::string bytes = whole;
        bytes[i % bytes.size()] = static_cast<char>(random.below(i % 3 == 0 ? 256 : 16));
        if (!nodefile::decode(bytes)) continue;
        const std::string name = fmt::format("garbled{}.csb", i);
        test::writeResource(name, bytes);
        playThrough(scene, name);
    }
    test::takeContentErrors();
}

}  // namespace
}  // namespace engine
