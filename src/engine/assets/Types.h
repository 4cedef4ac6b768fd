#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Object.h"

namespace engine {

using ObjectFactory = std::unique_ptr<Object> (*)();
using TypeTest = bool (*)(const Object&);

template <class T>
std::unique_ptr<Object> MakeObject() {
    return std::make_unique<T>();
}

/// An object of a final type is told by its type alone, which is quicker than a cast: a component that is looked for
/// in every frame had better be final.
template <class T>
bool IsA(const Object& object) {
    if constexpr (std::is_final_v<T>) {
        return typeid(object) == typeid(T);
    } else {
        return dynamic_cast<const T*>(&object) != nullptr;
    }
}

/// A component or an asset that content can name.
struct ContentType {
    std::string_view name;
    ObjectFactory make;
    TypeTest test;
    bool isComponent;

    /// Null when no type has that name.
    static const ContentType* Find(std::string_view name);
    static bool Register(const ContentType& type);
};

/// The name of a C++ type, for messages.
std::string TypeName(const std::type_info& type);

class Component;

}  // namespace engine

/// Lets content name a component or an asset. Write it once, in the type's .cpp.
#define CONTENT_TYPE(Type) CONTENT_TYPE_NAMED(Type, #Type)

/// For the second of two types that share a name.
#define CONTENT_TYPE_NAMED(Type, name)                                                       \
    [[maybe_unused]] static const bool isRegistered##Type = ::engine::ContentType::Register( \
        {name, &::engine::MakeObject<Type>, &::engine::IsA<Type>, std::is_base_of_v<::engine::Component, Type>})
