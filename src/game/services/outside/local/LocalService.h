#pragma once

// What the local implementations of the outside services share.

#include "game/services/outside/Pending.h"
#include "game/services/outside/local/Journal.h"
#include "game/services/outside/local/Outages.h"

namespace tarnline::local {

/// The `Interface` that the program or a test has provided, or else a `Local` one.
template <class Interface, class Local>
Interface& ProvidedOr() {
    Interface* provided = engine::FindService<Interface>();
    return provided ? *provided : engine::Provide<Interface>(std::make_shared<Local>());
}

/// Runs `call` in the next frame, whatever the time scale or the scene.
void Later(std::function<void()> call);

template <class T>
Pending<T> AnswerLater(T answer) {
    Pending<T> pending;
    Later([pending, answer = std::move(answer)] { pending.Finish(answer); });
    return pending;
}

/// Writes a call into the journal, marked as failed during `outage`. True when it worked.
bool Record(Outage outage, std::string_view service, std::string_view call, engine::JsonObject details = {});

template <class Enum>
std::string NameOf(Enum value) {
    return std::string(EnumName(value));
}

}  // namespace tarnline::local
