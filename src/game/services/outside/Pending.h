#pragma once

#include <memory>
#include <optional>

#include "game/Prelude.h"

namespace tarnline {

/// An outside service's answer, on its way. It never comes inside the call that asks, and it comes at any time scale.
///
///     const auto id = Attribution::Get().GetAdvertisingId();
///     co_await id.Arrival();
///     Use(id.Result());
template <class T>
class Pending {
public:
    bool IsDone() const { return answer->has_value(); }
    auto Arrival() const {
        return WaitUntil([answer = answer] { return answer->has_value(); });
    }
    /// Throws before `IsDone`.
    const T& Result() const { return answer->value(); }

    /// For the service, on the main thread. All copies see it.
    void Finish(T result) const { *answer = std::move(result); }

private:
    std::shared_ptr<std::optional<T>> answer = std::make_shared<std::optional<T>>();
};

}  // namespace tarnline
