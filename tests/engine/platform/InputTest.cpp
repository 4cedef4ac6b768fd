/*
 * Feeds in pointer events, keys and moments of time, and checks what the following frames make of
 * them. NextFrame steps the engine once and writes the pointer's flags, x position and x delta as
 * one string, so a row of expectations reads as a row of frames. The pacer tests use no engine and
 * do not wait: they advance the time themselves.
 */
#include <numeric>

#include "engine/platform/FramePacer.h"
#include "engine/platform/Input.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class InputTest : public EngineTest {
protected:
    std::string NextFrame() {
        Step();
        const PointerState& pointer = Input::Pointer();
        return fmt::format("{}{}{}{}at {} by {}", pointer.pressed ? "pressed " : "", pointer.held ? "held " : "",
                           pointer.released ? "released " : "", pointer.cancelled ? "cancelled " : "",
                           pointer.position.x, pointer.delta.x);
    }
};

TEST_F(InputTest, TwoTapsBetweenFramesTakeFourFramesEachWhereItHappened) {
    Input::Press({10, 0});
    Input::MoveTo({12, 0});
    // Both moves fall into the frame of the release, which therefore reports 15 - 10 = 5.
    Input::MoveTo({15, 0});
    Input::Release();
    Input::Press({90, 0});
    Input::Release();

    EXPECT_EQ(NextFrame(), "pressed held at 10 by 0");
    EXPECT_EQ(NextFrame(), "released at 15 by 5");
    // The jump from 15 to 90 happened with the pointer up, and a new press starts with no delta.
    EXPECT_EQ(NextFrame(), "pressed held at 90 by 0");
    EXPECT_EQ(NextFrame(), "released at 90 by 0");
    EXPECT_EQ(NextFrame(), "at 90 by 0");
}

TEST_F(InputTest, APauseLetsGoOfThePointerAndTheKeys) {
    Input::Press({10, 0});
    Input::PressKey(Key::T);
    Step();
    engine->Pause();
    engine->Resume(1);
    // The pause has already ended the press as cancelled, so this late release must not show up as
    // a second one.
    Input::Release();

    EXPECT_EQ(NextFrame(), "released cancelled at 10 by 0");
    EXPECT_FALSE(Input::KeyHeld(Key::T));
    EXPECT_EQ(NextFrame(), "at 10 by 0");
}

TEST_F(InputTest, AKeyStruckBetweenFramesIsPressedForOneFrame) {
    Input::PressKey(Key::F2);
    Input::ReleaseKey(Key::F2);
    Step();
    // The key is up again before the frame begins, but the strike must not be lost.
    EXPECT_TRUE(Input::KeyPressed(Key::F2));
    Step();
    EXPECT_FALSE(Input::KeyPressed(Key::F2));
    EXPECT_FALSE(Input::KeyHeld(Key::F2));
}

/// The frames of each picture in ten seconds, on a display whose refreshes are reported up to 2 ms late.
std::vector<int> FramesPerPicture(int hertz) {
    const FramePacer::Moment start;
    const auto refresh = std::chrono::nanoseconds(1s) / hertz;
    FramePacer pacer(start);
    std::vector<int> frames;
    for (FramePacer::Moment now = start; now < start + 10s;) {
        now = std::max(now, pacer.NextDue());
        frames.push_back(pacer.TakeDue(now));
        // Goes to the next refresh after now, then 0, 1 or 2 ms late in turn. At 50 Hz, 21 ms lies
        // in refresh 1, so the next picture comes at 40 ms plus the delay.
        now = start + ((now - start) / refresh + 1) * refresh + frames.size() % 3 * 1ms;
    }
    return frames;
}

TEST(FramePacer, RunsSixtyFramesASecondOnAnyDisplayAndEvenlyOnAFastEnoughOne) {
    for (const int hertz : {20, 50, 60, 75, 144}) {
        const std::vector<int> frames = FramesPerPicture(hertz);
        EXPECT_NEAR(std::accumulate(frames.begin(), frames.end(), 0), 600, 3) << hertz;
        // A display of 60 Hz or more must show one new frame in each picture, in spite of the late
        // reports.
        if (hertz >= 60) EXPECT_THAT(frames, testing::Each(1)) << hertz;
    }
}

TEST(FramePacer, DoesNotCatchUpOnALongStall) {
    const FramePacer::Moment start;
    FramePacer pacer(start);
    // Five seconds are worth 300 frames. What exceeds the limit is dropped, not owed, so asking
    // again at the same moment gives 0.
    EXPECT_EQ(pacer.TakeDue(start + 5s), FramePacer::mostFramesPerPicture);
    EXPECT_EQ(pacer.TakeDue(start + 5s), 0);
}

}  // namespace
}  // namespace engine
