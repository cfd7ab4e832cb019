/*
 * Feeds the files written by EditorFile to the particle data manager and runs the group "rocket"
 * they describe. The first test reads files straight into records; the others go through one
 * shared manager, where load adds records, launch looks the group up by name and builds it, and
 * runFrames moves the scene on. A load must therefore come before the launch. Frames are sixtieths
 * of a second, so 20 of them are a third of a second, while the shell lives for half a second.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/base/Random.h"
#include "tests/support/Screen.h"
#include "tests/support/Stage.h"
#include "tests/support/Support.h"
#include "tests/zelCore/particles/EditorFile.h"
#include "zelCore/component/editorData/ExtendParticleDataManager.h"
#include "zelCore/component/editorData/ParticleEditorFile.h"
#include "zelCore/particles/ParticleGroup.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

struct ParticleEditorFile : testing::Test {
    cc::ExtendParticleDataManager& manager = cc::ExtendParticleDataManager::getInstance();

    bool load(std::string_view bytes) { return manager.initWithFile(writeResource("fx.bin", bytes).string()); }
    cc::ParticleGroup* launch(Node& parent) {
        cc::ParticleGroup* group = manager.createParticleGroupByName("rocket");
        parent.addChild(group);
        return group;
    }
};

TEST_F(ParticleEditorFile, EachVersionHoldsWhatItKnows) {
    for (int version = 100; version <= 106; ++version) {
        SCOPED_TRACE(version);
        auto file = cc::readParticleEditorFile(writeResource("fx.bin", EditorFile(version).bytes).string());
        ASSERT_TRUE(file);
        const cc::ExtendParticleData& shell = *file->particleData.at("rocket\\sky\\shell");
        EXPECT_EQ(shell.totalParticles, 1);
        EXPECT_EQ(shell.timelines.size(), 10u);
        EXPECT_EQ(shell.colorMode == cc::ExtendParticleData::ColorMode::Alpha, version >= 101);
        EXPECT_EQ(shell.emitterEvents.empty(), version < 102);
        EXPECT_EQ(file->paths.empty(), version < 103);
        // Indexing paths adds an empty entry where the name is missing, so the check for an empty
        // map has to come first.
        EXPECT_EQ(file->paths["glide"].regenerate, version >= 104);
        EXPECT_EQ(shell.constantScale, version >= 105);
        if (version < 106) continue;
        EXPECT_THAT(file->packedInfos["atlas"].frames["dot"], ElementsAre(Rect{{-1, 32}, {8, 4}}));
        EXPECT_THAT(file->createZones["zone"].cells, ElementsAre(0x10002));
        EXPECT_EQ(file->dynamicTextures["flicker"].frames.at(0).cell, 5);
        EXPECT_EQ(file->paths["glide"].points.at(0).events.at(0).intValue, 9);
    }
}

TEST_F(ParticleEditorFile, DamageIsRefusedAndChangesNothing) {
    const std::string whole = EditorFile(106).bytes;
    EXPECT_FALSE(manager.initWithFile("missing.bin"));
    for (size_t size = 0; size < whole.size(); ++size) ASSERT_FALSE(load(whole.substr(0, size))) << size;
    EXPECT_FALSE(load(whole + "x"));

    EditorFile deep(100);
    deep.bytes.clear();
    // 100,000 emitters, each inside the one before, with counts that agree up to the end. A reader
    // that recursed once per level could run out of stack. Version 100 keeps place from writing
    // path names.
    deep.i16(100).i32(1).text("g").text("").place(0, 0, 0).i32(1).text("l").text("").place(0, 0, 0);
    for (int i = 0; i < 100'000; ++i) deep.i32(1).text("").place(0, 0, 0);
    EXPECT_FALSE(load(deep.i32(0).i32(0).bytes));
    // A good load turns previewMode off, so finding it still on shows that none of the refused
    // files got that far.
    EXPECT_TRUE(manager.previewMode && manager.version == 0 && manager.groups.empty() && manager.packedInfos.empty());

    // What a garbled file still gets through must be safe to run.
    Scene& scene = startScene();
    Random random;
    const auto length = static_cast<int>(whole.size());
    for (int round = 0; round < 400; ++round) {
        std::string garbled = whole;
        for (int i = 0; i < 3; ++i) garbled[random.below(length)] = static_cast<char>(random.next());
        // Only the record part of the manager is emptied. Loads add up, so without this a round
        // would run on records left by earlier ones.
        static_cast<cc::ParticleEditorRecords&>(manager) = {};
        if (!load(garbled)) continue;
        // Damage to a total may ask for a huge number of particles; the remainder keeps a round
        // short. 30 stays 30, 1000 becomes 40.
        for (const auto& [path, data] : manager.particleData) data->totalParticles %= 64;
        launch(scene);
        runFrames(35);
        scene.removeAllChildren();
    }
    takeContentErrors();
}

TEST_F(ParticleEditorFile, FilesAddUpAndRecordsGoByPath) {
    ASSERT_TRUE(load(EditorFile(100).bytes));
    ASSERT_TRUE(load(EditorFile(106).bytes));
    // The version 106 file gives this group the path "glide", but the record from the version 100
    // file stays. Names that are new, such as the atlas, are added.
    EXPECT_EQ(manager.groups.at("rocket").pathName, "");
    EXPECT_TRUE(manager.isPackedDataExist("atlas"));

    const auto exists = [&](std::string_view path) {
        cc::PathPieces pieces = cc::splitPath(path);
        return manager.getParticleEmitterEditorData(pieces) != nullptr;
    };
    EXPECT_TRUE(exists("rocket\\sky\\shell\\sparks"));
    EXPECT_FALSE(exists("rocket\\sky"));
    manager.DeleteParticleEditorDataByPath("rocket\\sky\\shell\\sparks");
    manager.DeleteParticleEditorDataByPath("rocket\\sea\\shell");
    manager.DeleteParticleEditorDataByPath("boom");
    EXPECT_FALSE(exists("rocket\\sky\\shell\\sparks"));
    EXPECT_TRUE(exists("rocket\\sky\\shell"));
    EXPECT_EQ(manager.createParticleGroupByName("boom"), nullptr);
    // Deleting the group takes its tree only; the emitter's own record stays under its full path.
    EXPECT_TRUE(manager.getParticleDataByNamePath("boom\\sky\\stars"));
}

TEST_F(ParticleEditorFile, AGroupFollowsItsPathFiresEventsSpawnsOthersAndRemovesItself) {
    ASSERT_TRUE(load(EditorFile(106).bytes));
    std::vector<std::string> heard;
    manager.eventHandlers[7] = [&](int, const std::string& name, auto&&...) { heard.push_back(name); };
    Scene& scene = startScene();
    const int nodesBefore = Node::liveCount();
    Node& stage = addTo(scene);
    stage.setPosition({200, 300});
    cc::ParticleGroup* rocket = launch(stage);
    rocket->onAllLayersFinished = [&](auto*) { heard.push_back("finished"); };
    rocket->onAllLayersRemoved = [&](auto*) { heard.push_back("removed"); };
    ParticleSystemExtend* shell = rocket->layersByName.at("sky")->emitters.at("shell");
    manager.DeleteExtendParticleDataByPath("rocket\\sky\\shell");
    EXPECT_EQ(rocket->getPosition(), Vec2(15, 20));

    runFrames(20);
    EXPECT_GT(shell->getChildSystem("sparks", 0)->getParticleCount(), 10);
    // The particle event at 50 percent puts this "boom" beside the rocket after 0.25 s, at a
    // height of 20 + 600 * 0.25 = 170, which is within 10 of 165. Its z order is the rocket's 3
    // plus 1.
    const Node* boom = stage.getChildByTag(cc::ParticleGroup::kSpawnedTag);
    ASSERT_TRUE(boom);
    EXPECT_EQ(boom->getZOrder(), 4);
    EXPECT_NEAR(boom->getPosition().y, 165, 10);

    runFrames(18);
    // Both paths have ended: 10 + 5 + 60 = 75 for the group and 0 + 5 + 60 = 65 for the emitter
    // inside it.
    EXPECT_EQ(rocket->getPosition(), Vec2(75, 20));
    EXPECT_EQ(shell->getPosition(), Vec2(65, 0));
    // The death group hangs on the shell itself, unlike the "boom" of the event, which is a child
    // of the stage.
    EXPECT_TRUE(shell->getChildByTag(cc::ParticleGroup::kSpawnedTag));
    EXPECT_TRUE(rocket->isRunning());
    const Shot shot = shoot();
    EXPECT_GT(shot.at(boom->getWorldPosition() + Vec2{0, 120}).r, 40);

    runFrames(60);
    // Group and shell follow the same path, hence two steps.
    EXPECT_THAT(heard, ElementsAre("step", "step", "first", "last", "finished", "removed"));
    EXPECT_EQ(Node::liveCount(), nodesBefore + 1);
    EXPECT_TRUE(ParticleSystemExtend::getAllParticleSystems().empty());
}

TEST_F(ParticleEditorFile, RidersOfRidersShareABoundedNumberOfSlots) {
    // A thousand shells, each trailing a thousand sparks: a million slots, were it not for the riders' share.
    constexpr int kMany = 1000;
    ASSERT_TRUE(load(EditorFile(106, kMany, kMany).bytes));
    cc::ParticleGroup* rocket = launch(startScene());
    const ParticleSystemExtend* shell = rocket->layersByName.at("sky")->emitters.at("shell");
    EXPECT_EQ(shell->getTotalParticles(), kMany);

    std::vector<int> sparks;
    for (int slot = 0; slot < kMany; ++slot)
        sparks.push_back(shell->getChildSystem("sparks", slot)->getTotalParticles());
    EXPECT_EQ(sparks.front(), kMany);
    EXPECT_EQ(sparks.back(), 1);
    // A slot still gets one particle when the share is used up, as the last one shows, so up to
    // one per slot may come on top.
    EXPECT_LE(std::reduce(sparks.begin(), sparks.end()), ParticleSystemExtend::kMostRiderParticles + kMany);
    runFrames(30);
    EXPECT_GT(shell->getChildSystem("sparks", 0)->getParticleCount(), 0);
}

TEST_F(ParticleEditorFile, APreviewedGroupHidesAndCanBeShownAgain) {
    ASSERT_TRUE(load(EditorFile(106).bytes));
    // Set after the load, which turns it off. A previewed group hides at its end, where it would
    // otherwise remove itself.
    manager.previewMode = true;
    Scene& scene = startScene();
    cc::ParticleGroup* rocket = launch(scene);
    const ParticleSystemExtend* shell = rocket->layersByName.at("sky")->emitters.at("shell");
    for (int showing = 0; showing < 2; ++showing) {
        runFrames(5);
        EXPECT_TRUE(shell->isShown() && shell->getParticleCount() == 1 && rocket->isRunning());
        runFrames(100);
        EXPECT_FALSE(rocket->isVisible() || rocket->isRunning());
        EXPECT_THAT(scene.getChildren(), ElementsAre(rocket));
        rocket->setVisible(true);
    }
}

TEST_F(ParticleEditorFile, AGroupIsEditedByPathAndItsSystemsMayOutliveIt) {
    ASSERT_TRUE(load(EditorFile(106).bytes));
    Scene& scene = startScene();
    cc::ParticleGroup* rocket = launch(scene);
    // This reference leads into the group and must not be used once the group is removed below.
    // The RefPtr keeps the shell itself alive beyond that.
    const auto& emitters = rocket->layersByName.at("sky")->emitters;
    const RefPtr shell = emitters.at("shell");
    Shader* shader = create<Shader>("");
    rocket->setGLProgramState("rocket\\sky\\shell", shader);
    rocket->setGLProgramState("rocket/sky/shell/sparks", shader);
    EXPECT_EQ(shell->getGLProgramState(), nullptr);
    EXPECT_EQ(shell->getChildSystem("sparks", 0)->getGLProgramState(), shader);

    manager.particleData.at("rocket\\sky\\shell\\sparks")->totalParticles = 5;
    rocket->refreshParticleSystemBaseOptions("rocket\\sky\\shell\\sparks");
    EXPECT_EQ(shell->getChildSystem("sparks", 0)->getTotalParticles(), 5);
    // No shell has been fired yet, so the refreshed sparks must stay at rest.
    EXPECT_TRUE(shell->getChildSystem("sparks", 0)->isPaused());
    // The name "shell" is taken already and adds nothing, so "shell" and "extra" make two.
    rocket->addParticleSystem("shell", "rocket\\sky");
    rocket->addParticleSystem("extra", "rocket\\sky");
    EXPECT_EQ(emitters.size(), 2u);

    scene.addChild(shell);
    rocket->removeFromParent();
    runFrames(80);
    EXPECT_EQ(shell->getRoot(), nullptr);
    EXPECT_EQ(shell->getParent(), nullptr);
}

}  // namespace
