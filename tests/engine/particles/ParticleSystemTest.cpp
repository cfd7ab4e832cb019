/*
 * Builds particle systems from dictionaries of numbers, steps them frame by frame on a test stage
 * and checks counts, positions and drawn pixels. addSystem supplies the defaults and the picture,
 * runFrames advances time at sixty frames to the second, and shoot captures what is drawn. Systems
 * that leave their parent during a test are held by a RefPtr, so they can still be questioned or
 * added again. Later tests read descriptions and embedded pictures directly, without a running
 * system.
 */
#include "engine/particles/ParticleSystem.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/particles/EmbeddedPicture.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/render/Sprite.h"
#include "tests/support/Screen.h"
#include "tests/support/Stage.h"
#include "tests/support/Support.h"

using namespace engine;
using namespace test;

namespace {

using Numbers = std::map<std::string, double>;

// One particle that lives two seconds, unless `numbers` say otherwise.
ParticleSystem& addSystem(Node& parent, Numbers numbers) {
    // insert leaves keys that are already there alone, so the caller's numbers win over these
    // defaults.
    numbers.insert({{"maxParticles", 1}, {"particleLifespan", 2}});
    Value::Dict dict{{"textureFileName", Value(std::string("glint.png"))}};
    for (const auto& [key, number] : numbers) dict.emplace(key, Value(number));
    return addTo<ParticleSystem>(parent, Value(dict), "particles/");
}

TEST(ParticleSystem, EmitsForItsDurationThenRemovesItself) {
    Scene& scene = startScene();
    // Twenty a second for one second makes 20 particles, below the cap of 50. About half a second
    // in there are 10. At a second and a half emission is over but nothing has lived its two
    // seconds, so the system still runs; past three seconds the last is dead and the system has
    // left its parent.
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
    // Ten particles a frame fill the cap almost at once, and a duration of -1 keeps emission
    // going. Stopping ends emission but not lives: the particles are about a second old by then,
    // so 70 more frames outlast them.
    const RefPtr system = &addSystem(scene, {{"maxParticles", 10}, {"duration", -1}, {"emissionRate", 600}});
    runFrames(60);
    system->stopSystem();
    EXPECT_EQ(system->getParticleCount(), 10);
    runFrames(70);
    EXPECT_EQ(system->getParticleCount(), 0);

    system->removeFromParent();
    // The reset happens while the system has no parent, and it must still emit once it is added
    // again. Five frames at ten a frame are ample to reach the cap.
    system->resetSystem();
    scene.addChild(system);
    runFrames(5);
    EXPECT_EQ(system->getParticleCount(), 10);
}

TEST(ParticleSystem, MovesInBothModes) {
    // The first four cases start with a velocity. Gravity of 60 gives half of 60, so x is 30 while
    // speed carries y to 100. Radial acceleration pushes away from the system's origin, so 10
    // becomes 10 + 30. Tangential acceleration acts at right angles to that; at 9000 out its
    // direction hardly turns, which leaves 30 in y. Drag of 5 on speed 50 lets a particle approach
    // 50 / 5 = 10.
    const std::pair<Numbers, Vec2> afterOneSecond[] = {
        {{{"angle", 90}, {"speed", 100}, {"gravityx", 60}}, {30, 100}},
        {{{"sourcePositiony", 10}, {"radialAcceleration", 60}}, {0, 40}},
        {{{"sourcePositionx", 9000}, {"tangentialAcceleration", 60}}, {9000, 30}},
        {{{"speed", 50}, {"drag", 5}}, {10, 0}},
        {{{"emitterType", 1}, {"maxRadius", 100}, {"minRadius", 0}, {"rotatePerSecond", 90}}, {0, -50}},
        {{{"emitterType", 1}, {"maxRadius", 100}, {"minRadius", -1}}, {-100, 0}},
    };
    // The last two cases circle the origin. Halfway through its two seconds a radius going from
    // 100 to 0 is 50, and a quarter turn puts it at (0, -50). A minRadius of -1 is no target: the
    // radius stays 100, where shrinking towards -1 would give about 50.
    for (const auto& [numbers, expected] : afterOneSecond) {
        const ParticleSystem& system = addSystem(startScene(), numbers);
        runFrames(61);
        EXPECT_LT(system.getParticlePosition(0).distanceTo(expected), 1) << testing::PrintToString(numbers);
    }
}

TEST(ParticleSystem, ThePositionTypeSaysWhatParticlesStayWith) {
    // The system's shift of 10 counts double in the world because the parent is scaled by 2; the
    // parent's own shift of 50 does not. Type 0 ignores both moves, type 1 follows the parent
    // alone and type 2 follows both, giving (20, 50).
    for (const auto& [type, expected] : {std::pair{0, Vec2(0, 0)}, {1, Vec2(0, 50)}, {2, Vec2(20, 50)}}) {
        Node& parent = addTo(startScene());
        parent.setScale(2);
        ParticleSystem& system = addSystem(parent, {{"positionType", type}});
        runFrames(1);
        system.shift({10, 0});
        parent.shift({0, 50});
        // No frame runs between the moves and this question, so the position has to account for
        // moves made since the last update.
        EXPECT_EQ(system.convertToWorldSpace(system.getParticlePosition(0)), expected) << type;
    }
}

TEST(ParticleSystem, DrawsNormallyOrAdditivelyInOneBatch) {
    Scene& scene = startScene();
    const auto addGlint = [&](Vec2 place, const char* channel, int blend) {
        Numbers numbers{{channel, 1}, {"blendFuncDestination", blend}, {"startColorAlpha", 1}, {"maxParticles", 100}};
        // A size of 100 puts the sampled centre well inside the particle, away from its edges.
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
    // With 771 the later green covers the red, while a destination of 1 adds green to red and
    // makes yellow. One draw call for all four means that the change of blending does not split
    // the batch.
    EXPECT_TRUE(shot.shows(covered, {0, 255, 0}));
    EXPECT_TRUE(shot.shows(lit, {255, 255, 0}));
    EXPECT_EQ(shot.drawCalls, 1);
}

TEST(ParticleSystem, HostileValuesAreTamed) {
    // The large values do not fit an int, 1e-40 is below the normal range of a float, and NaN
    // fails comparisons, so a plain clamp would let it through.
    for (const double wild : {1e30, -1e30, 1e-40, std::nan("")}) {
        Numbers numbers{{"duration", -1}};
        for (const char* key : {"maxParticles", "particleLifespan", "particleLifespanVariance", "emissionRate", "speed",
                                "gravityy", "radialAcceleration", "drag", "positionType"}) {
            numbers[key] = wild;
        }
        const ParticleSystem& system = addSystem(startScene(), numbers);
        runFrames(30);
        ASSERT_LE(system.getParticleCount(), ParticleDescription::kMostParticles);
        // Where no particle is alive this loop has nothing to check, and the cap above is the
        // whole test.
        for (int i = 0; i < system.getParticleCount(); ++i) ASSERT_TRUE(std::isfinite(system.getParticlePosition(i).y));
    }
}

TEST(ParticleSystem, AMissingOrDamagedFileFinishesAtOnce) {
    writeResource("broken.plist", "<plist><dict>");
    for (const std::string file : {"absent.plist", "broken.plist"}) {
        Scene& scene = startScene();
        addTo<ParticleSystem>(scene, file).setAutoRemoveOnFinish(true);
        runFrames(1);
        // A system that could not be read has nothing to emit, so one frame is enough for it to
        // finish and take itself out of the scene.
        EXPECT_TRUE(scene.getChildren().empty());
        EXPECT_THAT(takeContentErrors(), testing::ElementsAre(testing::HasSubstr(file)));
    }
}

// A picture file of 4 by 2 opaque green pixels, gzipped and in base64; and the file without the gzip.
constexpr std::string_view kGreenPacked =
    "H4sIAAAAAAACA+sM8HPn5ZLiYmBg4PX0cAkC0ixAzMTBBiTrV9QmAyk+TxfHkIo5yQk/+tkusjKwa/J/"
    "FLy55SFQhsHT1c9lnVNCEwBHKm7vRwAAAA==";
constexpr std::string_view kGreenUnpacked =
    "iVBORw0KGgoAAAANSUhEUgAAAAQAAAACCAYAAAB/qH1jAAAADklEQVR4nGNg+I8G0QUABykP8RHZtOEAAAAASUVORK5CYII=";

TEST(ParticleSystem, ReadsEveryBlendFunctionForPremultipliedColours) {
    using F = BlendFunc;
    // An absent optional leaves its key out of the dictionary. Sources 770 and 1 read alike
    // because premultiplied colours already contain their alpha. Other known pairs are kept as
    // given, such as 774 with 771. An unknown number on either side, 5 or -1 here, gives
    // kBlendPremultiplied.
    const struct {
        std::optional<int> source, destination;
        BlendFunc drawn;
    } cases[] = {
        {{}, {}, kBlendPremultiplied},
        {{}, 1, kBlendAdditive},
        {770, 1, kBlendAdditive},
        {770, 771, kBlendPremultiplied},
        {1, 771, kBlendPremultiplied},
        {774, 771, {F::kDestinationColor, F::kOneMinusSourceAlpha}},
        {0, 769, {F::kZero, F::kOneMinusSourceColor}},
        {5, 771, kBlendPremultiplied},
        {770, -1, kBlendPremultiplied},
    };
    for (const auto& [source, destination, drawn] : cases) {
        Value::Dict dict;
        if (source) dict.emplace("blendFuncSource", Value(*source));
        if (destination) dict.emplace("blendFuncDestination", Value(*destination));
        const BlendFunc read = ParticleDescription::from(Value(dict)).blend;
        // -9 marks an absent key in the failure message, as no case uses that number.
        EXPECT_EQ(read, drawn) << source.value_or(-9) << " " << destination.value_or(-9);
    }
}

TEST(ParticleSystem, TakesTheEmbeddedPictureWhenThereIsNoFile) {
    const struct {
        const char* file;
        std::string_view embedded;
        bool drawsGreen;
        bool contentError;
    } cases[] = {
        {"", kGreenPacked, true, false},
        {"nowhere.png", kGreenPacked, true, false},
        {"", kGreenUnpacked, true, false},
        {"nowhere.png", kGreenPacked.substr(0, 40), false, true},
        {"nowhere.png", "not base64!", false, true},
        {"nowhere.png", "", false, true},
    };
    // A file that cannot be found counts as a content error just when the embedded text cannot
    // stand in for it; the cut-off text and the one that is not base64 each leave one error and no
    // green.
    for (const auto& [file, embedded, drawsGreen, contentError] : cases) {
        Scene& scene = startScene();
        // The white tint leaves the picture's own colours unchanged, so green at the sampled point
        // can come from the embedded pixels.
        Value::Dict dict{{"textureFileName", Value(std::string(file))},
                         {"textureImageData", Value(std::string(embedded))},
                         {"maxParticles", Value(1)},
                         {"particleLifespan", Value(2)},
                         {"startParticleSize", Value(100)},
                         {"startColorRed", Value(1)},
                         {"startColorGreen", Value(1)},
                         {"startColorBlue", Value(1)},
                         {"startColorAlpha", Value(1)}};
        addTo<ParticleSystem>(scene, Value(dict), "particles/").setPosition({100, 100});
        runFrames(1);
        EXPECT_EQ(shoot().shows({100, 100}, {0, 255, 0}), drawsGreen) << file << " " << embedded;
        EXPECT_EQ(takeContentErrors().size(), contentError ? 1u : 0u) << file << " " << embedded;
    }
}

TEST(ParticleSystem, AnEmbeddedPictureIsAPictureFileGzippedInBase64) {
    // Line breaks and indentation inside the text are accepted, and so is a picture file without
    // the gzip. Dropping the last 12 characters removes 7 bytes, since two of them are padding.
    // That takes most of gzip's 8-byte trailer, and a stream without its checksum and length is
    // refused.
    const struct {
        std::string text;
        bool decodes;
    } cases[] = {
        {std::string(kGreenPacked), true},
        {fmt::format("{}\n  {}", kGreenPacked.substr(0, 20), kGreenPacked.substr(20)), true},
        {std::string(kGreenUnpacked), true},
        {std::string(kGreenPacked.substr(0, kGreenPacked.size() - 12)), false},
        {"H4sI", false},
        {"SGVsbG8=", false},
        {"#$%", false},
    };
    for (const auto& [text, decodes] : cases) {
        const std::optional<Image> image = decodeEmbeddedPicture(text);
        // This has to be an ASSERT: the image is dereferenced below whenever decodes is true.
        ASSERT_EQ(image.has_value(), decodes) << text;
        if (decodes) {
            EXPECT_EQ(std::pair(image->width, image->height), std::pair(4, 2));
        }
    }
}

TEST(ParticleSystem, ABatchDrawsSystemsOnOneTextureTogether) {
    Scene& scene = startScene();
    const Numbers bright{{"startColorRed", 1},
                         {"startColorAlpha", 1},
                         {"startParticleSize", 40},
                         {"duration", -1},
                         {"emissionRate", 600}};
    Numbers many = bright;
    many["maxParticles"] = 5;
    // addSystem needs a parent, so each system gets a passing one and is taken from it again. The
    // RefPtrs keep both alive while they move between no parent, the scene and the batch.
    const RefPtr first = &addSystem(*create<Node>(), many);
    const RefPtr second = &addSystem(*create<Node>(), bright);
    for (ParticleSystem* system : {first.get(), second.get()}) system->removeFromParent();
    first->setPosition({100, 100});
    second->setPosition({300, 100});
    const auto frame = [&] {
        runFrames(1);
        return shoot();
    };

    // Each drawn by itself, with a picture of another texture between them.
    scene.addChild(first);
    Sprite* between = create<Sprite>();
    between->setPicture(Picture::whole(create<Texture>(Image{1, 1, {0, 0, 0, 255}})));
    between->setPosition({500, 500});
    scene.addChild(between);
    scene.addChild(second);
    Shot shot = frame();
    EXPECT_EQ(shot.drawCalls, 3);
    EXPECT_EQ(first->getBatchNode(), nullptr);

    auto& batch = addTo<ParticleBatchNode>(scene, first->getPicture().texture.get());
    // The systems are still children of the scene here, so addChild also moves them. The sprite
    // and the batch then make the two draw calls expected below.
    batch.addChild(first);
    batch.addChild(second);
    shot = frame();
    EXPECT_EQ(shot.drawCalls, 2);
    const auto lit = [&](Vec2 point) { return shot.at(point).r > 128; };
    EXPECT_TRUE(lit({100, 100}));
    EXPECT_TRUE(lit({300, 100}));
    EXPECT_EQ(first->getBatchNode(), &batch);
    // A system reserves as many slots as its maxParticles. The first has 5 and takes slots 0 to 4,
    // so the second starts at 5.
    EXPECT_EQ(std::pair(first->getAtlasIndex(), second->getAtlasIndex()), std::pair(0, 5));
    // The second system's one particle is in its slot, where it shows.
    const Quad& slot = batch.getAtlas()[5];
    // Corners 0 and 2 lie opposite each other, so their mean is the middle of the particle, at the
    // second system's x of 300.
    EXPECT_NEAR((slot.corners[0].position.x + slot.corners[2].position.x) / 2, 300, 0.5);
    // A slot that is disabled shows nothing, until it is drawn again; those beyond the atlas are no slots.
    batch.disableParticle(5);
    EXPECT_EQ(slot.corners[0].position, slot.corners[2].position);
    batch.disableParticle(-1);
    batch.disableParticle(static_cast<int>(batch.getAtlas().size()));
    shot = frame();
    EXPECT_TRUE(lit({300, 100}));

    first->removeFromParent();
    shot = frame();
    EXPECT_EQ(first->getBatchNode(), nullptr);
    // Removing the first system closes the gap it leaves: the second moves from slot 5 down to 0,
    // so an index must not be kept across a removal.
    EXPECT_EQ(second->getAtlasIndex(), 0);
    EXPECT_FALSE(lit({100, 100}));

    // Nothing but a system on its texture joins it.
    const RefPtr stranger = create<Node>();
    batch.addChild(stranger);
    EXPECT_EQ(stranger->getParent(), nullptr);
    EXPECT_EQ(takeLog().size(), 1u);
}

}  // namespace
