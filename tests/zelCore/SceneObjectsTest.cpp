/*
 * Covers the path from a scene file to objects on the stage, and then system variables, number
 * texts and the blurred sprite. The fixture writes a small scene and loads it into the shared
 * SceneDataManager; GameObjectManager then builds objects from that data with the creators
 * registered for their AI numbers. Both managers outlive a test, so the fixture loads the scene
 * again and the object tests call init with a new scene. Removal is spread over frames, which is
 * why the tests count children between calls to runFrames.
 */
#include <gmock/gmock.h>

#include "engine/base/Json.h"
#include "engine/base/Post.h"
#include "engine/scene/CustomEvents.h"
#include "tests/support/BigEndian.h"
#include "tests/support/Screen.h"
#include "tests/support/Stage.h"
#include "tests/zelCore/animation/Character.h"
#include "zelCore/JsonHelper.h"
#include "zelCore/SpriteBlur.h"
#include "zelCore/component/editorData/EditorDataManager.h"
#include "zelCore/component/editorData/SceneCommonDataManager.h"
#include "zelCore/component/editorData/SceneDataManager.h"
#include "zelCore/component/map/GameObjectManager.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::Pair;

namespace {

constexpr int kHenAi = 5;

// Two hens, and between them an object whose class has no creator.
std::string farmFile() {
    // Classes come first, as AI number, flags and name, and then three actors. An actor's list of
    // numbers begins with its class: 0, 1 and 0 here, which gives hen, fox, hen. The single byte
    // after a list is the first half of the pair that loadSceneObjectInfo returns.
    const std::string noTexts = shorts({0, 0, 0});
    const std::string actor = noTexts + shorts({0});
    return counted("farm") + shorts({0, 42}) + noTexts +                                              //
           shorts({2, kHenAi, 0x0102}) + counted("hen") + shorts({6, 0}) + counted("fox") +           //
           shorts({3}) + actor + shorts({14, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) + '\7' +  //
           actor + shorts({1, 1}) + '\1' + actor + shorts({1, 0}) + '\2' + shorts({0});
}

class SceneObjects : public testing::Test {
protected:
    SceneObjects() {
        writeResource("Scene/farm.sc", farmFile());
        // Scene numbers are places in this list, so it must be set before scene 0 is asked for.
        cc::SceneCommonDataManager::getInstance().sceneNames = {"farm"};
        EXPECT_TRUE(data.initWithSceneID(0));
    }

    cc::SceneDataManager& data = cc::SceneDataManager::getInstance();
};

TEST_F(SceneObjects, TheFileIsReadAndADamagedOneChangesNothing) {
    // The second half of a pair is the actor's number at place 13. The first actor has 14 numbers
    // and gives 13; the others have one number, so they give -1.
    EXPECT_THAT(data.loadSceneObjectInfo(0), ElementsAre(Pair(7, 13), Pair(1, -1), Pair(2, -1)));
    EXPECT_EQ(data.getClassCount(), 2);
    EXPECT_EQ(data.getActorCount(), 3);

    const std::string whole = farmFile();
    // No shortened file may load, and the checks below still find the farm after all these
    // refusals.
    for (size_t length = 0; length < whole.size(); ++length) {
        writeResource("Scene/cut.sc", whole.substr(0, length));
        EXPECT_FALSE(data.initWithSceneFile("cut")) << length;
    }
    // Actor 1 has a single number, so place 5 lies outside its list: the write is dropped and the
    // read gives 0.
    data.setObjectBaseInfo(1, 5, 9);
    EXPECT_EQ(data.getObjectExInfo(0, 2, 3), 5);
    EXPECT_EQ(data.getObjectBaseInfo(1, 5), 0);
    EXPECT_EQ(data.getObjectClassName(1), "fox");
    EXPECT_EQ(data.getObjectClassFlag(0), 2);
    // The argument is a class number, not an actor: actor 2 exists, but there is no class 2.
    EXPECT_EQ(data.getObjectClassName(2), "");

    for (size_t at = 0; at < whole.size(); ++at) {
        writeResource("Scene/garbled.sc", std::string(whole).replace(at, 1, "\x7f"));
        // A changed byte may still leave a readable file, so either answer is allowed. If it
        // loads, the class number of actor 0 may point past the classes, and the lookup has to
        // bear that.
        if (data.initWithSceneFile("garbled")) data.findClassOfActor(0);
    }
}

TEST_F(SceneObjects, AreCreatedAndRemoved) {
    auto& objects = cc::GameObjectManager::getInstance();
    objects.registerCreator(kHenAi, [] { return create<cc::BaseObject>(); });
    objects.init(startScene());
    objects.createAndAddAllSceneGameObejctToSceneNode();
    // The fox has no creator, so two of the three actors become objects, and actor 1 has no source
    // object.
    EXPECT_EQ(objects.getGameObjects().size(), 2u);
    EXPECT_EQ(objects.getSrcObjectByActorID(1), nullptr);

    cc::BaseObject* clone = objects.cloneGameObjectByActorID(2, 1);
    cc::BaseObject* loose = objects.createGameObjectByAIID(kHenAi);
    for (cc::BaseObject* object : {clone, loose}) {
        objects.addGameObjectToScene(object);
        objects.registerCollidableGameObject(object);
    }
    EXPECT_NE(objects.getSrcObjectByActorID(2), clone);
    objects.unRegisterActivedGameObject(clone);
    objects.removeGameObject(loose);
    // Removing an object a second time must do no harm.
    objects.removeGameObject(loose);
    EXPECT_TRUE(objects.getCollidableObjects().empty());

    const auto onStage = [&objects] { return objects.getSceneLayer()->getChildren().size(); };
    // Both objects have left the collision list at once but are still children of the layer: two
    // hens, the clone and the loose one. One of them is gone after a frame, the other by frame 62.
    EXPECT_EQ(onStage(), 4u);
    runFrames(1);
    EXPECT_EQ(onStage(), 3u);
    runFrames(61);
    EXPECT_EQ(onStage(), 2u);

    startScene();
    // With the old scene replaced, one frame is enough for the manager to let go of its objects
    // and its layer.
    runFrames(1);
    EXPECT_TRUE(objects.getGameObjects().empty());
    EXPECT_EQ(objects.getSceneLayer(), nullptr);
}

TEST_F(SceneObjects, EveryCloneLeavesOnceItIsNoLongerActiveAndNoSourceDoes) {
    auto& objects = cc::GameObjectManager::getInstance();
    objects.registerCreator(kHenAi, [] { return create<cc::BaseObject>(); });
    objects.init(startScene());
    const struct {
        int actor, cloneNumber;
        // A clone number of -1 stands for the source itself. 0 is a real clone number, so it must
        // leave like the others.
        bool leaves;
    } cases[] = {{2, 1, true}, {2, 0, true}, {0, 1, true}, {0, 0, true}, {0, -1, false}, {2, -1, false}};
    for (const auto& [actor, cloneNumber, leaves] : cases) {
        SCOPED_TRACE(testing::Message() << "actor " << actor << " clone " << cloneNumber);
        // The reference keeps the object alive after it has left its parent, for the checks that
        // follow.
        RefPtr object = cloneNumber < 0 ? objects.createGameObjectByActorID(actor)
                                        : objects.cloneGameObjectByActorID(actor, cloneNumber);
        ASSERT_TRUE(object);
        objects.addGameObjectToScene(object.get());
        EXPECT_EQ(objects.getSrcObjectByActorID(actor) == object.get(), !leaves);
        objects.registerActivedGameObject(object.get());
        objects.unRegisterActivedGameObject(object.get());
        // A clone is hidden as soon as it is no longer active, well before it is taken off the
        // stage.
        EXPECT_EQ(object->isVisible(), !leaves);
        runFrames(62);
        EXPECT_EQ(object->getParent() == nullptr, leaves);
        EXPECT_EQ(objects.getGameObjects().contains(object.get()), !leaves);
    }
}

TEST(SystemVariables, APostedReportComesAfterTheValue) {
    auto& editor = cc::EditorDataManager::getInstance();
    std::vector<std::pair<int, int>> reports;
    editor.watchSystemVariate(3, cc::EditorDataManager::Report::Posted,
                              [&reports](int from, int to) { reports.emplace_back(from, to); });
    editor.setSystemVariateValue(3, 8);
    EXPECT_EQ(editor.getSystemVariateValue(3), 8);
    EXPECT_TRUE(reports.empty());
    runPosted();
    EXPECT_THAT(reports, ElementsAre(Pair(0, 8)));
}

TEST(JsonHelper, OnlyATextThatIsANumberReadsAsOne) {
    const Json values = Json::parse(R"(["-12", 7, "7up", ""])");
    int number = 0;
    // Only the first value passes: 7 is a number and not a text, 7up has letters after its digit,
    // and the last text is empty. The refused values leave number as it was.
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(rapidjson::Helper::read_name(values[i], number), i == 0);
    EXPECT_EQ(number, -12);
}

TEST(SpriteBlur, RunsRedIntoBlueOnceItHasARadius) {
    writeCharacter("pip", "pip");
    Scene& scene = startScene();
    SpriteBlur* sprite = SpriteBlur::create("EFFECT/page.png");
    sprite->setPosition({300, 300});
    sprite->setScale(10);
    scene.addChild(sprite);
    // The picture is drawn ten times its size with its seam at x 300, so this point is 1.5 texels
    // inside the red half.
    constexpr Vec2 kBesideTheSeam{285, 300};
    EXPECT_TRUE(shoot().shows(kBesideTheSeam, {255, 0, 0}));

    // Of the weights 2, 4 and 2, the last falls on blue.
    sprite->setBlurRadius(4);
    sprite->setBlurSampleNum(2);
    // Blue has a weight of 2 out of 8, and 255 * 2 / 8 is about 64.
    EXPECT_NEAR(shoot().at(kBesideTheSeam).b, 64, 6);

    // A new GL context: the sprite builds its shader anew, with the same blur.
    const Shader* before = sprite->getShader();
    CustomEvents::get().dispatch(kEventRendererRecreated);
    EXPECT_NE(sprite->getShader(), before);
    EXPECT_NEAR(shoot().at(kBesideTheSeam).b, 64, 6);
}

TEST(SpriteBlur, MadeFromASpriteShowsItsWholeTexture) {
    writeCharacter("pip", "pip");
    startScene();
    const Picture whole = Picture::find("EFFECT/page.png");
    auto& corner = *create<Sprite>();
    // The sprite shows a quarter of the page, yet the blurred one must take the whole texture,
    // with its full size and texture coordinates.
    corner.setPicture(whole.part(Rect{{0, 0}, {whole.size.width / 2, whole.size.height / 2}}));
    const SpriteBlur* sprite = SpriteBlur::create(&corner, 4, 2);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getPicture().texture, whole.texture);
    EXPECT_EQ(sprite->getPicture().uvMin, whole.uvMin);
    EXPECT_EQ(sprite->getPicture().uvMax, whole.uvMax);
    EXPECT_EQ(sprite->getContentSize(), whole.size);
    EXPECT_EQ(SpriteBlur::create(nullptr, 4, 2), nullptr);
}

}  // namespace
