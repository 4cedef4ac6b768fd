#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// What to do once an advert is over: `{this, &Class::Method}`, `{this, lambda}`, or `{}` for nothing.
/// It does nothing if its owner is gone by then.
class AdCallback {
public:
    AdCallback() = default;

    template <class Owner, class Handler>
    AdCallback(Owner* owner, Handler handler) : owner(owner), call(engine::Bind(owner, std::move(handler))) {}

    void operator()() const {
        if (owner) call();
    }

private:
    Handle<const Object> owner;
    std::function<void()> call;
};

}  // namespace tarnline
