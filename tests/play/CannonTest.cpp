// The cannon on its own play screen, without a level: what each of its actions and the dog's moods show, and the
// dotted line that it aims along.
#include "engine/timeline/NodeFiles.h"
#include "play/Cannon.h"
#include "play/GamePlayLayer.h"
#include "play/HintLine.h"
#include "tests/play/dialogs/DialogTest.h"

namespace test {
namespace {

using engine::Node;

// The first frame of a clip, which a fresh animation of that kind shows at once.
int firstFrameOf(AniKind kind, std::string_view clip) {
    // The frame number stands for the clip, so two clips with the same first frame would not be
    // told apart.
    auto* twin = engine::create<ObjAni>(kind);
    twin->setAnimation(clip, false);
    return twin->getTimeline().getCurrentFrame();
}

ObjAni& partOf(const BatteryTop& top, AniKind kind) {
    for (const auto& child : top.getChildren()) {
        if (auto* part = dynamic_cast<ObjAni*>(child.get()); part && part->getKind() == kind) return *part;
    }
    // Throws rather than returning null, so a missing part ends the test with a message.
    throw std::logic_error("the cannon lacks a part");
}

class CannonActs : public DialogTest {
protected:
    CannonActs() {
        scene().addChild(screen);
        cannon.init(*screen);
    }

    // Holds right after a clip is set; once frames run, the part may have moved off its first
    // frame.
    bool shows(AniKind kind, std::string_view clip) const {
        return partOf(cannon.getTop(), kind).getTimeline().getCurrentFrame() == firstFrameOf(kind, clip);
    }

    Node* screen = engine::loadNode(GamePlayLayer::kScreenFile);
    Cannon cannon;
};

TEST_F(CannonActs, EachActionPlaysItsPose) {
    const struct {
        std::string_view name;
        std::function<void(Cannon&)> act;
        std::string_view dog;
        std::string_view barrel;  // Empty where the barrel stays as it stands.
    } kCases[] = {
        {"touch down", [](Cannon& c) { c.playBatteryActionWithType(BatteryType::TouchDown); }, "dog_hode", ""},
        {"touch up", [](Cannon& c) { c.playBatteryActionWithType(BatteryType::TouchUp); }, "dog_stand", ""},
        {"fruit shot", [](Cannon& c) { c.playBatteryActionWithType(BatteryType::FruitShot); }, "dog_shoot", "shoot"},
        {"shot", [](Cannon& c) { c.playShoot(); }, "dog_shoot", "shoot"},
        {"braced", [](Cannon& c) { c.setBraced(true); }, "dog_hode", ""},
        {"normal", [](Cannon& c) { c.DogNormal(); }, "dog_stand", ""},
    };
    for (const auto& step : kCases) {
        // Puts both parts into a known pose, so that nothing carries over from the case before.
        cannon.playBatteryActionWithType(BatteryType::TouchDown);
        partOf(cannon.getTop(), AniKind::PaoTou).setAnimation("stand", true);
        step.act(cannon);
        EXPECT_TRUE(shows(AniKind::PaoDog, step.dog)) << step.name;
        EXPECT_TRUE(shows(AniKind::PaoTou, step.barrel.empty() ? "stand" : step.barrel)) << step.name;
    }
}

TEST_F(CannonActs, TheDogsMoodsWaitForWhatHeIsDoingButGlassesGoOnAtOnce) {
    for (const auto mood : {&Cannon::DogWinHappy, &Cannon::DogFailLose}) {
        cannon.playBatteryActionWithType(BatteryType::FruitShot);
        (cannon.*mood)();
        // The mood does not break into the shot: the dog still shows the first frame of dog_shoot.
        EXPECT_TRUE(shows(AniKind::PaoDog, "dog_shoot"));
    }
    // The glasses are a node within the dog and not a clip, so they can come on while he is busy.
    Node& glasses = partOf(cannon.getTop(), AniKind::PaoDog).require("Node_glasses");
    EXPECT_FALSE(glasses.isVisible());
    cannon.DogShowGlasses();
    EXPECT_TRUE(glasses.isVisible());
}

TEST_F(CannonActs, ANewSkinRebuildsTheBarrelAndTheBaseOnly) {
    // Identity tells a rebuilt part from a kept one: the dog must be the same object, the barrel a
    // new one.
    const ObjAni* dog = &partOf(cannon.getTop(), AniKind::PaoDog);
    const ObjAni* barrel = &partOf(cannon.getTop(), AniKind::PaoTou);
    cannon.ChangePaoTopSkin(2);
    EXPECT_EQ(&partOf(cannon.getTop(), AniKind::PaoDog), dog);
    EXPECT_NE(&partOf(cannon.getTop(), AniKind::PaoTou), barrel);
    // Dog, barrel and base: the old barrel and base have left instead of piling up beside the new
    // ones.
    EXPECT_EQ(cannon.getTop().getChildren().size(), 3u);
}

// The dots that a line shows on each of its legs, or -1 for a leg that is hidden.
std::vector<int> dotsShown(const HintLine& line) {
    std::vector<int> dots;
    for (const auto& leg : line.getChildren()) {
        // A leg's dots lie one level down, under its first child. They are counted for visible
        // legs alone, so a leg without dots, 0, differs from a hidden one, -1.
        const auto& column = leg->getChildren().front()->getChildren();
        dots.push_back(leg->isVisible() ? static_cast<int>(std::ranges::count_if(
                                              column, [](const auto& dot) { return dot->isVisible(); }))
                                        : -1);
    }
    return dots;
}

using AimingLine = DialogTest;

TEST_F(AimingLine, ShowsItsLegsByTheirEnds) {
    using engine::Vec2;
    constexpr Vec2 kStart{360, 200};
    // A short line has two legs and a long one three. With its end 300 away the first leg shows 10
    // dots in either; at 600 the short one stops at 15, while the long one goes on to 20. The
    // short one's second leg is a mere hint, 3 dots though its end lies 400 further on, and is
    // hidden when the first leg is 600 long.
    const struct {
        std::string_view name;
        bool isLong;
        Vec2 first, second, third;
        bool bounces, bouncesAgain;
        std::vector<int> dots;
    } kCases[] = {
        {"straight", false, kStart + Vec2{0, 300}, {}, {}, false, false, {10, -1}},
        {"pulled back", false, kStart + Vec2{0, 290}, {}, {}, false, false, {10, -1}},
        {"a short one's hint of the bounce", false, kStart + Vec2{0, 300}, {360, 900}, {}, true, false, {10, 3}},
        {"too far for a short one", false, kStart + Vec2{0, 600}, {360, 900}, {}, true, false, {15, -1}},
        {"two bounces in full",
         true,
         kStart + Vec2{0, 300},
         kStart + Vec2{150, 450},
         kStart + Vec2{150, 545},
         true,
         true,
         {10, 8, 3}},
        {"a long one that bounces once",
         true,
         kStart + Vec2{0, 600},
         kStart + Vec2{0, 690},
         {},
         true,
         false,
         {20, 4, -1}},
    };
    for (const auto& step : kCases) {
        auto& line = addTo<HintLine>(scene());
        line.initWithColor(BubbleColor::Red, 1000, step.isLong);
        EXPECT_EQ(line.getColor(), BubbleColor::Red);
        // Ends that a case does not reach are passed as {}, with the flag before them false.
        line.show(kStart, step.first, step.bounces, step.second, step.bouncesAgain, step.third,
                  AimGuide::TopBounce::None);
        EXPECT_TRUE(line.isVisible()) << step.name;
        EXPECT_EQ(dotsShown(line), step.dots) << step.name;
        line.hide();
        EXPECT_FALSE(line.isVisible()) << step.name;
    }
}

}  // namespace
}  // namespace test
