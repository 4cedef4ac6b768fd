/*
 * Opens a window with an OpenGL ES 3 context, on a display or off screen, and turns SDL's events
 * into window state, touches and keys. PumpEvents empties SDL's queue: each event goes to
 * OnLifeEvent, which keeps the flags behind the window's questions about closing, foreground and
 * lost pictures, and to OnInputEvent if touches are heard. Mouse and finger positions are both
 * brought to drawable pixels, counted from the bottom left, before Input gets them. WrapLines
 * serves Alert, whose box does not depend on a window.
 */
#include "engine/platform/Window.h"

#include <cstdlib>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

constexpr const char* offScreenDriver = "offscreen";
/// The system draws the box in a type of its own, which nothing here can measure. Its characters run about seven pixels
/// wide, so even at ten a character this leaves a 540-pixel screen a margin.
constexpr size_t alertColumns = 40;
constexpr IVec2 smallestSize{180, 320};
/// Leaves room for a title bar.
constexpr float desktopShare = 0.92f;

bool IsWorthTrying(std::string_view driver) {
    // With nowhere to look for its server, this one fails aloud.
    if (driver == "wayland") return SDL_getenv("XDG_RUNTIME_DIR") != nullptr;
    // SDL would fall back on these, and the game would run unseen.
    return driver != offScreenDriver && driver != "dummy" && driver != "evdev";
}

bool StartVideoOnADisplay() {
    // A driver that was chosen by hint or environment is the only one tried. Otherwise the first
    // in SDL's order that starts is taken.
    if (const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER)) return SDL_VideoInit(chosen) == 0;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const char* driver = SDL_GetVideoDriver(index);
        if (IsWorthTrying(driver) && SDL_VideoInit(driver) == 0) return true;
    }
    return false;
}

IVec2 SizeThatFitsTheDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::defaultSize;
    // The smaller ratio wins, so the shape is kept and both sides fit. Were the default 540 by
    // 960, a usable area of 1920 by 1080 would give ratios of 3.27 and 1.035, and a window of 559
    // by 994.
    const Vec2 room = Vec2(desktop.w, desktop.h) * desktopShare / Vec2(Screen::defaultSize);
    return glm::round(Vec2(Screen::defaultSize) * std::min(room.x, room.y));
}

// SDL applies these when a window and its context are created, so they must be set before. The
// sizes in bits are minimums.
void AskForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// Call it straight after the SDL call that failed, while SDL_GetError still speaks of that one.
[[noreturn]] void FailForGles3() {
    throw DisplayError(fmt::format("OpenGL ES 3 is needed, and this display does not offer it ({})", SDL_GetError()));
}

std::optional<Key> ToKey(SDL_Keycode code) {
    struct Run {
        SDL_Keycode first, last;
        Key key;
    };
    // Each run maps consecutive key codes onto consecutive values of Key, so Key has to list its
    // letters, digits and function keys in the same order.
    constexpr Run runs[] = {
        {SDLK_a, SDLK_z, Key::A},
        {SDLK_0, SDLK_9, Key::Digit0},
        {SDLK_F1, SDLK_F12, Key::F1},
        {SDLK_LEFT, SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, SDLK_RIGHT, Key::Right},
        {SDLK_UP, SDLK_UP, Key::Up},
        {SDLK_DOWN, SDLK_DOWN, Key::Down},
        {SDLK_SPACE, SDLK_SPACE, Key::Space},
        {SDLK_RETURN, SDLK_RETURN, Key::Enter},
        {SDLK_TAB, SDLK_TAB, Key::Tab},
        {SDLK_ESCAPE, SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, SDLK_AC_BACK, Key::Escape},
    };
    for (const Run& run : runs) {
        // SDLK_d lies 3 after SDLK_a, and so becomes the value 3 after Key::A.
        if (code >= run.first && code <= run.last) return static_cast<Key>(int(run.key) + code - run.first);
    }
    return std::nullopt;
}

bool IsContinuation(char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

size_t CountCharacters(std::string_view text) {
    // Each character has one byte that is no continuation: "né" has three bytes, of which one
    // continues, and counts as 2.
    return text.size() - std::ranges::count_if(text, IsContinuation);
}

/// The bytes of the first `characters` characters.
size_t BytesOf(std::string_view text, size_t characters) {
    size_t end = 0;
    for (size_t counted = 0; end < text.size() && counted < characters; ++counted) {
        // Takes the first byte whatever it is, then its continuations, so a character is never
        // split and stray bytes cannot stall the loop. For "né", one character is 1 byte and two
        // are 3.
        do ++end;
        while (end < text.size() && IsContinuation(text[end]));
    }
    return end;
}

/// The parts of a word between which a line may break: after each slash, and every `columns` characters.
std::vector<std::string_view> BreakWord(std::string_view word, size_t columns) {
    std::vector<std::string_view> parts;
    // With 6 columns, "usr/share/x" gives "usr/", "share/" and "x", and "abcdefgh" gives "abcdef"
    // and "gh". The number of columns must be at least 1, or the part would be empty and the word
    // would never get shorter.
    while (!word.empty()) {
        const size_t slash = word.find('/');
        std::string_view part = word.substr(0, slash == std::string_view::npos ? word.size() : slash + 1);
        part = part.substr(0, BytesOf(part, columns));
        parts.push_back(part);
        word.remove_prefix(part.size());
    }
    return parts;
}

}  // namespace

std::string WrapLines(std::string_view text, size_t columns) {
    std::string wrapped;
    size_t lineLength = 0;
    // Appends a part to the current line, or to a new one if it does not fit. No part is longer
    // than a line, so an empty line takes it without a check.
    const auto place = [&](std::string_view part, bool spaced) {
        const size_t length = CountCharacters(part);
        // With 10 columns, "hello" followed by "world" needs 5 + 1 + 5 = 11 and breaks. The line
        // break then stands in place of the space.
        if (lineLength > 0 && lineLength + (spaced ? 1 : 0) + length > columns) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0 && spaced) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += part;
        lineLength += length;
    };
    // Equality is let in for the empty line after a final line break, and for empty text. The step
    // past the end then stops the loop.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        for (size_t from = 0; from < line.size();) {
            const size_t to = std::min(line.find(' ', from), line.size());
            bool spaced = true;
            // Consecutive spaces have an empty word between them, which yields no parts, so they
            // shrink to one, and leading spaces vanish.
            for (const std::string_view part : BreakWord(line.substr(from, to - from), columns)) {
                // Only the first part of a word is set off by a space; the others join on
                // directly.
                place(part, std::exchange(spaced, false));
            }
            from = to + 1;
        }
        if (end < text.size()) wrapped += '\n';
        lineLength = 0;
        start = end + 1;
    }
    return wrapped;
}

Window::Video::Video(bool offScreen) {
    // The hints and variables come before SDL_VideoInit, which reads some of them as it starts.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // Without this and the next hint, SDL would report a touch as a mouse event as well, and a
    // mouse click as a touch, and one press would be heard twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // With a window, SDL turns Ctrl+C into a request to close it. Off screen nobody would hear that.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offScreen ? "1" : "0");
    // The desktop finds the game's entry, and with it the name and icon of the window, by its class on X11 and its
    // application id on Wayland. SDL reads both from the environment, where a player's own choice stays.
    const std::string identifier = Device::AppIdentifier();
    setenv("SDL_VIDEO_X11_WMCLASS", identifier.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", identifier.c_str(), 0);

    if (!offScreen) {
        if (!StartVideoOnADisplay()) throw DisplayError("there is no display to open a window on");
    } else if (SDL_VideoInit(offScreenDriver) != 0) {
        throw DisplayError(fmt::format("cannot draw off screen ({})", SDL_GetError()));
    }
}

Window::Video::~Video() {
    SDL_VideoQuit();
}

void Window::Alert(const std::string& title, const std::string& message) {
    // SDL needs neither its video nor a window for it.
    // The system's box grows to the widest of the lines that it is given, beyond the screen if need be.
    const std::string lines = WrapLines(message, alertColumns);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr);
}

// Members are built in the order video, surface, context and destroyed in reverse, as SDL needs
// it. That also holds when a step here throws: what was already made is released.
Window::Window(const WindowSetup& setup)
    : video(setup.offScreen), surface(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    constexpr int centred = SDL_WINDOWPOS_CENTERED;
    constexpr Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const IVec2 size = setup.size.value_or(setup.offScreen ? Screen::defaultSize : SizeThatFitsTheDesktop());

    AskForGles3();
    surface.reset(SDL_CreateWindow(setup.title.c_str(), centred, centred, size.x, size.y, flags));
    if (!surface) FailForGles3();
    // Creating the context also makes it current on this thread.
    context.reset(SDL_GL_CreateContext(surface.get()));
    if (!context) FailForGles3();
    if (setup.offScreen) return;

    SDL_SetWindowMinimumSize(surface.get(), smallestSize.x, smallestSize.y);
    // Present then waits for the display's refresh. The interval belongs to the current context,
    // so this has to follow its creation.
    SDL_GL_SetSwapInterval(1);
    // Or holding a key would bring up the system's choice of accents.
    SDL_StopTextInput();
}

Window::~Window() = default;

IVec2 Window::Size() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(surface.get(), &size.x, &size.y);
    return size;
}

void Window::Resize(IVec2 size) {
    SDL_SetWindowSize(surface.get(), size.x, size.y);
}

void Window::PumpEvents(Touches touches) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Closing, minimising and focus are followed even while touches are ignored.
        OnLifeEvent(event);
        if (touches == Touches::Heard) OnInputEvent(event);
    }
    // Once, after the queue is empty, so that Screen gets the size that the last event left.
    Screen::SetSize(Size());
}

void Window::WaitForEvent() const {
    // With a null pointer SDL leaves the event in the queue, where the next PumpEvents finds it.
    SDL_WaitEvent(nullptr);
}

void Window::OnLifeEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: closing = true; break;
        case SDL_APP_WILLENTERBACKGROUND:
        // Both events share this line: entering the background sets the flag, and returning clears
        // it.
        case SDL_APP_DIDENTERFOREGROUND: minimized = event.type == SDL_APP_WILLENTERBACKGROUND; break;
        case SDL_WINDOWEVENT: OnWindowEvent(event); break;
        default: break;
    }
}

void Window::OnInputEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // While a finger is the pointer, the mouse must not pull it away.
            if (!finger) Input::MoveTo(ToPixels(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Input::Press(ToPixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::Release();
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: OnFinger(event); break;
        case SDL_KEYDOWN:
            // The system repeats a key that is held down; only the first event counts as a press.
            if (const auto key = ToKey(event.key.keysym.sym); key && !event.key.repeat) Input::PressKey(*key);
            break;
        case SDL_KEYUP:
            if (const auto key = ToKey(event.key.keysym.sym)) Input::ReleaseKey(*key);
            break;
        default: break;
    }
}

void Window::OnWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: pictureLost = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focusLost = true;
            // The lift may never be reported to a window without focus, and a finger still
            // remembered would shut out the others.
            finger.reset();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focusLost = minimized = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimized = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimized = false; break;
        default: break;
    }
}

void Window::OnFinger(const SDL_Event& event) {
    // SDL gives fingers as fractions from the top left. On a drawable of 540 by 960, (0.5, 0.25)
    // becomes (270, 720).
    const Vec2 position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(Size());
    if (event.type == SDL_FINGERDOWN && !finger) {
        finger = event.tfinger.fingerId;
        Input::Press(position);
    } else if (finger == event.tfinger.fingerId) {
        // A lift moves the pointer too, so the release happens where the finger left the glass.
        Input::MoveTo(position);
        if (event.type != SDL_FINGERUP) return;
        finger.reset();
        Input::Release();
    }
}

Vec2 Window::ToPixels(int x, int y) const {
    IVec2 points;
    SDL_GetWindowSize(surface.get(), &points.x, &points.y);
    // The mouse comes in whole points from the top left. The half aims at the middle of a point:
    // in a window of 360 by 640 points with 720 by 1280 pixels, the corner (0, 0) becomes (1,
    // 1279).
    const Vec2 centre = Vec2(x, points.y - 1 - y) + 0.5f;
    return centre / Vec2(points) * Vec2(Size());
}

void Window::Present() {
    SDL_GL_SwapWindow(surface.get());
    pictureLost = false;
}

}  // namespace engine
