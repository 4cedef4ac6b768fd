#pragma once

#include <functional>

namespace tarnline {

/// A piece of the interface that shows and hides.
class IUIScreen {
public:
    using Callback = std::function<void()>;

    /// Neither kind runs this callback. An area has its `onShowEvent`.
    virtual void OnShow(Callback onComplete = {}) = 0;
    /// An area runs the callback once it is hidden. The callback must not need anything that may be gone by then.
    virtual void OnHide(Callback onComplete = {}) = 0;
    void Show() { OnShow(); }
    void Hide() { OnHide(); }

protected:
    ~IUIScreen() = default;
};

}  // namespace tarnline
