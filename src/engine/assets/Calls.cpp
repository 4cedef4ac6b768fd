/*
 * Reads method calls from content and runs them later. Reading resolves each target or component
 * type and checks the action and its argument, so that mistakes show up when content loads.
 * Running goes through the stored calls in order and finds each action again by name on the live
 * object.
 */
#include "engine/assets/Calls.h"

#include <fmt/format.h>

#include "engine/assets/Project.h"
#include "engine/assets/References.h"

namespace engine {

void Calls::operator()() const {
    for (const Call& call : calls) {
        Object* target = call.target.Get();
        if (call.anyOfType) {
            // Searched at each run, so the component may appear after the content was read, and
            // inactive ones count. Finding none is an error, unlike a stored target that has gone.
            target = GameObject::FindFirstInScene(Search::IncludeInactive, call.anyOfType->test);
            if (!target)
                throw std::logic_error(fmt::format("no {} is there for {}", call.anyOfType->name, call.action));
        }
        if (target) Fields(*target).FindAction(call.action)->call(call.argument, Service<Project>().context, false);
    }
}

void Codec<Calls>::Read(const Data& data, Calls& calls, const ReadContext& context) {
    calls.calls.clear();
    // Null gives an empty list of calls; a lone name or map is read as one call.
    if (data.IsList() || data.IsNull()) {
        for (const Data& item : data.Items()) calls.calls.push_back(ReadCall(item, context));
    } else {
        calls.calls.push_back(ReadCall(data, context));
    }
}

Calls::Call Codec<Calls>::ReadCall(const Data& data, const ReadContext& context) {
    Calls::Call call;
    const Data* name = &data;
    const Data* on = nullptr;
    if (data.IsMap()) {
        name = &data.Require("call");
        on = data.Find("on");
        call.argument = data.Find("with");
        // Counts the fields that were recognised, so a misspelt one is caught: call, on and "wiht"
        // make 3 members against an expected 2.
        if (data.Members().size() != 1u + (on != nullptr) + (call.argument != nullptr)) {
            data.Fail("expected only the fields call, on and with");
        }
    }

    const size_t dot = name->Text().rfind('.');
    if (dot == std::string::npos) name->FailExpecting("Component.Method");
    const std::string key = name->Text().substr(0, dot);
    call.action = name->Text().substr(dot + 1);

    std::unique_ptr<Object> sample;
    if (on) {
        GameObject& object = FindObjectAt(on->Text(), *on, context);
        call.target =
            key == "object" ? Handle<Object>(&object) : FindComponentByKey(object, key, *name, *context.scope);
        if (!call.target) on->Fail(fmt::format("{} has no {}", object.Path(), key));
    } else {
        call.anyOfType = &ComponentTypeOf(key, *name);
        // With no target to inspect, a temporary instance of the type serves to check the action.
        // It is freed when this function returns.
        sample = call.anyOfType->make();
    }

    const Fields fields(sample ? *sample : *call.target);
    const Fields::BoundAction* action = fields.FindAction(call.action);
    if (!action) name->Fail(fmt::format("{} offers no action {}; name it with Fields::Action", key, call.action));
    if (action->takesArgument != (call.argument != nullptr)) {
        name->Fail(
            fmt::format("{} takes {}", call.action, action->takesArgument ? "a value: add \"with\"" : "no value"));
    }
    // The last argument is true here and false when the calls run, which tells this check apart
    // from a real call.
    action->call(call.argument, Service<Project>().context, true);
    return call;
}

void Codec<Calls>::Redirect(Calls& calls, const Remap& remap) {
    // Calls that name only a type have no stored target; they search for one when run.
    for (Calls::Call& call : calls.calls) engine::Redirect(call.target, remap);
}

}  // namespace engine
