/*
 * Runs build() on jobs with one small source each and checks how many ran, which errors came back
 * and which files are left. A source's text chooses its output, so a test changes a job by giving
 * job() another text.
 */
#include "tools/content/Builder.h"

#include <gmock/gmock.h>

#include "tests/support/Support.h"
#include "tools/content/Sources.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::EndsWith;

class Builder : public testing::Test {
protected:
    // A job whose source holds the name of its output, or "bad".
    static Job job(const std::string& name, std::string_view output) {
        // Written anew at each call, even with the same text. The second build below expects 0
        // jobs all the same, so a rewrite alone must not count as a change.
        const fs::path source = test::writeResource(name, output);
        return {name, {source}, [source](const Emit& emit) {
                    if (readFile(source) == "bad") throw SourceError(source, 7, "no good");
                    emit(readFile(source), source.filename().string());
                }};
    }

    BuildOptions options{test::writeResource("here", "").parent_path() / "out"};
    const fs::path res = options.output / "res";
};

TEST_F(Builder, RunsOnlyWhatIsOutOfDateAndRemovesWhatIsNoLongerMade) {
    EXPECT_EQ(build({job("a", "res/x/one"), job("b", "two")}, options).jobsRun, 2u);
    EXPECT_EQ(build({job("a", "res/x/one"), job("b", "two")}, options).jobsRun, 0u);
    EXPECT_EQ(build({job("a", "res/x/one"), job("b", "three")}, options).jobsRun, 1u);
    // A name with or without "res/" lands in the same folder, and "two" went when b turned to
    // "three".
    EXPECT_THAT(listFiles(res), ElementsAre(res / "three", res / "x/one"));

    fs::remove(res / "three");
    EXPECT_EQ(build({job("b", "three")}, options).jobsRun, 1u);
    EXPECT_THAT(listFiles(res), ElementsAre(res / "three"));

    ++options.builderHash;
    EXPECT_EQ(build({job("b", "three")}, options).jobsRun, 1u);
}

TEST_F(Builder, ReportsABadSourceEveryTimeAndBuildsTheRest) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(build({job("a", "bad"), job("b", "two")}, options).errors, ElementsAre(EndsWith("a:7: no good")));
    }
    EXPECT_TRUE(fs::exists(res / "two"));
}

TEST_F(Builder, RefusesTwoMakersOfOneNameAndRestoresTheFirstAfterwards) {
    build({job("a", "one")}, options);
    EXPECT_THAT(build({job("a", "one"), job("b", "res/one")}, options).errors,
                ElementsAre("one is made by both a and b"));
    build({job("a", "one")}, options);
    // The output holds its maker's file name, so "a" proves that b's version is not there.
    EXPECT_EQ(readFile(res / "one"), "a");
}

}  // namespace
}  // namespace content
