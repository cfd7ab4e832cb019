// The fox of a fox level on his own: his count of the player's shots, and what sets it back.
#include "board/Fox.h"
#include "tests/play/dialogs/DialogTest.h"

namespace test {
namespace {

using FoxCount = DialogTest;

TEST_F(FoxCount, CountsTheShotsAndStartsAgainWhateverBefallsHim) {
    Fox fox;
    fox.init(addTo(scene()));
    const struct {
        std::string_view name;
        void (Fox::*act)();
    } kResets[] = {
        {"clear", &Fox::clear}, {"hit", &Fox::onHit},     {"die", &Fox::doDie},
        {"stun", &Fox::doStun}, {"laugh", &Fox::doLaugh},
    };
    for (const auto& reset : kResets) {
        for (int shot = 1; shot <= 3; ++shot) fox.updateStep(false);
        ASSERT_EQ(fox.getStep(), 3) << reset.name;
        (fox.*reset.act)();
        EXPECT_EQ(fox.getStep(), 0) << reset.name;
        EXPECT_FALSE(fox.isAngry()) << reset.name;
        fox.updateStep(true);
        EXPECT_EQ(fox.getStep(), Fox::kAngryStep - 1) << reset.name << ": an undo from the start winds him up";
        (fox.*reset.act)();
    }
}

}  // namespace
}  // namespace test
