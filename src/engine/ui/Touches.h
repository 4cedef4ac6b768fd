#pragma once

#include <vector>

#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollView.h"

namespace engine {

/// Follows each press from the object that it lands on to its release. A service.
class Touches {
public:
    /// Hands out what the pointer has done in this frame.
    void Dispatch();

    /// The nearest object at or above `object` with an enabled `PointerHandler`. Both may be null.
    static GameObject* ListenerOf(GameObject* object);

private:
    using Callback = void (PointerHandler::*)(const PointerEvent&);

    void Press();
    void Hold();
    void Release(bool mayClick);
    bool HasBegunToScroll() const;
    void Tell(Callback callback, const char* name);
    void EndPress(bool click);

    PointerEvent event;
    Handle<GameObject> pressed;
    /// Those that heard the press.
    std::vector<Handle<Component>> handlers;
    Handle<ScrollView> scrollView;
    bool isDown = false;
};

}  // namespace engine
