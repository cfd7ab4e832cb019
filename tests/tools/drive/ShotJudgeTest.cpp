// The bot's eye foresees what the game then does with a shot: what it takes away, and what falls.
#include "tests/board/LevelTest.h"
#include "tools/drive/ShotJudge.h"

namespace test {
namespace {

class BotsEye : public LevelTest {
protected:
    // The cells that held a bubble before, and hold none now, row by row from the top.
    static std::vector<IntVec2> emptiedSince(const BoardSnapshot& before) {
        std::vector<IntVec2> cells;
        for (const BubbleData& bubble : before) {
            if (!board().getBubble(bubble.cell)) cells.push_back(bubble.cell);
        }
        std::ranges::sort(cells, {}, [](IntVec2 cell) { return std::pair(cell.y, cell.x); });
        return cells;
    }
};

TEST_F(BotsEye, ForeseesWhatTheGameTakesAndLetsFall) {
    const struct {
        std::string_view name;
        std::string_view board;
        IntVec2 into;
        bool isRainbow = false;
    } kShots[] = {
        // The yellow hangs from the reds alone.
        {"a match", "b b b b \n r r \n . . y", {2, 1}},
        // The blast takes the red shot too, which would have held the lower yellow by the green beside it.
        {"a bomb's blast", "g g g g g g r \n . B \n . . y y", {2, 1}},
        // It takes the reds with the bucket of their colour, and the bomb beside it, which goes off.
        {"the rainbow booster's sweep", "g r r r= g g \n B", {1, 1}, true},
    };
    for (const auto& [name, text, into, isRainbow] : kShots) {
        SCOPED_TRACE(name);
        start({.board = std::string(text), .shots = "r"});
        if (isRainbow) arm(kRainbow, SkillId::Rainbow);
        const float angle = angleInto(into);
        const drive::Landing landing(board().traceShot(aimAt(angle), true));
        ASSERT_EQ(landing.cell, into);
        const std::vector<IntVec2> foreseen = drive::ShotJudge(layer()).lostTo(landing);

        const BoardSnapshot before = board().takeSnapshot();
        shoot(angle);
        EXPECT_EQ(foreseen, emptiedSince(before)) << picture();
    }
}

}  // namespace
}  // namespace test
