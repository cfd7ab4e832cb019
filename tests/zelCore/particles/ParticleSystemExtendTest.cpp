/*
 * Runs single particle systems on descriptions made in code and checks their particles, quads and
 * pixels. The fixture keeps a description under the path "e" in the shared manager; set gives it
 * flat curves, and start builds a system that looks it up by that path and hangs it in the scene.
 * The running system goes on reading the description, so tests change it midway to steer the
 * particles born next. Curves stay until they are overwritten, also for a later start in the same
 * test. Time moves either through update with a chosen step or through runFrames, at 60 frames a
 * second.
 */
#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "tests/support/Screen.h"
#include "tests/support/Stage.h"
#include "tests/support/Support.h"
#include "zelCore/component/editorData/ExtendParticleDataManager.h"
#include "zelCore/particles/ParticleSystemQuadExtend.h"

using namespace engine;
using namespace test;
using cc::ExtendParticleData;
using testing::ElementsAre;
using enum ExtendParticleData::TimeLineType;

namespace {

constexpr Vec2 kMiddle{300, 400};

struct ExtendedParticles : testing::Test {
    using Curves = std::initializer_list<std::pair<ExtendParticleData::TimeLineType, float>>;

    cc::ExtendParticleDataManager& manager = cc::ExtendParticleDataManager::getInstance();
    Scene& scene = startScene();
    // describe uses manager, so this member must be declared after it. The record belongs to the
    // manager: describing "e" again would replace it and could leave this reference dangling.
    ExtendParticleData& data = describe("e");

    // Twenty particles in one burst, living two seconds.
    ExtendParticleData& describe(const std::string& path) {
        ExtendParticleData& made = *(manager.particleData[path] = std::make_shared<ExtendParticleData>());
        made.namePath = path;
        // Off, a system fires its count in bursts; on, it spreads the count into a steady stream.
        made.derivedEmissionRate = false;
        set(made, {{ParticleCount, 20}, {Life, 2}, {SpeedScaleOverLife, 100}});
        return made;
    }
    static void set(ExtendParticleData& on, Curves curves) {
        // Both ends carry the same value, so the curve is flat. Other curves of the description
        // are left as they are.
        for (const auto& [type, value] : curves) on.timelines[type].points = {{0, value}, {100, value}};
    }
    // One opaque square particle, 100 points wide, of a white picture in this colour.
    void describeOneSquare(Color color) {
        savePng({8, 8, std::vector<uint8_t>(size_t{8} * 8 * 4, 255)}, writeResource("white.png", ""));
        data.textureFile = "white.png";
        set(data, {{ParticleCount, 1},
                   {StartSize, 100},
                   {SizeScaleOverLife, 100},
                   {StartAlpha, 255},
                   {StartRed, static_cast<float>(color.r)},
                   {StartGreen, static_cast<float>(color.g)},
                   {StartBlue, static_cast<float>(color.b)}});
    }
    // The curves go in before the system is built. A second call adds another system on the same
    // description and does not end the first.
    ParticleSystemQuadExtend& start(Curves curves = {}) {
        set(data, curves);
        auto& system = addTo<ParticleSystemQuadExtend>(scene);
        system.initWithExtendParticalDataNamePath("e");
        return system;
    }
};

TEST(ParticleCurves, AreReadBetweenAndBeyondTheirPoints) {
    // Points lie at a percentage of the duration: from 10 to 30, time 0.5 gives 20 and time 2 runs
    // on past the end to 50. Before the first point its value holds. Of two points at 50 percent
    // the later one, 8, counts from there on, and their distance of zero must not be divided by.
    const std::tuple<std::vector<Vec2>, float, float> cases[] = {
        {{}, 1, 0},
        {{{50, 3}}, 0, 3},
        {{{0, 10}, {100, 30}}, 0.5f, 20},
        {{{0, 10}, {100, 30}}, 2, 50},
        {{{40, 1}, {100, 2}}, 0.1f, 1},
        {{{0, 0}, {50, 4}, {50, 8}}, 0.7f, 8},
        {{{0, 0}, {50, 4}, {100, 0}}, 0.25f, 2},
    };
    for (const auto& [points, t, expected] : cases) {
        const ExtendParticleData::TimeLine curve{points};
        ExtendParticleData::TimeLineChecker checker{&curve};
        EXPECT_TRUE(std::isfinite(checker.getTimeLineValue(1, 0)));
        // Reading late in the curve first shows that the checker can also go back to an earlier
        // time.
        checker.getTimeLineValue(0.9f, 1);
        EXPECT_FLOAT_EQ(checker.getTimeLineValue(t, 1), expected);
    }
}

TEST_F(ExtendedParticles, StreamsStartAtOnceAndBurstsAfterAnInterval) {
    data.duration = 10;
    const auto& bursts = start({{ParticleCount, 8}, {BurstInterval, 0.49f}});
    ExtendParticleData& steady = describe("steady");
    steady.derivedEmissionRate = true;
    auto* stream = ParticleSystemExtend::createWithExtendParticalDataNamePath("steady");
    scene.addChild(stream);

    std::vector<std::pair<int, int>> counts;
    // Read after 1, 34, 58 and 100 frames. The stream makes 20 particles in 2 s, or 10 a second,
    // the first at once, so 1.67 s give 17. Bursts of 8 are due at 0.49, 0.98 and 1.47 s: 58
    // frames are 0.967 s, just short of the second, and the third fills up only to the limit of
    // 20.
    for (const int frames : {1, 33, 24, 42}) {
        runFrames(frames);
        counts.emplace_back(stream->getParticleCount(), bursts.getParticleCount());
    }
    EXPECT_EQ(counts, (decltype(counts){{1, 0}, {6, 8}, {10, 8}, {17, 20}}));
}

TEST_F(ExtendedParticles, EventsFireOnceACycleAndAStoppedSystemNeverFinishes) {
    data.loop = false;
    data.cycleCount = 3;
    data.emitterEvents = {{7, 0}, {7, 50}, {7, 100}};
    data.particleEvents = {{8, 0}, {8, 100}};
    std::map<int, int> fired;
    for (const int kind : {7, 8}) manager.eventHandlers[kind] = [&](int kind, auto&&...) { ++fired[kind]; };
    auto& system = start({{Life, 0}, {ParticleCount, 1}});
    system.finishCallback = [&] { ++fired[0]; };
    for (int frame = 0; frame < 20; ++frame) system.update(0.25f);
    // In 5 s there are 3 cycles of 3 emitter events, which makes 9, and 15 particles with 2 events
    // each, which makes 30, although their life is zero. The finish callback, counted under 0,
    // comes once for the whole run.
    EXPECT_EQ(fired, (std::map<int, int>{{0, 1}, {7, 9}, {8, 30}}));

    system.start();
    // Stopped by hand after a new start, the system must not report an end, so the count stays at
    // 1.
    system.stop();
    runFrames(200);
    EXPECT_EQ(fired[0], 1);
}

TEST_F(ExtendedParticles, ParticlesStartInTheirZone) {
    using enum ExtendParticleData::ZoneType;
    // Both measures give 1 on the edge of the 200 by 100 zone and less inside: (100, 20) is 1 in
    // the box, (60, 40) is 1 in the oval.
    const auto box = [](Vec2 p) { return std::max(std::abs(p.x) / 100, std::abs(p.y) / 50); };
    const auto oval = [](Vec2 p) { return std::hypot(p.x / 100, p.y / 50); };
    for (int form = 0; form < 4; ++form) {
        // Bit 0 of form picks the ellipse and bit 1 the edge, so 0 to 3 cover the four
        // combinations.
        data.createZoneType = form & 1 ? Ellipse : Rectangle;
        data.emitFromZoneEdge = form & 2;
        auto& system = start({{ZoneWidth, 200}, {ZoneHeight, 100}});
        system.addParticles(1000);
        ASSERT_EQ(system.getParticleCount(), 20);
        std::vector<float> reach;
        // The plus signs turn the two lambdas into function pointers, which gives the conditional
        // one common type.
        for (int i = 0; i < 20; ++i) reach.push_back((form & 1 ? +oval : +box)(system.getParticles().position(i)));
        EXPECT_LT(std::ranges::max(reach), 1.001f) << form;
        // On the edge even the innermost particle is at 1; in a filled zone at least one of the 20
        // must lie further in.
        EXPECT_EQ(std::ranges::min(reach) > 0.999f, data.emitFromZoneEdge) << form;
    }

    data.createZoneType = Custom;
    data.createZoneName = "z";
    manager.createZones["z"] = {"z", 4, 5, {7 << 16 | 1}};
    auto& system = start({{ZoneWidth, 0}, {ZoneHeight, 0}});
    system.addParticles(1);
    EXPECT_EQ(system.getParticles().position(0), Vec2(3, 4));
}

TEST_F(ExtendedParticles, MotionAndLooksFollowTheCurves) {
    data.evenAngleSpread = true;
    data.colorMode = ExtendParticleData::ColorMode::Alpha;
    data.totalParticles = 2;
    auto& fan = start({{Angle, 90},
                       {SpreadHalfRange, 90},
                       {Speed, 10},
                       {GravityY, -4},
                       {SpeedScaleOverLife, 50},
                       {StartSize, 20},
                       {EndSize, -1},
                       {SizeScaleOverLife, 50},
                       {StartRed, 999},
                       {StartAlpha, 255}});
    fan.update(1);
    const ParticleDataExtend& p = fan.getParticles();
    // Angle 90 with 90 to either side, shared by two particles, gives directions of 0 and 90
    // degrees. Speed 10 at 50 percent moves each by 5 in the one second, and gravity pulls it down
    // by 2: (5, -2) for the first, a height of 5 - 2 = 3 for the second.
    EXPECT_EQ(p.position(0), Vec2(5, -2));
    EXPECT_NEAR(p.posY[1], 3, 1e-4);
    // Red 999 is cut to full, and alpha has faded to half, as 1 s of the 2 s of life has passed.
    EXPECT_EQ(std::pair(p.colorR[0], p.colorA[0]), std::pair(1.0f, 0.5f));
    // Size 20 at 50 percent is 10, and an end size of -1 keeps the start size. The lower left
    // corner is (5 - 5, -2 - 5).
    EXPECT_EQ(fan.getQuads()[0].corners[0].position, Vec2(0, -7));
    // Free particles stay behind.
    fan.setPosition({100, 0});
    fan.updateWithNoTime();
    // The upper right corner was at (10, 3). The node has moved by 100, so relative to it the
    // corner is now at 10 - 100 = -90.
    EXPECT_EQ(fan.getQuads()[0].corners[2].position, Vec2(-90, 3));

    data.emitterType = 1;
    // The curves of the fan still hold here, among them the speed scale of 50 percent.
    auto& orbit = start({{StartRadius, 100}, {EndRadius, 20}, {RotatePerSecond, 90}});
    orbit.update(1);
    EXPECT_NEAR(orbit.getParticles().posX[0], 80, 1e-3);
}

TEST_F(ExtendedParticles, ChildrenRideOnTheirParticlesAndRestOnEmptySlots) {
    ExtendParticleData& child = describe("e\\c");
    child.inheritParentSpeed = child.inheritParentDirection = true;
    child.totalParticles = 1;
    describe("e\\bare\\leaf").totalParticles = 1;
    data.totalParticles = 1;
    // With a count of 0, particles are born only through addParticles, so the slots fill in a
    // known order.
    auto& system = start({{ParticleCount, 0}, {Speed, 60}, {Life, 0.1f}});
    system.addParticleSystem(cc::splitPath("c"), 0);
    system.addParticleSystem(cc::splitPath("bare\\leaf"), 0);
    // The children were added for one slot; growing to three must give the new slots theirs too.
    system.setTotalParticles(3);
    EXPECT_TRUE(system.getChildSystem("bare", 2)->getChildSystem("leaf", 0));
    const auto resting = [&] {
        std::string slots;
        for (int slot = 0; slot < 3; ++slot) slots += system.getChildSystem("c", slot)->isPaused() ? '-' : 'x';
        return slots;
    };

    system.addParticles(1);
    set(data, {{Life, 5}});
    system.addParticles(1);
    const ParticleSystemExtend* survivor = system.getChildSystem("c", 1);
    runFrames(10);
    // After 10 frames, or 0.167 s, the first particle with its life of 0.1 s is dead. The second
    // has moved from slot 1 to slot 0 and must bring along its own child system, the same object.
    EXPECT_EQ(system.getChildSystem("c", 0), survivor);
    EXPECT_EQ(survivor->getPosition(), system.getParticles().position(0));
    EXPECT_EQ(survivor->getParticles().dirX[0], 60);
    system.pauseEmissions();
    system.resumeEmissions();
    // Resuming must wake only the child whose slot holds a particle.
    EXPECT_EQ(resting(), "x--");
    system.resetSystem();
    EXPECT_EQ(resting(), "---");
}

TEST_F(ExtendedParticles, TotalsAreClampedAndTheBaseClassGrowsToo) {
    auto* system = ParticleSystemExtend::createWithExtendParticalDataNamePath("e");
    system->setTotalParticles(1 << 30);
    system->addParticles(1 << 30);
    system->setTotalParticles(-1);
    system->update(0.1f);
    EXPECT_EQ(system->getParticleCount(), ParticleSystemExtend::kMostParticles);
    // A total of -1 becomes 0, yet the living particles and their storage stay.
    EXPECT_EQ(system->getTotalParticles(), 0);
    EXPECT_EQ(system->getAllocatedParticles(), ParticleSystemExtend::kMostParticles);
}

TEST_F(ExtendedParticles, AChangeOfScaleOrRotationMarksTheTransformUntilTheNextUpdate) {
    auto& system = start();
    for (const auto& change :
         std::initializer_list<std::function<void()>>{[&] { system.setScaleX(2); }, [&] { system.setScaleY(2); },
                                                      [&] { system.setScale(3); }, [&] { system.setRotation(30); }}) {
        change();
        EXPECT_TRUE(system.isTransformSystemDirty());
        system.update(0.1f);
        EXPECT_FALSE(system.isTransformSystemDirty());
    }
    EXPECT_EQ(system.getScale(), Vec2(3, 3));
}

// A particle of three frames' life is born each frame: the first dies as the third is born, and so on. The particle
// that takes a dead one's place keeps its quad where it was in the atlas, and the freed atlas slot shows nothing.
TEST_F(ExtendedParticles, InABatchEachParticleKeepsItsSlotOfTheAtlas) {
    describeOneSquare({255, 255, 255});
    set(data, {{ParticleCount, 1}, {Life, 0.04f}, {StartSize, 20}});
    data.colorMode = ExtendParticleData::ColorMode::None;  // The particles keep their colour.
    data.totalParticles = 4;
    const auto makeSystem = [&](Vec2 at) {
        auto* system = ParticleSystemQuadExtend::create();
        system->initWithExtendParticalDataNamePath("e");
        system->setPosition(at);
        return system;
    };
    ParticleSystemQuadExtend* first = makeSystem(kMiddle);
    ParticleSystemQuadExtend* second = makeSystem(kMiddle + Vec2{100, 0});
    auto& batch = addTo<ParticleBatchNode>(scene, first->getTexture());
    batch.addChild(first);
    // A node between the two systems but outside the batch. Both systems must still come out in a
    // single draw call.
    addTo<Sprite>(scene).setPicture(Picture::whole(create<Texture>(Image{4, 4, std::vector<uint8_t>(64, 255)})));
    batch.addChild(second);
    EXPECT_EQ(first->getBatchNode(), &batch);
    EXPECT_EQ(second->getAtlasIndex(), 4);
    const auto slots = [&](const ParticleSystemQuadExtend& system) {
        std::string shown;
        for (int i = 0; i < system.getAllocatedParticles(); ++i) {
            // A quad whose opposite corners coincide covers no area, which marks a slot that shows
            // nothing.
            const Quad& quad = batch.getAtlas()[system.getAtlasIndex() + i];
            shown += quad.corners[0].position == quad.corners[2].position ? '.' : 'x';
        }
        return shown;
    };

    runFrames(2);
    Shot shot = shoot();
    EXPECT_EQ(shot.drawCalls, 2);  // the batch, and the sprite beside it
    EXPECT_TRUE(shot.shows(kMiddle, kWhite));
    EXPECT_TRUE(shot.shows(kMiddle + Vec2{100, 0}, kWhite));
    EXPECT_EQ(slots(*first), "xx..");

    runFrames(1);
    // The third particle is born into atlas slot 2, then the first dies. The last one moves to
    // place 0 and keeps slot 2, while the freed slot 0 goes behind the living: 0, 1, 2 becomes 2,
    // 1, 0.
    EXPECT_THAT(first->getParticles().atlasIndex, ElementsAre(2, 1, 0, 3));
    EXPECT_EQ(slots(*first), ".x..");  // the dead one's slot at once, the newborn's once drawn
    shoot();
    EXPECT_EQ(slots(*first), ".xx.");
    runFrames(1);
    shoot();
    // The same again: the newborn takes slot 0, the particle on slot 1 dies, and the swap turns 2,
    // 1, 0 into 2, 0, 1.
    EXPECT_THAT(first->getParticles().atlasIndex, ElementsAre(2, 0, 1, 3));
    EXPECT_EQ(slots(*first), "x.x.");
    EXPECT_EQ(slots(*second), "x.x.");

    // Out of the batch, each draws itself again.
    second->removeFromParent();
    scene.addChild(second);
    EXPECT_EQ(second->getBatchNode(), nullptr);
    runFrames(1);
    EXPECT_TRUE(shoot().shows(kMiddle + Vec2{100, 0}, kWhite));

    // Both show again on a GL context made anew.
    ASSERT_TRUE(surface().recreateContext());
    renderer().recreate();
    shot = shoot();
    EXPECT_TRUE(shot.shows(kMiddle, kWhite));
    EXPECT_TRUE(shot.shows(kMiddle + Vec2{100, 0}, kWhite));
}

TEST_F(ExtendedParticles, AParticleKeepsItsOwnPictureWhenItChangesSlot) {
    using PlayMode = cc::ParticleDynamicTextrueData::PlayMode;
    manager.clipTextures["clip"] = {"clip", "", 4, 2};
    // Cells 0 and 5, two updates each. The reference leads into the manager, so the change of play
    // mode below reaches the running system.
    auto& animation = manager.dynamicTextures["a"] = {"a", PlayMode::Loop, false, "clip", {{0, 2}, {5, 2}}};
    data.dynamicTextureName = "a";
    auto& system = start({{ParticleCount, 0}});
    system.setTexture(create<Texture>(Image{8, 8}));
    const auto film = [&](int frames, float dt = 0) {
        std::string cells;
        for (int i = 0; i < frames; ++i) {
            system.update(dt);
            // The cell is worked back from the upper left texture corner in a picture of 4 columns
            // and 2 rows: column 1 in row 1 has uv (0.25, 0.5), and 1 + 4 = 5.
            const Vec2 topLeft = system.getQuads()[0].corners[3].uv;
            cells += std::to_string(static_cast<int>(topLeft.x * 4 + topLeft.y * 8));
        }
        return cells;
    };

    system.addParticles(1);
    // No time passes here, so the picture must change by updates and not by seconds.
    EXPECT_EQ(film(6), "005500");
    set(data, {{Life, 9}});
    system.addParticles(1);
    EXPECT_EQ(film(1), "5");
    animation.playMode = PlayMode::Once;
    // A step of 3 s outlasts the first particle's life of 2 s. The second takes over place 0 and
    // must show the 0 of its own second update, not the 5 that the first had reached.
    EXPECT_EQ(film(1, 3), "0");
    EXPECT_EQ(film(5), "55555");
}

TEST_F(ExtendedParticles, AtlasFramesAndTheNodesTintReachTheQuads) {
    const auto png = writeResource("atlas.png", "");
    savePng({8, 8, std::vector<uint8_t>(size_t{8} * 8 * 4, 255)}, png);
    manager.packedInfos["atlas"] = {"atlas", "atlas.png", {{"dot", {{{2, 4}, {2, 4}}}}}};
    data.packedName = "atlas";
    data.textureFile = "dot";
    data.blendFuncSource = cc::kBlendSourceAlpha;
    auto& system = start();
    system.setColor({255, 0, 0});
    system.setOpacity(128);
    system.setTotalParticles(50);
    runFrames(1);
    const Vertex corner = system.getQuads()[0].corners[0];
    // The frame begins at (2, 4) and is 2 by 4 in a picture of 8 by 8, so its lower left corner is
    // at 2/8 and (4 + 4)/8.
    EXPECT_EQ(corner.uv, Vec2(0.25f, 1));
    // With this blend source the colour is not multiplied by the opacity: red stays 255 beside an
    // alpha of 128.
    EXPECT_THAT((std::array{corner.color.r, corner.color.g, corner.color.b, corner.color.a}),
                ElementsAre(255, 0, 0, 128));
}

// A pair that no tint can bring about: the particle multiplies what lies behind it.
TEST_F(ExtendedParticles, AreDrawnWithTheirOwnBlendFunction) {
    describeOneSquare({255, 255, 0});
    constexpr int kDestinationColor = 0x306;
    constexpr int kZero = 0;
    // Yellow squares on red. Multiplying keeps the red and drops the green, as the red behind has
    // none. Adding gives 255 + 255 in red, cut at 255, and full green.
    const struct {
        int source, destination;
        Color shown;
    } cases[] = {{cc::kBlendSourceAlpha, cc::kBlendOneMinusSourceAlpha, {255, 255, 0}},
                 {kDestinationColor, kZero, {255, 0, 0}},
                 {cc::kBlendSourceAlpha, cc::kBlendOne, {255, 255, 0}}};
    for (const auto& [source, destination, shown] : cases) {
        SCOPED_TRACE(testing::Message() << source << " " << destination);
        Scene& stage = startScene();
        addTo<ColorLayer>(stage, Color{255, 0, 0}, uint8_t{255}, Size{800, 800});
        data.blendFuncSource = source;
        data.blendFuncDestination = destination;
        auto& system = addTo<ParticleSystemQuadExtend>(stage);
        system.setPosition(kMiddle);
        system.initWithExtendParticalDataNamePath("e");
        runFrames(1);
        ASSERT_EQ(system.getParticleCount(), 1);
        const Color seen = shoot().at(kMiddle);
        EXPECT_NEAR(seen.r, shown.r, 8);
        EXPECT_NEAR(seen.g, shown.g, 8);
        EXPECT_NEAR(seen.b, shown.b, 8);
    }
}

TEST_F(ExtendedParticles, ThePreviewShowsTheZoneOnceItIsBuilt) {
    auto& system = start({{ZoneWidth, 200}, {ZoneHeight, 100}});
    manager.previewEmitterPath = "e";
    manager.previewZoneIndex = 1;
    runFrames(1);
    // An index alone shows nothing: the preview nodes are made on the rebuild request.
    EXPECT_TRUE(system.getChildren().empty());
    manager.previewZoneIndex = ParticleSystemExtend::kRebuildZonePreview;
    runFrames(2);
    ASSERT_EQ(system.getChildren().size(), 2u);
    EXPECT_EQ(system.getChildren()[0]->getScale(), Vec2(2, 1));
    manager.previewZoneIndex = 0;
    runFrames(1);
    EXPECT_FALSE(system.getChildren()[1]->isVisible());
}

TEST_F(ExtendedParticles, InRadiusModeAParticleFacesItsOwnWayHoweverItsEmitterMoves) {
    data.emitterType = 1;
    data.rotationIsDir = true;
    data.totalParticles = 1;
    const auto facing = [](const ParticleSystemQuadExtend& system) {
        const Vertex* corners = system.getQuads()[0].corners;
        // The direction of the lower edge, which does not depend on where the particle is.
        return (corners[1].position - corners[0].position).normalized();
    };
    for (const auto type : {ParticlePosition::Free, ParticlePosition::Relative, ParticlePosition::Grouped}) {
        SCOPED_TRACE(static_cast<int>(type));
        data.positionType = type;
        const Curves orbit = {{ParticleCount, 1}, {StartSize, 40},  {SizeScaleOverLife, 100},
                              {StartRadius, 100}, {EndRadius, 100}, {RotatePerSecond, 90}};
        auto& still = start(orbit);
        auto& moving = start(orbit);
        for (auto* system : {&still, &moving}) system->update(0.5f);
        // A jump far larger than the step along the orbit. If the facing came from a change of
        // position that included the emitter's, the two systems would differ.
        moving.setPosition({300, -120});
        for (auto* system : {&still, &moving}) system->update(0.1f);
        EXPECT_NEAR(facing(moving).x, facing(still).x, 1e-4f);
        EXPECT_NEAR(facing(moving).y, facing(still).y, 1e-4f);
    }
}

// White squares of 100 points under a parent, whose opacity they take on like any other child, while it cascades.
TEST_F(ExtendedParticles, AParentsOpacityReachesTheParticles) {
    describeOneSquare({255, 255, 255});
    data.blendFuncSource = cc::kBlendSourceAlpha;
    // On black, white at opacity 128 shows as 128. Without the cascade the parent's opacity has no
    // effect, even at 0.
    const struct {
        uint8_t opacity;
        bool cascades;
        int shown;
    } parents[] = {{255, true, 255}, {128, true, 128}, {0, true, 0}, {128, false, 255}, {0, false, 255}};
    for (const auto& [opacity, cascades, shown] : parents) {
        SCOPED_TRACE(testing::Message() << int{opacity} << " " << cascades);
        Scene& stage = startScene();
        Node& parent = addTo(stage);
        parent.setPosition(kMiddle);
        parent.setOpacity(opacity);
        parent.setCascadeColorEnabled(cascades);
        parent.setCascadeOpacityEnabled(cascades);
        auto& system = addTo<ParticleSystemQuadExtend>(parent);
        system.initWithExtendParticalDataNamePath("e");
        runFrames(1);
        ASSERT_EQ(system.getParticleCount(), 1);
        EXPECT_NEAR(shoot().at(kMiddle).g, shown, 8);
    }
}

TEST_F(ExtendedParticles, ThePreviewOfAnOrbitIsACircleOfItsRadius) {
    data.emitterType = 1;
    // A count of 0 leaves the pixels to the preview alone.
    auto& orbit = start({{ParticleCount, 0}, {StartRadius, 100}, {EndRadius, 40}});
    orbit.setPosition(kMiddle);
    manager.previewEmitterPath = "e";
    manager.previewZoneIndex = ParticleSystemExtend::kRebuildZonePreview;
    runFrames(2);
    const Shot shot = shoot();
    for (const float across : {-90.0f, 90.0f}) {
        EXPECT_GT(shot.at(kMiddle + Vec2{across, 0}).r, 30) << across;
        EXPECT_GT(shot.at(kMiddle + Vec2{0, across}).r, 30) << across;
        // 90 * 1.2 = 108 lies outside the radius of 100.
        EXPECT_EQ(shot.at(kMiddle + Vec2{across * 1.2f, 0}).r, 0) << across;
    }
    // The end radius shows inside the start radius, where the two overlap.
    EXPECT_GT(shot.at(kMiddle + Vec2{30, 0}).r, shot.at(kMiddle + Vec2{60, 0}).r);
}

TEST_F(ExtendedParticles, AnEngineDescriptionIsReadButDoesNotRun) {
    writeResource("a.plist",
                  "<plist><dict><key>maxParticles</key><real>7</real><key>speed</key><real>3</real></dict></plist>");
    auto* system = ParticleSystemQuadExtend::create("a.plist");
    ASSERT_TRUE(system);
    // A whole second passes without a particle, though the total is 7.
    system->update(1);
    EXPECT_EQ(system->getDescription(), "<ParticleSystemQuadExtend | Tag = -1, Total Particles = 7>");
    EXPECT_EQ(system->getSpeed(), 3);
    EXPECT_EQ(system->getParticleCount(), 0);
}

}  // namespace

namespace {

// A description with no picture file of its own carries the picture in it: here a picture file of 4 by 2 pixels,
// gzipped and in base64.
TEST(ExtendedParticlesFromADescription, TakeTheEmbeddedPictureWhenThereIsNoFile) {
    constexpr std::string_view kGreenPacked =
        "H4sIAAAAAAACA+sM8HPn5ZLiYmBg4PX0cAkC0ixAzMTBBiTrV9QmAyk+TxfHkIo5yQk/+tkusjKwa/J/"
        "FLy55SFQhsHT1c9lnVNCEwBHKm7vRwAAAA==";
    startScene();
    for (const std::string_view embedded : {kGreenPacked, std::string_view()}) {
        // The file name leads nowhere in both rounds, so a picture can only come from the embedded
        // data.
        const Value::Dict dict{{"textureFileName", Value(std::string("nowhere.png"))},
                               {"textureImageData", Value(std::string(embedded))},
                               {"maxParticles", Value(1)}};
        const auto* system = ParticleSystemQuadExtend::create(Value(dict));
        ASSERT_NE(system, nullptr);
        const Texture* texture = system->getTexture();
        EXPECT_EQ(texture && texture->getWidth() == 4 && texture->getHeight() == 2, !embedded.empty());
        EXPECT_EQ(takeContentErrors().size(), embedded.empty() ? 1u : 0u) << "a picture that is nowhere is a fault";
    }
}

}  // namespace
