/*
 * Runs action records of many creator ids through the real file format and checks what they do to
 * a button, its forms, its shader and the sound. A record is written and loaded by loadActions,
 * whose index is then run on the node of a World, a fresh set of open forms. After 30 frames, half
 * a second, a Probe turns the state of interest into plain numbers to compare. Forms must be
 * described before a World opens them, and an action must be loaded before it is run. Further
 * tests cover nodes outside any form, extended particle systems and records too incomplete to give
 * an action.
 */
#include <gmock/gmock.h>

#include "engine/actions/Ease.h"
#include "engine/audio/Audio.h"
#include "tests/zelCore/animation/Character.h"
#include "tests/zelCore/particles/EditorFile.h"
#include "tests/zelCore/ui/ActionFile.h"
#include "tests/zelCore/ui/Forms.h"
#include "zelCore/component/editorData/ExtendParticleDataManager.h"
#include "zelCore/particles/ParticleGroup.h"
#include "zelCore/particles/ParticleSystemQuadExtend.h"
#include "zelCore/ui/UIButton.h"

namespace {

using namespace engine;
using namespace test;
using Numbers = std::vector<float>;

// What the actions can reach: the button of the pop-up "low", under the pop-up "top", over the main form "main".
struct World {
    World() {
        startDesignScreen();
        ui().runWithFormByName("main");
        for (const char* name : {"low", "top"}) {
            ui().popUpFormByName(name);
            ui().getFormByName(name)->outActionDelegate.add([this](cc::UIBase& form) { out = form.getFormName(); });
        }
        node = &shown<cc::UIButton>("low", "button");
        // None of these starts at the value an action would reach, so that actions to a value and
        // by a value differ. With (30, 60) over one second, half the time gives (20, 40) for id 4,
        // which moves to the point, and (25, 50) for id 5, which moves by it.
        node->setPosition({10, 20});
        node->setScale(2);
        node->setSkew({2, 4});
        node->setRotation3D({2, 4, 6});
        node->setColor({100, 100, 100});
        node->setOpacity(100);
        // A new shader for each World, so that a uniform set in one case cannot be read in the
        // next.
        node->getSprite().setShader(create<Shader>(""));
        cc::ActionCreater::getInstance().callFuncHandler = [this](int number) { called = number; };
        // Keeps the last file played. It captures this World, so a test must clear the observer
        // once the World is gone.
        audio::setObserver([this](audio::Id, std::string_view file) { heard = file; });
    }

    // Holds the button by reference count, because some actions close its form or remove it and
    // the probes still read it afterwards.
    RefPtr<cc::UIButton> node;
    int called = 0;
    std::string heard;
    std::string out;
};

using W = const World&;
using Probe = std::function<Numbers(W)>;

// Turns flags, counts and floats alike into floats, which lets one comparison serve all the
// probes.
Numbers numbers(auto... values) {
    return {static_cast<float>(values)...};
}

const Probe position = [](W w) { return numbers(w.node->getPosition().x, w.node->getPosition().y); };
const Probe scale = [](W w) { return numbers(w.node->getScale().x, w.node->getScale().y); };
const Probe skew = [](W w) { return numbers(w.node->getSkew().x, w.node->getSkew().y); };
const Probe angles = [](W w) {
    return numbers(w.node->getRotation3D().x, w.node->getRotation3D().y, w.node->getRotation());
};
const Probe color = [](W w) { return numbers(w.node->getColor().r, w.node->getColor().g, w.node->getColor().b); };
const Probe opacity = [](W w) { return numbers(w.node->getOpacity()); };
const Probe visible = [](W w) { return numbers(w.node->isVisible()); };
const Probe touchable = [](W w) { return numbers(w.node->getEnableUserTouch()); };
const Probe children = [](W w) { return numbers(w.node->getChildren().size()); };
// The whole group, which knows that its stars are still out.
const Probe effect = [](W w) {
    const auto& added = w.node->getChildren();
    const bool running = std::ranges::any_of(added, [](const RefPtr<Node>& child) {
        const auto* group = dynamic_cast<const cc::ParticleGroup*>(child.get());
        return group && group->isRunning();
    });
    return numbers(added.size(), running);
};
const Probe heard = [](W w) { return numbers(w.heard == "sound/click.mp3"); };
const Probe playedOut = [](W w) { return numbers(w.out == "low", w.out == "top"); };
// Four flags for the open forms, then the number of pop-ups: {1, 1, 0, 0, 1} means that "top" has
// closed and "low" is the one pop-up left.
const Probe forms = [](W) {
    const auto open = [](const char* name) { return ui().getFormByName(name) != nullptr; };
    return numbers(open("main"), open("low"), open("top"), open("other"), ui().getPopUpForms().size());
};
// A uniform holds either a colour or a float. The length of the result shows which, so a value of
// the wrong kind cannot match.
const Probe uniform = [](W w) {
    const Shader::Uniform& value = *w.node->getBaseGLProgramState()->getUniform("u");
    const auto* four = std::get_if<ColorF>(&value);
    return four ? numbers(four->r, four->g, four->b, four->a) : numbers(std::get<float>(value));
};

// Looks the button up when the probe runs, not when the case is made, as the World and its forms
// do not exist until then.
Probe opacityIn(const char* form) {
    return [=](W) { return numbers(shown(form, "button").getOpacity()); };
}

// Gives ten points, of which three count: a point with -1 in either coordinate is left out, even
// (-1, 5). The path is thus (0, 0), (40, 80), (100, 0). Half way it is at (40, 80), and a quarter
// of the way, along the straight first leg, at (20, 40). Ids 25 and 27 add the start (10, 20) to
// these.
Record spline(int id, std::vector<Param> params) {
    params.insert(params.end(), {Vec2(0, 0), Vec2(-1, 5), Vec2(40, 80), Vec2(100, 0)});
    params.insert(params.end(), 6, Vec2(-1, -1));
    return {id, params};
}

struct Case {
    Record record;
    Probe probe;
    Numbers expected;  // After half a second.
};

// Some cases matter for what does not happen. The first number of id 58 chooses where to look: 1
// finds buttons on pop-ups only, so the one on "main" stays at 255. For id 57, the value 2 does
// not turn touch back on. Ids 52 and 56 make no sound once the node is hidden.
std::vector<Case> everyCreator() {
    // Unequal lengths tell a sequence from actions run together. In sequence, right ends at 0.25 s
    // and up has had a quarter of its time: (110, 45). Together, up has had half: (110, 70).
    const Record right{5, {0.25, Vec2(100, 0)}};
    const Record up{5, {1.0, Vec2(0, 100)}};
    const Record hide{50};
    constexpr int kDim = 0;  // The control index of an action that sets the opacity to 9.
    // Further sums: the jump to (30, 20) is half way at (20, 20), plus its height of 50. The tint
    // by 900 would reach 550 and stops at 255. For id 23 the angle is 10 + 60 / 2 = 40, and a
    // distance of 1 - 4 / 2 = -1 looks from behind, just like a distance of -1 from the outset.
    std::vector<Case> cases = {
        {{0, {}, {right, up}}, position, {110, 45}},
        {{0, {}, {{2, {}, {{44, {kDim}}}}}}, opacity, {9}},
        {{1, {}, {right, up}}, position, {110, 70}},
        {{2, {}, {{5, {0.1, Vec2(10, 0)}}}}, position, {60, 20}},
        {{3, {3}, {{5, {0.1, Vec2(10, 0)}}}}, position, {40, 20}},
        {{4, {1.0, Vec2(30, 60)}}, position, {20, 40}},
        {{5, {1.0, Vec2(30, 60)}}, position, {25, 50}},
        {{6, {1.0, 4.0, 6.0}}, scale, {3, 4}},
        {{7, {1.0, 4.0, 6.0}}, scale, {5, 7}},
        {{8, {1.0, Vec3{10, 20, 30}}}, angles, {6, 12, 18}},
        {{9, {1.0, Vec3{10, 20, 30}}}, angles, {7, 14, 21}},
        {{10, {1.0, 10.0, 20.0}}, skew, {6, 12}},
        {{11, {1.0, 10.0, 20.0}}, skew, {7, 14}},
        {{12, {1.0, Vec2(30, 20), 50.0, 1}}, position, {20, 70}},
        {{13, {1.0, Vec2(30, 20), 50.0, 1}}, position, {25, 80}},
        {{14, {1.0, Vec2(80, 0), Vec2(0, 160), Vec2(70, 60)}}, position, {40, 70}},
        {{15, {1.0, Vec2(80, 0), Vec2(0, 160), Vec2(80, 80)}}, position, {50, 90}},
        {{16, {2.5}}, opacity, {131}},
        {{17, {1.0}}, opacity, {50}},
        {{18, {1.0, 200}}, opacity, {150}},
        {{19, {1.0, 200, 0, 120}}, color, {150, 50, 110}},
        {{20, {1.0, 20, -40, 900}}, color, {110, 80, 255}},
        {{21, {2.0, 1}}, visible, {0}},
        {{21, {2.0, 0}}, visible, {1}},
        {{0, {}, {{22, {0.25}}, up}}, position, {10, 45}},
        {{23, {1.0, 1.0, 0.0, 10.0, 60.0, 0.0, 0.0}}, angles, {0, -40, 6}},
        {{23, {1.0, 1.0, 0.0, 10.0, 60.0, 0.0, 180.0}}, angles, {40, 0, 6}},
        {{23, {1.0, -1.0, 0.0, 10.0, 60.0, 0.0, 0.0}}, angles, {0, 140, 6}},  // From behind.
        {{23, {1.0, 1.0, -4.0, 10.0, 60.0, 0.0, 0.0}}, angles, {0, 140, 6}},
        {{23, {1.0, 0.0, 0.0, 10.0, 60.0, 0.0, 0.0}}, angles, {2, 4, 6}},  // In the node, seeing no way to turn it.
        {spline(24, {2.0, 1.0}), position, {20, 40}},
        {spline(25, {2.0, 1.0}), position, {30, 60}},
        {spline(26, {1.0}), position, {40, 80}},
        {spline(27, {1.0}), position, {50, 100}},
        {{43, {5}}, [](W w) { return numbers(w.called); }, {5}},
        {{44, {kDim}}, opacity, {9}},
        {{45, {"top"}}, forms, {1, 1, 0, 0, 1}},
        {{46, {"other"}}, forms, {0, 1, 1, 1, 2}},
        {{47}, forms, {1, 0, 1, 0, 1}},
        {{48}, playedOut, {1, 0}},
        {{49, {"other"}}, forms, {1, 1, 1, 1, 3}},
        {hide, visible, {0}},
        {{0, {}, {hide, {51}}}, visible, {1}},
        {{52, {"sound/click.mp3"}}, heard, {1}},
        {{0, {}, {hide, {52, {"sound/click.mp3"}}, {56, {"sound/click.mp3"}}}}, heard, {0}},
        {{53},
         [](W w) { return numbers(w.node->isRunning(), ui().getFormByName("low")->getElements().size()); },
         {0, 0}},
        {{54, {"top"}}, forms, {1, 1, 0, 0, 1}},
        {{55, {"top"}}, playedOut, {0, 1}},
        {{56, {"sound/click.mp3"}}, heard, {1}},
        {{0, {}, {{57, {0}}, {57, {2}}}}, touchable, {0}},
        {{0, {}, {{57, {0}}, {57, {1}}}}, touchable, {1}},
        {{58, {0, "main", "button", kDim}}, opacityIn("main"), {9}},
        {{58, {1, "main", "button", kDim}}, opacityIn("main"), {255}},
        {{58, {1, "top", "button", kDim}}, opacityIn("top"), {9}},
        {{59, {33}}, [](W w) { return numbers(w.node->getZOrder()); }, {33}},
        {{60, {"pip", 0}}, children, {2}},
        {{60, {"pip", 1}}, children, {1}},  // Over by now.
        {{61, {"boom"}}, effect, {2, 1}},
        {{62, {1.0, 2.0, 4.0, "u"}}, uniform, {3}},
        {{63, {"u", "1|0.5|0|1"}}, uniform, {1, 0.5, 0, 1}},
        {{63, {"u", "1|0.5|0"}}, uniform, {0, 0, 0, 0}},
    };
    // Ids 28 to 42, three for each family. The families must stand in the order of their ids, and
    // the three forms of a family must follow each other in Ease.
    int id = 28;
    for (const Ease family : {Ease::BounceIn, Ease::BackIn, Ease::ElasticIn, Ease::ExpoIn, Ease::SineIn}) {
        for (int form = 0; form < 3; ++form) {
            // Half a second of 1.25 s is a progress of 0.4. The move of 1000 magnifies the curve,
            // so the tolerance of 0.01 is 0.00001 of progress.
            const float progress = eased(static_cast<Ease>(static_cast<int>(family) + form), 0.4f);
            cases.push_back({{id++, {}, {{5, {1.25, Vec2(1000, 0)}}}}, position, {10 + 1000 * progress, 20}});
        }
    }
    return cases;
}

// World opens the first three; "other" is left for the actions that open a form themselves.
void describeForms() {
    for (const char* name : {"main", "low", "top", "other"}) {
        ui().addForm(name, {element<cc::UIButton>("button", {{0, 0}, {10, 10}})});
    }
}

TEST(ActionCreater, EveryCreatorDoesItsWork) {
    describeForms();
    // The character and effect data must be in place before the cases with ids 60 and 61 run.
    writeCharacter("pip", "pip");
    const std::string boxes = shorts({0, 0, 0, 0, 0, 0, 0, 0});
    writeResource("ANIMATION/pip.sp", shorts({0, 2}) + counted("wave") + boxes + counted("turn") + boxes);
    writeResource("effects.bin", EditorFile(106).bytes);
    ASSERT_TRUE(cc::ExtendParticleDataManager::getInstance().initWithFile("effects.bin"));
    // Has to be the first load of all: new controls go after those already there, and kDim counts
    // on index 0.
    loadActions({{18, {0.0, 9}}});

    for (const Case& each : everyCreator()) {
        const int control = loadActions({each.record});
        SCOPED_TRACE(fmt::format("case {}, id {}", control, each.record.id));
        World world;
        cc::ActionDataManager::getInstance().runActionByNode(world.node, control);
        runFrames(30);
        // Pointwise also fails when the two lists differ in length.
        EXPECT_THAT(each.probe(world), testing::Pointwise(testing::FloatNear(0.01f), each.expected));
        // Ids 46 and 49 open this form, and if it stayed open the forms probe of a later case
        // would count it.
        ui().removeExistFormFromMapByName("other");
    }
    // The observer still points to the last World, which no longer exists.
    audio::setObserver({});
}

TEST(ActionCreater, APlainNodeMeansTheTopPopUpAndItsOwnShader) {
    describeForms();
    // Playing out comes before closing, since both act on the top pop-up: in the other order, id
    // 48 would find "low" on top.
    const int control = loadActions({{0, {}, {{48}, {47}, {62, {0.0, 0.0, 7.0, "u"}}}}});
    World world;
    auto& sprite = addTo<Sprite>(*Director::get().getRunningScene());
    // Both nodes share one shader object, so the uniform probe, which reads the button's, sees
    // what the action sets through the sprite.
    sprite.setShader(world.node->getBaseGLProgramState());
    cc::ActionDataManager::getInstance().runActionByNode(&sprite, control);
    // One frame is enough, as no step in the sequence takes time.
    runFrames(1);
    EXPECT_EQ(world.out, "top");
    EXPECT_EQ(forms(world), numbers(1, 1, 0, 0, 1));
    EXPECT_EQ(uniform(world), numbers(7));
    audio::setObserver({});
}

TEST(ActionCreater, TheShaderActionsReachAnExtendedParticleSystemsOwnShader) {
    const std::pair<Record, Numbers> cases[] = {
        {{62, {1.0, 2.0, 4.0, "u"}}, {3}},
        {{63, {"u", "1|0.5|0|1"}}, {1, 0.5, 0, 1}},
    };
    for (const auto& [record, expected] : cases) {
        const int control = loadActions({record});
        auto& effect = addTo<ParticleSystemQuadExtend>(startScene());
        effect.setGLProgramState(create<Shader>(""));
        cc::ActionDataManager::getInstance().runActionByNode(&effect, control);
        runFrames(30);
        const Shader::Uniform* value = effect.getGLProgramState()->getUniform("u");
        ASSERT_NE(value, nullptr) << record.id;
        const auto* four = std::get_if<ColorF>(value);
        EXPECT_EQ(four ? numbers(four->r, four->g, four->b, four->a) : numbers(std::get<float>(*value)), expected)
            << record.id;
    }
}

TEST(ActionCreater, RecordsThatLackSomethingGiveNoAction) {
    const Record wait{22, {1.0}};
    // The time goes in the first place and leaves ten blank points, so the spline has nothing to
    // pass through.
    std::vector<Param> noPoints(11, Vec2(-1, -1));
    noPoints[0] = 1.0;
    // Groups with no usable child, repeats with a count of 0 or none, a move without its target
    // and an unknown id. In the last record an ease holds an endless repeat, which has no length
    // to ease over.
    const std::vector<Record> records = {{0},
                                         {1},
                                         {2},
                                         {3, {2}},
                                         {3, {0}, {wait}},
                                         {3, {}, {wait}},
                                         {4, {1.0}},
                                         {26, noPoints},
                                         {30},
                                         {64},
                                         {0, {}, {{64}}},
                                         {30, {}, {{2, {}, {wait}}}}};
    loadActions(records);
    auto& manager = cc::ActionDataManager::getInstance();
    // Such records still load and fail only when they are built. The check also makes sure that
    // the tables were empty before, because index i below has to mean record i.
    ASSERT_EQ(manager.getTables().controls.size(), records.size());
    for (int i = 0; i < std::ssize(records); ++i) EXPECT_EQ(manager.getGameActionBy(i), nullptr) << i;
}

}  // namespace
