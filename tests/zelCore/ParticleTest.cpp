/*
 * Checks how particle effects are loaded and how long they stay in a scene. The first test
 * rewrites a file between two loads to see which text is used. The second plays the effects by
 * name and looks at them after 15 frames and again after 120 more.
 */
#include "zelCore/Particle.h"

#include <gmock/gmock.h>

#include "tests/support/Stage.h"
#include "tests/support/Support.h"

using engine::ParticleSystem;

namespace {

TEST(Particle, EachSpellingOfAFileIsReadOnce) {
    const auto write = [](std::string count) {
        test::writeResource("fx/a.plist",
                            "<plist><dict><key>maxParticles</key><real>" + count + "</real></dict></plist>");
    };
    write("3");
    const ParticleSystem* first = cc::Particle::create("fx/a.plist");
    write("9");
    const ParticleSystem* second = cc::Particle::create("fx/a.plist");
    // The parsed description is shared, but the systems are not: the second one still has the 3 of
    // the first reading.
    EXPECT_NE(first, second);
    EXPECT_EQ(second->getDescription().maxParticles, 3);
    // Another spelling of the same path counts as a new file, so it sees the 9.
    EXPECT_EQ(cc::Particle::create("fx/./a.plist")->getDescription().maxParticles, 9);
}

TEST(Particle, BurstsRemoveThemselvesAndIdleEffectsGoOn) {
    const std::pair<std::string, bool> effects[] = {
        {"PotEnter", false}, {"quanquan", false},         {"rocketdie", false},        {"wucaiqiudie", false},
        {"bombdie", false},  {"siyecao_xuanfeng", false}, {"rescuebird", false},       {"siyecao_daiji", true},
        {"balltx", true},    {"FeverEffect_Star1", true}, {"FeverEffect_Star2", true},
    };
    engine::Scene& scene = test::startScene();
    for (const auto& [name, endless] : effects) {
        // The reference keeps a burst alive after it has left the scene, so that it can still be
        // asked whether it runs.
        const engine::RefPtr system = cc::Particle::createOnce("particles/" + name + ".plist");
        scene.addChild(system);
        test::runFrames(15);
        EXPECT_GT(system->getParticleCount(), 0) << name;
        test::runFrames(120);
        EXPECT_EQ(system->isRunning(), endless) << name;
    }
}

}  // namespace
