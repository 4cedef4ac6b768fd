#include "engine/scene/Object.h"

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace engine {

// These outlive the engine on purpose: a static handle from one run must still read as empty in the next.
std::vector<uint32_t> ObjectId::generations;
static std::vector<uint32_t> freeSlots;

Object::Object() {
    if (freeSlots.empty()) {
        id.slot = static_cast<uint32_t>(ObjectId::generations.size());
        ObjectId::generations.push_back(1);
    } else {
        id.slot = freeSlots.back();
        freeSlots.pop_back();
    }
    id.generation = ObjectId::generations[id.slot];
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    if (!id.IsAlive()) return;
    // A slot that has used up its generations is never handed out again.
    if (++ObjectId::generations[id.slot] != 0) freeSlots.push_back(id.slot);
}

void ThrowEmptyHandle(const char* signature) {
    std::string_view type = signature;
    type.remove_prefix(type.rfind("= ") + 2);
    type.remove_suffix(1);
    throw std::logic_error(fmt::format("went through an empty Handle<{}>: it was never set, or is destroyed", type));
}

}  // namespace engine
