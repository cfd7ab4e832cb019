/*
 * Checks sound recipes from their text to the built files. The first test reads a recipe only as
 * far as its scores, while the others run the planned jobs and look at the bytes or at the error
 * thrown. All the recipes go through writeRecipe(), which puts one shared instrument, pip, ahead
 * of them.
 */
#include "tools/content/sound/Sounds.h"

#include <gmock/gmock.h>

#include "tests/support/Support.h"
#include "tools/content/sound/Recipes.h"

using testing::FieldsAre;

namespace {

std::filesystem::path writeRecipe(const std::string& source) {
    return test::writeResource("sources/sounds/a.sounds",
                               "instrument pip; decay 0.2; tone 1 1; noise 1 2 1\n" + source);
}

std::map<std::string, std::string> build(const std::string& source) {
    std::map<std::string, std::string> files;
    for (const content::Job& job : content::planSounds(writeRecipe(source).parent_path().parent_path())) {
        job.run([&](std::string_view name, std::string_view bytes) { files.emplace(name, bytes); });
    }
    return files;
}

TEST(SoundRecipes, NotesGetTheirTimePitchAndStrength) {
    const auto scores = content::sound::readRecipes({writeRecipe(R"(
        phrase tune F#4 - | . Bb3>C4' | 1+2 . |  # A comment.
        sound a.ogg; step 0.5; bar 2; chords C2+G2 D2+A2 E2+B2
            pip from=2 gain=-1 $tune
        sound b.ogg; transpose 12; like a.ogg
    )")});
    // The fields are start, length, first pitch, last pitch and gain. from=2 at 0.5 a step starts
    // F#4 (66) at 1, and the dash holds it for a second step. The mark ' takes 6 off the gain, -1
    // to -7. In the phrase's third bar, 1+2 picks both notes of the third chord, E2 and B2: 40 and
    // 47.
    EXPECT_THAT(scores.at("a.ogg").tracks.at(0).notes,
                testing::ElementsAre(FieldsAre(1, 1, 66, 66, -1), FieldsAre(2.5, 0.5, 58, 60, -7),
                                     FieldsAre(3, 0.5, 40, 40, -1), FieldsAre(3, 0.5, 47, 47, -1)));
    EXPECT_THAT(scores.at("b.ogg").tracks.at(0).notes.at(1), FieldsAre(2.5, 0.5, 70, 72, -7));
}

TEST(SoundRecipes, GiveTheSameBytesEveryTime) {
    // The pip contains noise, so equal bytes also need the noise to come out the same in each
    // build.
    const std::string source = "sound a.ogg; pip C4 E4\nsound a.mp3; like a.ogg";
    EXPECT_EQ(build(source).size(), 2u);
    EXPECT_TRUE(build(source) == build(source));
}

TEST(SoundRecipes, AFaultNamesItsLine) {
    for (const std::string fault :
         {"pop C4", "pip H4", "pip C4>", "pip +", "pip . .", "pip $tune", "pip 1", "chords C4; pip 2",
          "bar 2; pip C4 |", "pip gian=1 C4", "pip decay=0 C4", "step 0", "step fast", "like b.ogg", "sound a.ogg",
          "sound b.wav; pip C4", "instrument b; tone 1", "instrument b; step 1"}) {
        EXPECT_THAT([&] { build("sound a.ogg; pip C4\n" + fault); },
                    testing::ThrowsMessage<content::SourceError>(testing::HasSubstr("a.sounds:3: ")))
            << fault;
    }
}

}  // namespace
