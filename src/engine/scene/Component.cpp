/*
 * Keeps a component's own switches and subscriptions, and passes its routines and delayed calls to
 * the Scheduler with itself as host or owner. Changes of the enabled state are carried out by
 * World.
 */
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/platform/Log.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Service.h"
#include "engine/scene/World.h"

namespace engine {

void Component::SetEnabled(bool value) {
    if (value == enabled) return;
    enabled = value;
    // Before waking, the flag alone is stored and no hook is due.
    if (stage != Stage::Asleep) Service<World>().Settle(*this);
}

void Component::DescribeAll(Fields& fields) {
    fields("enabled", enabled);
    fields.Action("SetEnabled", this, &Component::SetEnabled);
    Describe(fields);
}

void Component::KeepUntilDisabled(std::shared_ptr<Subscription> subscription) {
    // Dropping dead subscriptions here keeps the list from growing while the component stays
    // enabled.
    std::erase_if(subscriptions, [](const auto& kept) { return !kept->IsActive(); });
    subscriptions.push_back(std::move(subscription));
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (dying) return {};
    if (!gameObject->IsActiveInHierarchy()) {
        Log::Warning(fmt::format("A routine cannot start on \"{}\", which is inactive", gameObject->Path()));
        return {};
    }
    // Set before Start, which runs the routine at once: it may call StopAllCoroutines before its
    // first wait.
    hostsRoutines = true;
    return Service<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopAllCoroutines() {
    // The flag spares a component that started no routine the scan over all of them.
    if (std::exchange(hostsRoutines, false)) Service<Scheduler>().StopAll(*this);
}

void Component::Schedule(MethodKey method, std::function<void()> call, float delay, std::optional<float> interval) {
    Service<Scheduler>().Invoke(*this, method, std::move(call), delay, interval);
}

void Component::Unschedule(std::optional<MethodKey> method) {
    Service<Scheduler>().CancelInvoke(*this, method);
}

bool Component::IsScheduled(std::optional<MethodKey> method) const {
    return Service<Scheduler>().IsInvoking(*this, method);
}

}  // namespace engine
