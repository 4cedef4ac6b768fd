#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// A bus keyed by the type of the message. Listeners get the publisher's own object.
///
///     Listen(PubSub::On<InputEventArgs>, &Rotater::OnTouch);
struct PubSub {
    template <class Message>
    static inline Event<Message&> On;

    /// Lasts until it is removed or the owner is destroyed, whether or not the owner is enabled.
    template <class Message, class Owner, class Handler>
    static void RegisterListener(Owner* owner, Handler handler) {
        On<Message>.Add(owner, std::move(handler));
    }

    template <class Message, class Method>
    static void RemoveListener(const Object* owner, Method method) {
        On<Message>.RemoveFirst(owner, method);
    }

    template <class Message>
    static void Publish(Message&& message) {
        On<std::remove_reference_t<Message>>(message);
    }
};

}  // namespace tarnline
