/*
 * Queues what callers report of touches and keys, and lets each frame take a part of it.
 * `BeginFrame` plays the two lists in order into the state that the game reads for that frame.
 * What a frame does not take stays queued for the next.
 */
#include "engine/platform/Input.h"

namespace engine {

void Input::Press(Vec2 position) {
    Service<Input>().touches.push_back({Action::Press, position});
}

void Input::MoveTo(Vec2 position) {
    Service<Input>().touches.push_back({Action::Move, position});
}

void Input::Release() {
    Service<Input>().touches.push_back({Action::Release, {}});
}

void Input::PressKey(Key key) {
    Service<Input>().strokes.push_back({key, true});
}

void Input::ReleaseKey(Key key) {
    Service<Input>().strokes.push_back({key, false});
}

void Input::Cancel() {
    Input& input = Service<Input>();
    input.touches.push_back({Action::Cancel, {}});
    // Keys let go at once, while the pointer's cancel waits behind the touches already queued.
    input.strokes.clear();
    input.keysHeld.reset();
}

void Input::BeginFrame() {
    TakeTouches();
    TakeStrokes();
}

void Input::TakeTouches() {
    const Vec2 before = pointer.position;
    pointer.pressed = pointer.released = pointer.cancelled = false;

    // Stopping at a press or a release lets the frame see it where it happened.
    auto next = touches.begin();
    while (next != touches.end() && !pointer.pressed && !pointer.released) Apply(*next++);
    touches.erase(touches.begin(), next);

    pointer.delta = pointer.pressed ? Vec2(0) : pointer.position - before;
}

void Input::Apply(const Touch& touch) {
    switch (touch.action) {
        // A press while held only moves the pointer, so the frame goes on taking touches.
        case Action::Press: pointer.pressed = !std::exchange(pointer.held, true); [[fallthrough]];
        case Action::Move: pointer.position = touch.position; break;
        case Action::Cancel: pointer.cancelled = pointer.held; [[fallthrough]];
        case Action::Release: pointer.released = std::exchange(pointer.held, false); break;
    }
}

void Input::TakeStrokes() {
    keysPressed.reset();
    auto next = strokes.begin();
    // With press A, press B, release A, the first two land in this frame; the release waits, so A
    // is seen held.
    for (; next != strokes.end() && !keysPressed[size_t(next->key)]; ++next) {
        const auto key = size_t(next->key);
        keysPressed[key] = next->down && !keysHeld[key];
        keysHeld[key] = next->down;
    }
    strokes.erase(strokes.begin(), next);
}

}  // namespace engine
