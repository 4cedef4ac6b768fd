/*
 * Holds the adopted services in the order of their arrival and takes them down from the back.
 */
#include "engine/scene/Service.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace engine::detail {
namespace {

struct Adopted {
    std::shared_ptr<void> object;
    void (*forget)();
};

std::vector<Adopted> services;

}  // namespace

void AdoptService(std::shared_ptr<void> object, void (*forget)()) {
    services.push_back({std::move(object), forget});
}

void ThrowMissingService(const char* signature) {
    throw std::logic_error(fmt::format("nobody provided {}", signature));
}

void DropServices() {
    while (!services.empty()) {
        // Moved out first, so the object outlives forget, and a destructor may adopt another
        // service, which the loop then ends too.
        Adopted last = std::move(services.back());
        services.pop_back();
        last.forget();
    }
}

}  // namespace engine::detail
