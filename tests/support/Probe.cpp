/*
 * Writes each hook of a probe to the shared `Trace` and runs the reaction waiting for that line.
 */
#include "support/Probe.h"

#include "engine/scene/Service.h"

namespace engine {

CONTENT_TYPE(Probe);

std::string Trace::Take() {
    return fmt::format("{}", fmt::join(std::exchange(lines, {}), " "));
}

void Probe::Note(const std::string& hook) {
    Trace& trace = Service<Trace>();
    const std::string line = Name() + "." + hook;
    trace.Add(line);
    // Taken out before it runs, a reaction fires once and may register itself again.
    if (const auto reaction = trace.reactions.extract(line)) reaction.mapped()(*this);
}

}  // namespace engine
