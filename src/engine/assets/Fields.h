#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/assets/Data.h"
#include "engine/assets/Enum.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Types.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/scene/Layer.h"

namespace engine {

class Fields;
class GameObject;
struct Scope;

/// What a value needs to know of the place where it was written.
struct ReadContext {
    /// Named colours and shared styles. Without them, only literal values can be read.
    const Data* palette = nullptr;
    const Data* styles = nullptr;
    /// The object that `.` means, and the file's tree. Null outside scenes and prefabs.
    GameObject* origin = nullptr;
    const Scope* scope = nullptr;
};

/// From each object of a tree to its copy.
using Remap = std::unordered_map<const Object*, Object*>;

/// How content spells a `T`. Specialise it for a new kind of value: `Read`, and `Redirect` if it holds handles.
template <class T>
struct Codec;

template <class T>
concept Record = requires(T& record, Fields& fields) { record.Describe(fields); } && !std::derived_from<T, Object>;

template <class T>
T Read(const Data& data, const ReadContext& context = {}) {
    T value{};
    Codec<T>::Read(data, value, context);
    return value;
}

/// Fills a struct that has a `Describe`. Fields that the data leaves out keep their values.
template <Record T>
void ReadRecord(const Data& data, T& record, const ReadContext& context = {}) {
    Codec<T>::Read(data, record, context);
}

/// Points the handles in `value` at the copies of their targets.
template <class T>
void Redirect([[maybe_unused]] T& value, [[maybe_unused]] const Remap& remap) {
    if constexpr (requires { Codec<T>::Redirect(value, remap); }) Codec<T>::Redirect(value, remap);
}

/// The settings of one object or record, as its `Describe` names them.
class Fields {
public:
    /// A dry run only makes sure that the argument can be read.
    using ActionCall = std::function<void(const Data* argument, const ReadContext&, bool dryRun)>;

    Fields() = default;
    /// Describes the object.
    explicit Fields(Object& object);

    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        fields.push_back({name, &value, &operations<T>, {}});
        return *this;
    }

    /// A rule that the loaded values must keep: `fields.Check(speed > 0, "speed must be above 0")`.
    void Check(bool holds, std::string_view rule) {
        if (!holds && brokenRule.empty()) brokenRule = rule;
    }

    /// A field that is only read, into others. Fields are read in the order in which they are described.
    void Shorthand(std::string_view name, std::function<void(const Data&, const ReadContext&)> read) {
        fields.push_back({name, nullptr, nullptr, std::move(read)});
    }

    /// A method, of no argument or one, that content may bind to a button or any other `Calls`.
    template <class Target, class Class, class... Argument>
    void Action(std::string_view name, Target* target, void (Class::*method)(Argument...)) {
        static_assert(sizeof...(Argument) <= 1);
        actions.push_back(
            {name, sizeof...(Argument) == 1,
             [=]([[maybe_unused]] const Data* data, [[maybe_unused]] const ReadContext& context, bool dryRun) {
                 [&](auto... argument) {
                     if (!dryRun) (target->*method)(argument...);
                 }(engine::Read<std::decay_t<Argument>>(*data, context)...);
             }});
    }

    /// Reads the members of a mapping, after its `style` if it names one. Unknown members, unless `ignored`, throw.
    void Read(const Data& mapping, const ReadContext& context, std::span<const std::string_view> ignored = {}) const;
    void ReadOne(std::string_view name, const Data& value, const ReadContext& context) const;
    /// Throws, pointing at `where`, when a `Check` has failed.
    void Verify(const Data& where) const;
    void CopyFrom(const Fields& original, const Remap& remap) const;
    void Redirect(const Remap& remap) const;

    struct BoundAction {
        std::string_view name;
        bool takesArgument;
        ActionCall call;
    };
    const BoundAction* FindAction(std::string_view name) const;

private:
    struct Operations {
        void (*read)(const Data&, void*, const ReadContext&);
        void (*assign)(void*, const void*);
        void (*redirect)(void*, const Remap&);
    };

    template <class T>
    static constexpr Operations operations = {
        [](const Data& data, void* value, const ReadContext& context) {
            Codec<T>::Read(data, *static_cast<T*>(value), context);
        },
        [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        [](void* value, const Remap& remap) { engine::Redirect(*static_cast<T*>(value), remap); },
    };

    struct Field {
        std::string_view name;
        void* value;
        const Operations* operations;
        std::function<void(const Data&, const ReadContext&)> shorthand;

        void Read(const Data& data, const ReadContext& context) const;
    };

    const Field* Find(std::string_view name) const;
    [[noreturn]] void FailUnknown(std::string_view name, const Data& where) const;
    void ReadStyle(const Data& name, const ReadContext& context, int depth) const;
    void ReadMembers(const Data& mapping, const ReadContext& context, std::span<const std::string_view> ignored,
                     int styleDepth) const;

    std::vector<Field> fields;
    std::vector<BoundAction> actions;
    std::string brokenRule;
};

}  // namespace engine

#include "engine/assets/Codecs.h"
