/*
 * Holds the table of types that content can name, which CONTENT_TYPE fills during static
 * initialisation, and shortens C++ type names for messages.
 */
#include "engine/assets/Types.h"

#include <cstdlib>
#include <map>

#include <cxxabi.h>
#include <fmt/format.h>

namespace engine {
namespace {

std::map<std::string_view, ContentType>& Registry() {
    // Made on first use, so the table exists whichever source file registers first.
    static std::map<std::string_view, ContentType> types;
    return types;
}

}  // namespace

const ContentType* ContentType::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

bool ContentType::Register(const ContentType& type) {
    if (!Registry().emplace(type.name, type).second) {
        fmt::print(stderr, "Two content types are named {}. Give one another with CONTENT_TYPE_NAMED.\n", type.name);
        std::abort();
    }
    return true;
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // The search ends at the first "<", so scopes inside template arguments do not count:
    // "engine::Box<engine::Car>" becomes "Box<engine::Car>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
