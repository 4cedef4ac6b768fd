#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// There is no display, or it has no OpenGL ES 3. The message is one line for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowSetup {
    std::string title;
    /// Left out, it is a phone's shape that fits the desktop.
    std::optional<IVec2> size;
    /// Needs no display, and gives the same picture.
    bool offScreen = false;
};

/// `text` in lines of at most `columns` characters: broken at spaces, after the slashes of a longer word such as a
/// path, and anywhere in a part longer still. Its own line breaks stay.
std::string WrapLines(std::string_view text, size_t columns);

/// Where pictures go and touches come from. Its OpenGL ES 3 context is current for as long as it lives, with depth and
/// stencil in framebuffer 0.
class Window {
public:
    enum class Touches { Heard, Ignored };

    /// Throws a `DisplayError`.
    explicit Window(const WindowSetup& setup);
    /// Tells the player in a box of its own, and waits for it to be closed. The box fits the narrowest phone's width,
    /// whatever the message. Where there is no display to show it on, it does nothing.
    static void Alert(const std::string& title, const std::string& message);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In pixels, of which a dense display has more than the window has points.
    IVec2 Size() const;
    /// Off screen, the buffer keeps the size that it was made with.
    void Resize(IVec2 size);

    /// Hands touches and keys to `Input`, and the size to `Screen`. An engine must be running.
    void PumpEvents(Touches touches = Touches::Heard);
    /// Sleeps until there is something to pump.
    void WaitForEvent() const;
    bool IsClosing() const { return closing; }
    /// False while it is minimised or has lost the focus. One that was never given the focus is in the foreground.
    bool IsInForeground() const { return !minimized && !focusLost; }

    /// It was uncovered or resized since it was last presented.
    bool NeedsPicture() const { return pictureLost && !minimized; }
    /// Shows what was drawn.
    void Present();

private:
    /// Keeps SDL's video running.
    struct Video {
        explicit Video(bool offScreen);
        ~Video();
    };

    void OnLifeEvent(const SDL_Event& event);
    void OnWindowEvent(const SDL_Event& event);
    void OnInputEvent(const SDL_Event& event);
    void OnFinger(const SDL_Event& event);
    Vec2 ToPixels(int x, int y) const;

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> surface;
    std::unique_ptr<void, void (*)(void*)> context;
    /// The finger that is the pointer. Others are ignored until it lifts.
    std::optional<int64_t> finger;
    bool closing = false;
    bool minimized = false;
    bool focusLost = false;
    bool pictureLost = false;
};

}  // namespace engine
