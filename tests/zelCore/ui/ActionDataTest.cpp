/*
 * Checks how action files are read into shared tables and how the entries in them are run. Some
 * tests spell out the bytes by hand, to reach encodings and damage that ActionFile does not write;
 * others go through loadActions. The manager is one object that lasts between loads: an accepted
 * file adds its controls after the existing ones, and a refused file leaves the tables as they
 * were. Indices therefore depend on what was loaded before.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "tests/support/Stage.h"
#include "tests/zelCore/ui/ActionFile.h"

namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;

cc::ActionDataManager& manager() {
    return cc::ActionDataManager::getInstance();
}

bool load(std::string_view bytes) {
    writeResource("raw.bin", bytes);
    return manager().initWithFile("raw.bin");
}

// One type with every encoding and an unknown one. Entry 0 has initial settings and a record with one parameter more
// than its type, and a child that ends at its id. Entry 1 has nothing.
std::string everyEncoding() {
    // Ten parameter codes follow the name. Code 3 and code 5 store hundredths, so 250 is read as
    // 2.5 and the pair 100, 200 as the same (1, 2) that code 4 stores directly.
    const std::string types = shorts({1}) + counted("all") + shorts({10, 1, 2, 2, 3, 3, 4, 5, 6, 7, 99});
    // The leading 1 says that settings follow. Scale is in hundredths, and the last two shorts
    // form one colour, 0x80FF0000: opacity 128, then red 255, green 0 and blue 0.
    const std::string settings = '\1' + longs({5, -6, 150, 50}) + shorts({10, 20, 30, 0x80FF, 0});
    const std::string params =
        longs({7}) + shorts({7, -2}) + longs({250, 250, 1, 2, 100, 200, 3, 4, 5}) + counted("hi");
    return types + shorts({2}) + settings + shorts({1, 0, 11}) + params + shorts({1, -1}) + '\0' + shorts({0});
}

TEST(ActionData, ReadsEveryEncodingAndSharesEqualValues) {
    ASSERT_TRUE(load(everyEncoding()));
    const cc::ActionTables& tables = manager().getTables();
    ASSERT_EQ(tables.controls.size(), 2u);
    // Each number is an index into the pool of its type. The ints 7, 7, -2 give 0, 0, 1 since the
    // second 7 shares the first one's place; the unknown code and the extra parameter give 0.
    EXPECT_THAT(tables.controls[0].action.params, ElementsAre(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(tables.intPool, ElementsAre(7, -2));
    EXPECT_THAT(tables.floatPool, ElementsAre(2.5f));
    EXPECT_THAT(tables.vec2Pool, ElementsAre(Vec2(1, 2)));
    EXPECT_THAT(tables.vec3Pool, ElementsAre(Vec3{3, 4, 5}));
    EXPECT_EQ(manager().getStringDataByFindIndex(0), "hi");
    EXPECT_EQ(manager().getIntDataByFindIndex(2), 0);

    Node& node = addTo(startScene());
    node.setPosition({10, 10});
    // Below the range, an entry without settings, and one past the end.
    for (const int index : {-1, 1, 2}) EXPECT_FALSE(manager().setInitDataTo(&node, index));
    manager().runActionByNode(&node, 0);
    // The position in the settings is added to the node's own: (10, 10) + (5, -6).
    EXPECT_EQ(node.getPosition(), Vec2(15, 4));
    EXPECT_EQ(node.getScale(), Vec2(1.5, 0.5));
    EXPECT_EQ(node.getRotation3D(), (Vec3{10, 20, 30}));
    EXPECT_EQ(node.getColor(), (Color{255, 0, 0}));
    EXPECT_EQ(node.getOpacity(), 128);
    EXPECT_EQ(node.getActionCount(), 0);
}

TEST(ActionData, ASecondFileHasItsOwnTypesAndFollowsTheFirst) {
    loadActions({{0, {11}}});
    loadActions({{0, {"text", 22}}});
    const cc::ActionTables& tables = manager().getTables();
    EXPECT_THAT(tables.intPool, ElementsAre(11, 22));
    // Read with the first file's types, the text would have been taken for an int.
    EXPECT_THAT(tables.controls.at(1).action.params, ElementsAre(0, 1));
}

TEST(ActionData, RefusesDamagedFilesAndKeepsWhatItHad) {
    const std::string good = everyEncoding();
    ASSERT_TRUE(load(good));
    EXPECT_FALSE(manager().initWithFile("missing.bin"));
    EXPECT_THAT(takeLog(), testing::Contains("LoadFile :missing.bin Failed!"));

    // A sound start, one type without codes and one entry that announces a record, so that each
    // ending below brings exactly one fault: an id beyond the types, a negative parameter count, a
    // negative child count.
    const std::string oneRecord = shorts({1, 0, 0, 1}) + '\0' + shorts({1});
    std::string bottomless = oneRecord;
    // Each record holds the next as its only child. The final -1 is a proper end, so depth alone
    // is the reason to refuse this file.
    for (int i = 0; i < 100000; ++i) bottomless += shorts({0, 0, 1});
    for (const std::string& bad :
         {shorts({-1, 0}), shorts({0, -1}), oneRecord + shorts({1, 0, 0}), oneRecord + shorts({0, -1, 0}),
          oneRecord + shorts({0, 0, -1}), bottomless + shorts({-1})}) {
        EXPECT_FALSE(load(bad));
    }
    for (size_t size = 0; size < good.size(); ++size) EXPECT_FALSE(load(good.substr(0, size))) << size;
    EXPECT_EQ(manager().getTables().controls.size(), 2u);
    EXPECT_EQ(manager().getTables().sourceTypes.size(), 1u);
    EXPECT_EQ(manager().getTables().intPool.size(), 2u);
}

TEST(ActionData, AGarbledFileIsRefusedOrRunsHarmlessly) {
    // load() does not set up the creators as loadActions does, and without them the loaded records
    // would have nothing to build their actions.
    cc::ActionCreater::getInstance().init();
    const Record move{5, {0.1, Vec2(3, 4)}};
    const std::string good = ActionFile({{0, {}, {{3, {2}, {move}}, {1, {}, {move, {21, {0.1, 2}}}}}}}).bytes;
    Node& node = addTo(startScene());
    for (size_t at = 0; at < good.size(); ++at) {
        for (const char garbage : {'\0', '\2', '\x7F', '\xFF'}) {
            std::string bytes = good;
            bytes[at] = garbage;
            const auto before = static_cast<int>(manager().getTables().controls.size());
            const bool loaded = load(bytes);
            ASSERT_TRUE(loaded || std::ssize(manager().getTables().controls) == before);
            // For a refused file this index is one past the end, so running a control that does
            // not exist is tried as well.
            manager().runActionByNode(&node, before);
            runFrames(2);
            node.stopAllActions();
        }
    }
}

TEST(ActionData, BuildsOnceAndRunsClones) {
    loadActions({{22, {1.0}}});
    int built = 0;
    // Registering after the load still takes effect, because a control is built when it is first
    // run and not when it is read.
    manager().registActionCreaterFunc(22, [&](const auto&, const auto&) {
        ++built;
        return act::moveBy(0, {1, 0});
    });
    Scene& scene = startScene();
    Node& first = addTo(scene);
    Node& second = addTo(scene);
    manager().runActionByNode(&first, 0, 7);
    // The function wraps the second node's clone only. The first node moves once, by 1, while the
    // second goes on moving each frame.
    manager().runActionByNodeBy(&second, 0,
                                [](Action* action) { return act::forever(static_cast<TimedAction*>(action)); });
    EXPECT_TRUE(first.getActionByTag(7));
    EXPECT_FALSE(second.getActionByTag(7));
    runFrames(3);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(first.getPosition().x, 1);
    EXPECT_GT(second.getPosition().x, 1);
    EXPECT_EQ(manager().getGameActionBy(cc::GameActionID::InvalidValue), nullptr);
    EXPECT_THAT(takeLog(), testing::Contains("InvalidValue Used"));
}

}  // namespace
