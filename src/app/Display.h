#pragma once

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"

namespace tarnline {

/// A window with all that it takes to draw the running engine in it.
struct Display {
    explicit Display(const engine::WindowSetup& setup) : window(setup) {}

    /// While a new atlas is decoded, the last picture stays and the game goes on.
    void Show() {
        list.Build(engine::Screen::Size());
        if (!graphics.Prepare(list)) return;
        graphics.Submit(list);
        window.Present();
    }

    engine::Window window;
    engine::Graphics graphics;
    engine::DrawList list;
};

}  // namespace tarnline
