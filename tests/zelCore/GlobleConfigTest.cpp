/*
 * Checks that the configuration is one shared object, that its formats turn a plain name into a
 * resource path, and what its other fields hold at the start.
 */
#include "zelCore/GlobleConfig.h"

#include <gtest/gtest.h>

using cc::GlobleConfig;

namespace {

TEST(GlobleConfig, IsOneRecordWhoseFormatsTakeAPlainName) {
    GlobleConfig& config = GlobleConfig::getInstance();
    EXPECT_EQ(&config, &GlobleConfig::getInstance());

    // The rows refer to the shared object's own strings. The last expected path has no fox in it:
    // a format without a place for the name comes back as it is.
    const struct {
        const std::string& format;
        const char* path;
    } kFormats[] = {
        {config.vfsFormat, "vfs/fox"},
        {config.actorFormat, "ANIMATION/fox.actor"},
        {config.spineActionFormat, "ANIMATION/fox.sp"},
        {config.sceneFormat, "Scene/fox.sc"},
        {config.spineJsonFormat, "EFFECT/fox.json"},
        {config.spineAtlasFormat, "EFFECT/fox.atlas"},
        {config.atlasTestFormat, "EFFECT/fox.atlasTest"},
        {config.atlasMapPath, "EFFECT/atlas.map"},
    };
    for (const auto& [format, path] : kFormats) EXPECT_EQ(GlobleConfig::pathFor(format, "fox"), path);

    EXPECT_EQ(config.designSize.height, 480);
    EXPECT_EQ(config.configScale, 1);
    EXPECT_FALSE(config.firstSwitch || config.secondSwitch);
    EXPECT_EQ(config.firstNumber + config.wideNumber + config.secondNumber, 0);
}

}  // namespace
