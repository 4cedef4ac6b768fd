/*
 * Queues callbacks for the next frame and journals calls together with their outages. One object
 * that outlives the scenes runs the callbacks as coroutines; it is made when Later is first used.
 */
#include "game/services/outside/local/LocalService.h"

namespace tarnline::local {
namespace {

class Dispatcher : public Component {
public:
    static Handle<Dispatcher> Instance() {
        static Handle<Dispatcher> instance;
        if (!instance) {
            instance = GameObject::Create("LocalServices")->AddComponent<Dispatcher>();
            instance->gameObject->SurviveSceneChanges();
        }
        return instance;
    }

    static Routine CallNextFrame(std::function<void()> call) {
        // The call is a parameter by value, so the coroutine still holds it after Later has
        // returned.
        co_await NextFrame();
        call();
    }
};

}  // namespace

void Later(std::function<void()> call) {
    Dispatcher::Instance()->StartCoroutine(Dispatcher::CallNextFrame(std::move(call)));
}

bool Record(Outage outage, std::string_view service, std::string_view call, engine::JsonObject details) {
    const bool failed = Outages::Has(outage);
    if (failed) details.push_back({"failed", true});
    Journal::Write(service, call, details);
    return !failed;
}

}  // namespace tarnline::local
