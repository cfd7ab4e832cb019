// The cannon on its own play screen, without a level: what each of its actions and the dog's moods show.
#include "engine/timeline/NodeFiles.h"
#include "play/Cannon.h"
#include "play/GamePlayLayer.h"
#include "tests/play/dialogs/DialogTest.h"

namespace test {
namespace {

using engine::Node;

// The first frame of a clip, which a fresh animation of that kind shows at once.
int firstFrameOf(AniKind kind, std::string_view clip) {
    auto* twin = engine::create<ObjAni>(kind);
    twin->setAnimation(clip, false);
    return twin->getTimeline().getCurrentFrame();
}

ObjAni& partOf(const BatteryTop& top, AniKind kind) {
    for (const auto& child : top.getChildren()) {
        if (auto* part = dynamic_cast<ObjAni*>(child.get()); part && part->getKind() == kind) return *part;
    }
    throw std::logic_error("the cannon lacks a part");
}

class CannonActs : public DialogTest {
protected:
    CannonActs() {
        scene().addChild(screen);
        cannon.init(*screen);
    }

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
        EXPECT_TRUE(shows(AniKind::PaoDog, "dog_shoot"));
    }
    Node& glasses = partOf(cannon.getTop(), AniKind::PaoDog).require("Node_glasses");
    EXPECT_FALSE(glasses.isVisible());
    cannon.DogShowGlasses();
    EXPECT_TRUE(glasses.isVisible());
}

TEST_F(CannonActs, ANewSkinRebuildsTheBarrelAndTheBaseOnly) {
    const ObjAni* dog = &partOf(cannon.getTop(), AniKind::PaoDog);
    const ObjAni* barrel = &partOf(cannon.getTop(), AniKind::PaoTou);
    cannon.ChangePaoTopSkin(2);
    EXPECT_EQ(&partOf(cannon.getTop(), AniKind::PaoDog), dog);
    EXPECT_NE(&partOf(cannon.getTop(), AniKind::PaoTou), barrel);
    EXPECT_EQ(cannon.getTop().getChildren().size(), 3u);
}

}  // namespace
}  // namespace test
