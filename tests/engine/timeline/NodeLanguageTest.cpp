// The node language, judged by what the engine makes of the compiled files.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "engine/timeline/NodeFiles.h"
#include "tests/engine/timeline/NodeSources.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// "A(B C) D"
std::string outline(const Node& node) {
    std::vector<std::string> names;
    for (const auto& child : node.getChildren()) {
        names.push_back(child->getName() + (child->getChildren().empty() ? "" : "(" + outline(*child) + ")"));
    }
    return fmt::format("{}", fmt::join(names, " "));
}

std::string errorOf(const std::string& source) {
    try {
        test::writeNodeFiles(source);
    } catch (const content::SourceError& error) {
        return error.what();
    }
    return "no error";
}

TEST(NodeLanguage, Expressions) {
    const std::pair<std::string, std::string> cases[] = {
        {"1 + 2 * 3 - 8 / 2 / 2", "5"},
        {"-(1 - 3) % 3 + -1 % 4", "5"},
        {"0.1 + 0.2", "0.3"},
        {"sin(30) + cos(90)", "0.5"},
        {"-cos(90)", "0"},
        {"spots[1][0] + len(spots)", "32"},
        {"[1, 2][1] == 2.0 and not 3 < 2", "1"},
        {"word == \"red\" ? spots[0] : spots[9]", "10,20"},
        {"0 and nothing or max(2, 3) >= 3", "1"},
    };
    for (int i = 0; const auto& [expression, result] : cases) {
        const std::string file = fmt::format("{}.csb", i++);
        test::writeNodeFiles("let word = red\nlet spots = 10,20 30,40\nfile " + file + " name={" + expression + "}");
        EXPECT_EQ(loadNode(file)->getName(), result) << expression;
    }
}

TEST(NodeLanguage, LoopsAndConditions) {
    test::writeNodeFiles(R"(
        for n, word in Cat Dog  # A comment.
            file pet{n}.csb
                let total = 0
                for i in 1..{n + 2}
                    let total = {total + i}
                    if i == 1  # Another.
                        node {word}
                    else if i == 2
                        node Two \
                            {n ? "hidden" : ""}
                    else
                        node Sum{total}
                for i in 1..0
                    node Never
    )");
    EXPECT_EQ(outline(*loadNode("pet0.csb")), "Cat Two");
    EXPECT_EQ(outline(*loadNode("pet1.csb")), "Dog Two Sum6");
    EXPECT_FALSE(loadNode("pet1.csb")->require("Two").isVisible());
}

TEST(NodeLanguage, RandomNumbersDependOnlyOnTheFilesName) {
    const auto compiled = [](const std::string& names, std::string_view wanted) {
        test::writeNodeFiles("for name in " + names + "\n file {name}.csb\n  node x={random(0, 99)} y={pick([1, 2])}");
        return *files::read(wanted);
    };
    EXPECT_EQ(compiled("a b", "b.csb"), compiled("b", "b.csb"));
    EXPECT_NE(compiled("a b", "a.csb"), compiled("a b", "b.csb"));
}

TEST(NodeLanguage, PrefabsTakeArgumentsChildrenAndProperties) {
    const content::nodes::Source kit[] = {{"kit.nodes", R"(
        let gap = 5
        prefab card title width={gap * 2} lit=0
            node size={width},{gap}
                node {title}
                slot
                if lit
                    node Glow
        prefab framed
            card Outer Frame
                node Inner
                    slot
    )"}};
    test::writeNodeFiles(R"(
        let gap = 99
        file a.csb
            card A Ace lit x=3 hidden
                node Mine{gap}
            card B width=7 title=King
            framed
                node Deep
            with B/King
                node Crown
    )",
                         content::nodes::compileKit(kit).get());
    Node& root = *loadNode("a.csb");
    EXPECT_EQ(outline(root), "A(Ace Mine99 Glow) B(King(Crown)) Outer(Frame Inner(Deep))");
    EXPECT_EQ(root.require("A").getContentSize(), (Size{10, 5}));
    EXPECT_EQ(root.require("A").getPosition().x, 3);
    EXPECT_FALSE(root.require("A").isVisible());
    EXPECT_EQ(root.require("B").getContentSize(), (Size{7, 5}));
}

TEST(NodeLanguage, PrefabsBringTracksThatFollowTheCallersPoseAndLength) {
    test::writeNodeFiles(R"(
        prefab bird
            node
                node Wing
                slot
                clip idle 10
                    scale 0:~ end:*2
                    Wing rotation 0:0 step 50%:30 quad_in end:70
        prefab blink who delay=0
            {who} visible 0:1 2:0 delay={delay}
        file a.csb
            bird A scale=-1,1
            bird B
            clip idle 20
                blink B delay=14
    )");
    Node& root = *loadNode("a.csb");
    Timeline* const timeline = loadTimeline("a.csb");
    root.runAction(timeline);
    timeline->pauseAt(9);
    EXPECT_EQ(root.require("A").require("Wing").getRotation(), 0);
    timeline->pauseAt(15);
    EXPECT_EQ(root.require("A").getScale(), Vec2(-1.75, 1.75));
    EXPECT_EQ(root.require("A").require("Wing").getRotation(), 40);
    EXPECT_EQ(root.require("B").require("Wing").getRotation(), 40);
    EXPECT_TRUE(root.require("B").isVisible());
    timeline->pauseAt(16);
    EXPECT_FALSE(root.require("B").isVisible());
}

TEST(NodeLanguage, MistakesNameTheirLine) {
    struct Case {
        std::string body;  // From line 3 on.
        int line;
        std::string reason;
    };
    const Case cases[] = {
        {" node wobble=1", 3, "unknown property 'wobble'"},
        {" node additive", 3, "unknown property 'additive'"},
        {" banana", 3, "unknown prefab"},
        {" node x=1o", 3, "'1o' is not a number"},
        {" node at=1", 3, "not a pair"},
        {" node opacity=256", 3, "between 0 and 255"},
        {" node color=#12345g", 3, "not a colour"},
        {" text Hello", 3, "needs its text"},
        {" text \"open", 3, "not closed"},
        {" node x={1 / 0}", 3, "no number"},
        {" node x={[1][1]}", 3, "no item 1"},
        {" node x={1 +}", 3, "expected a value"},
        {" node x={nope}", 3, "unknown value 'nope'"},
        {"    node\n  node", 4, "indentation"},
        {" else", 3, "no 'if'"},
        {" for", 3, "expected 'for"},
        {" slot", 3, "only a prefab"},
        {" clip c\n  B x 0:1", 4, "no node 'B'"},
        {" clip c\n  A wobble 0:1", 4, "unknown track property"},
        {" clip c\n  A x 0:1 wavy 5:2", 4, "unknown easing 'wavy'"},
        {" clip c\n  A picture 0:a.png", 4, "cannot be keyed"},
        {" clip c\n  at 0:1,1", 4, "root's position"},
        {" clip c 5\n  A x 6:1", 4, "beyond the end"},
        {" clip c 5\n  A x 0:1\n always 5\n  A at 0:1,1", 6, "keys this too"},
        {"file a.csb", 3, "made twice"},
        {" p\nprefab p size\n node", 3, "needs its size"},
        {" p\nprefab p\n node x=q", 5, "called at test.nodes:3"},
        {" p\nprefab p\n p", 5, "calls itself"},
        {"prefab p\nprefab p", 4, "defined already"},
    };
    for (const Case& each : cases) {
        const std::string error = errorOf("file a.csb\n node A\n" + each.body);
        EXPECT_THAT(error, StartsWith(fmt::format("test.nodes:{}: ", each.line))) << each.body;
        EXPECT_THAT(error, HasSubstr(each.reason)) << each.body;
    }
}

}  // namespace
}  // namespace engine
