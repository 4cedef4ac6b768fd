#pragma once

#include <bitset>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Service.h"

namespace engine {

/// The first finger, or the mouse with its main button.
struct PointerState {
    /// In pixels from the bottom left. It stays where the finger left the glass.
    Vec2 position;
    /// The movement since the last frame; zero in the frame of a press.
    Vec2 delta;
    /// It went down in this frame.
    bool pressed = false;
    /// It is down, from the frame of the press to the one before the release.
    bool held = false;
    /// It came up in this frame, which is never the frame of the press.
    bool released = false;
    /// The release was not the player's: the application lost the touch. It ends a hold, but is no click.
    bool cancelled = false;
};

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Space, Enter, Tab,
    /// Also a phone's back button.
    Escape,
};
// clang-format on

/// What the player does, as it stands for the whole of one frame.
class Input {
public:
    static const PointerState& Pointer() { return Service<Input>().pointer; }
    /// It went down in this frame.
    static bool KeyPressed(Key key) { return Service<Input>().keysPressed[size_t(key)]; }
    static bool KeyHeld(Key key) { return Service<Input>().keysHeld[size_t(key)]; }

    // For the window, the driver and tests. A frame takes one press or release, and the rest wait their turn.
    static void Press(Vec2 position);
    static void MoveTo(Vec2 position);
    static void Release();
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    /// Lets go of the pointer and of every key.
    static void Cancel();

private:
    friend class Engine;

    enum class Action { Press, Move, Release, Cancel };
    struct Touch {
        Action action;
        Vec2 position;
    };
    struct Stroke {
        Key key;
        bool down;
    };
    using Keys = std::bitset<size_t(Key::Escape) + 1>;

    void BeginFrame();
    void TakeTouches();
    void Apply(const Touch& touch);
    void TakeStrokes();

    PointerState pointer;
    Keys keysPressed;
    Keys keysHeld;
    std::vector<Touch> touches;
    std::vector<Stroke> strokes;
};

}  // namespace engine
