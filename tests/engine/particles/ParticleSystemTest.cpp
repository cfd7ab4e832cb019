#include "engine/particles/ParticleSystem.h"

#include <gmock/gmock.h>

#include "tests/support/Screen.h"
#include "tests/support/Stage.h"
#include "tests/support/Support.h"

using namespace engine;
using namespace test;

namespace {

using Numbers = std::map<std::string, double>;

// One particle that lives two seconds, unless `numbers` say otherwise.
ParticleSystem& addSystem(Node& parent, Numbers numbers) {
    numbers.insert({{"maxParticles", 1}, {"particleLifespan", 2}});
    Value::Dict dict{{"textureFileName", Value(std::string("glint.png"))}};
    for (const auto& [key, number] : numbers) dict.emplace(key, Value(number));
    return addTo<ParticleSystem>(parent, Value(dict), "particles/");
}

TEST(ParticleSystem, EmitsForItsDurationThenRemovesItself) {
    Scene& scene = startScene();
    const RefPtr system = &addSystem(scene, {{"maxParticles", 50}, {"duration", 1}, {"emissionRate", 20}});
    system->setAutoRemoveOnFinish(true);
    runFrames(31);
    EXPECT_EQ(system->getParticleCount(), 10);
    runFrames(60);
    EXPECT_EQ(system->getParticleCount(), 20);
    EXPECT_TRUE(system->isRunning());
    runFrames(100);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST(ParticleSystem, AnEndlessOneStopsResetsAndSurvivesAPool) {
    Scene& scene = startScene();
    const RefPtr system = &addSystem(scene, {{"maxParticles", 10}, {"duration", -1}, {"emissionRate", 600}});
    runFrames(60);
    system->stopSystem();
    EXPECT_EQ(system->getParticleCount(), 10);
    runFrames(70);
    EXPECT_EQ(system->getParticleCount(), 0);

    system->removeFromParent();
    system->resetSystem();
    scene.addChild(system);
    runFrames(5);
    EXPECT_EQ(system->getParticleCount(), 10);
}

TEST(ParticleSystem, MovesInBothModes) {
    const std::pair<Numbers, Vec2> afterOneSecond[] = {
        {{{"angle", 90}, {"speed", 100}, {"gravityx", 60}}, {30, 100}},
        {{{"sourcePositiony", 10}, {"radialAcceleration", 60}}, {0, 40}},
        {{{"sourcePositionx", 9000}, {"tangentialAcceleration", 60}}, {9000, 30}},
        {{{"speed", 50}, {"drag", 5}}, {10, 0}},
        {{{"emitterType", 1}, {"maxRadius", 100}, {"minRadius", 0}, {"rotatePerSecond", 90}}, {0, -50}},
        {{{"emitterType", 1}, {"maxRadius", 100}, {"minRadius", -1}}, {-100, 0}},
    };
    for (const auto& [numbers, expected] : afterOneSecond) {
        const ParticleSystem& system = addSystem(startScene(), numbers);
        runFrames(61);
        EXPECT_LT(system.getParticlePosition(0).distanceTo(expected), 1) << testing::PrintToString(numbers);
    }
}

TEST(ParticleSystem, ThePositionTypeSaysWhatParticlesStayWith) {
    for (const auto& [type, expected] : {std::pair{0, Vec2(0, 0)}, {1, Vec2(0, 50)}, {2, Vec2(20, 50)}}) {
        Node& parent = addTo(startScene());
        parent.setScale(2);
        ParticleSystem& system = addSystem(parent, {{"positionType", type}});
        runFrames(1);
        system.shift({10, 0});
        parent.shift({0, 50});
        EXPECT_EQ(system.convertToWorldSpace(system.getParticlePosition(0)), expected) << type;
    }
}

TEST(ParticleSystem, DrawsNormallyOrAdditivelyInOneBatch) {
    Scene& scene = startScene();
    const auto addGlint = [&](Vec2 place, const char* channel, int blend) {
        Numbers numbers{{channel, 1}, {"blendFuncDestination", blend}, {"startColorAlpha", 1}, {"maxParticles", 100}};
        numbers["startParticleSize"] = 100;
        addSystem(scene, numbers).setPosition(place);
    };
    const Vec2 covered(100, 100), lit(300, 100);
    addGlint(covered, "startColorRed", 771);
    addGlint(covered, "startColorGreen", 771);
    addGlint(lit, "startColorRed", 771);
    addGlint(lit, "startColorGreen", 1);
    runFrames(1);
    const Shot shot = shoot();
    EXPECT_TRUE(shot.shows(covered, {0, 255, 0}));
    EXPECT_TRUE(shot.shows(lit, {255, 255, 0}));
    EXPECT_EQ(shot.drawCalls, 1);
}

TEST(ParticleSystem, HostileValuesAreTamed) {
    for (const double wild : {1e30, -1e30, 1e-40, std::nan("")}) {
        Numbers numbers{{"duration", -1}};
        for (const char* key : {"maxParticles", "particleLifespan", "particleLifespanVariance", "emissionRate", "speed",
                                "gravityy", "radialAcceleration", "drag", "positionType"}) {
            numbers[key] = wild;
        }
        const ParticleSystem& system = addSystem(startScene(), numbers);
        runFrames(30);
        ASSERT_LE(system.getParticleCount(), ParticleDescription::kMostParticles);
        for (int i = 0; i < system.getParticleCount(); ++i) ASSERT_TRUE(std::isfinite(system.getParticlePosition(i).y));
    }
}

TEST(ParticleSystem, AMissingOrDamagedFileFinishesAtOnce) {
    writeResource("broken.plist", "<plist><dict>");
    for (const std::string file : {"absent.plist", "broken.plist"}) {
        Scene& scene = startScene();
        addTo<ParticleSystem>(scene, file).setAutoRemoveOnFinish(true);
        runFrames(1);
        EXPECT_TRUE(scene.getChildren().empty());
        EXPECT_THAT(takeContentErrors(), testing::ElementsAre(testing::HasSubstr(file)));
    }
}

}  // namespace
