/*
 * Plays the runner by touch and checks the courier's animator state at each stage, from the start
 * panel through the run and the finish to the idle mode's stick.
 */
#include "engine/tween/Animator.h"
#include "support/GameTest.h"

namespace tarnline::runner {
namespace {

using RunnerScene = GameTest;

// The controller's own parameters say nothing of whether the courier moves, so its pose must follow its pace.
TEST_F(RunnerScene, TheCourierStandsWhenStillWalksOrRunsUnderTheStickAndRunsAlongThePath) {
    Play("open runner\nwait until ready Run");
    const Handle<Animator> courier = GameObject::Find("Courier")->GetComponent<Animator>();
    // The steps all act on one running game, so each call goes on from where the one before it
    // stopped, and their order matters.
    const auto pose = [&](const std::string& steps) {
        Play(steps);
        return std::string(courier->CurrentState());
    };
    EXPECT_EQ(pose("wait 0.5"), "Stand") << "on the start panel";
    EXPECT_EQ(pose("tap Run\nwait 1"), "Run") << "along the path, untouched";
    EXPECT_EQ(pose("wait until ready Next\nwait 0.5"), "Stand") << "at the finish";
    EXPECT_EQ(pose("tap Next\nwait until ready Walk\ntap Walk\nwait 1"), "Stand") << "in the idle mode, untouched";
    EXPECT_EQ(pose("press at 0.5 0.16\nmove at 0.5 0.19 over 0.1\nwait 0.5"), "Walk") << "a little stick";
    // The finger is still down from the line before, so this drags the same touch on from 0.19 to
    // 0.3.
    EXPECT_EQ(pose("move at 0.5 0.3 over 0.1\nwait 0.5"), "Run") << "the whole stick";
    EXPECT_EQ(pose("release\nwait 0.5"), "Stand");
}

}  // namespace
}  // namespace tarnline::runner
