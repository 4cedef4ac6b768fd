/*
 * Reads parsed YAML into C++ values, with the specialisation of Codec picked by type at compile
 * time. Lists, arrays, maps, optionals and records pass their parts on to the codec of the part's
 * type, so nested types need no code of their own. Redirect walks the same structure after a tree
 * is copied and repoints the handles it reaches; engine::Redirect skips a type whose codec has
 * none.
 */
#pragma once

// How content spells each kind of value. Include Fields.h, which brings this in.

#include "engine/assets/Fields.h"

namespace engine {

template <class T, class... Options>
concept OneOf = (std::same_as<T, Options> || ...);

template <class T>
concept BuiltInValue = OneOf<T, bool, int, unsigned, int64_t, uint64_t, float, double, std::string, Vec2, Vec3, Vec4,
                             IVec2, Color, Curve, Gradient, Layer, LayerMask>;

template <class T>
struct BuiltInCodec {
    static void Read(const Data& data, T& value, const ReadContext& context);
};

template <BuiltInValue T>
struct Codec<T> : BuiltInCodec<T> {};

namespace detail {
int ReadEnum(const Data& data, const std::vector<EnumMember>& members);
Object* ReadReference(const Data& data, const ReadContext& context, TypeTest test, const std::type_info& type);
}  // namespace detail

template <class Enum>
    requires std::is_enum_v<Enum>
struct Codec<Enum> {
    static void Read(const Data& data, Enum& value, const ReadContext&) {
        value = static_cast<Enum>(detail::ReadEnum(data, EnumMembers<Enum>()));
    }
};

template <Record T>
struct Codec<T> {
    static Fields Of(T& record) {
        Fields fields;
        record.Describe(fields);
        return fields;
    }
    static void Read(const Data& data, T& record, const ReadContext& context) {
        Of(record).Read(data, context);
        // The record is described a second time because Check takes a bool that is worked out
        // while Describe runs. The Fields used for reading only saw the values from before the
        // read.
        Of(record).Verify(data);
    }
    static void Redirect(T& record, const Remap& remap) { Of(record).Redirect(remap); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Data& data, std::vector<T>& list, const ReadContext& context) {
        // The data replaces the whole list, and null data leaves it empty.
        list.clear();
        for (const Data& item : data.Items()) list.push_back(engine::Read<T>(item, context));
    }
    static void Redirect(std::vector<T>& list, const Remap& remap) {
        // Numbers hold no handles. The test also keeps out a vector of bool, whose items cannot
        // bind to T&.
        if constexpr (!std::is_arithmetic_v<T>) {
            for (T& item : list) engine::Redirect(item, remap);
        }
    }
};

template <class T, size_t size>
struct Codec<std::array<T, size>> {
    static void Read(const Data& data, std::array<T, size>& list, const ReadContext& context) {
        // Null counts as no items, so it fails here as well unless size is 0.
        if (data.Items().size() != size) data.Fail("expected a list of " + std::to_string(size));
        for (size_t i = 0; i < size; ++i) Codec<T>::Read(data.Items()[i], list[i], context);
    }
    static void Redirect(std::array<T, size>& list, const Remap& remap) {
        for (T& item : list) engine::Redirect(item, remap);
    }
};

/// An override adds to the mapping.
template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    static void Read(const Data& data, std::map<std::string, T, Less>& map, const ReadContext& context) {
        // Over a map with a and b, data that names b and c keeps a, reads b in place and adds c,
        // which starts from a default T.
        for (const Data& member : data.Members()) Codec<T>::Read(member, map[member.Key()], context);
    }
    static void Redirect(std::map<std::string, T, Less>& map, const Remap& remap) {
        for (auto& [key, item] : map) engine::Redirect(item, remap);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Data& data, std::optional<T>& value, const ReadContext& context) {
        if (data.IsNull()) return value.reset();
        // A value that is already there is read over in place, so a record keeps the fields that
        // the data leaves out.
        if (!value) value = T{};
        Codec<T>::Read(data, *value, context);
    }
    static void Redirect(std::optional<T>& value, const Remap& remap) {
        if (value) engine::Redirect(*value, remap);
    }
};

template <class T>
struct Codec<Handle<T>> {
    // A type that is only declared has no size, and this fails to compile where it is.
    static_assert(sizeof(T) > 0,  // NOLINT(bugprone-sizeof-expression)
                  "include the header of the handle's type where the field is described");

    static void Read(const Data& data, Handle<T>& handle, const ReadContext& context) {
        if (data.IsNull()) {
            handle = {};
        } else if constexpr (std::derived_from<T, Asset>) {
            handle = Resources::Read<T>(data);
        } else {
            handle = dynamic_cast<T*>(detail::ReadReference(data, context, &IsA<T>, typeid(T)));
        }
    }
    static void Redirect(Handle<T>& handle, const Remap& remap) {
        // A target outside the copied tree is not in the remap, so its handle goes on pointing at
        // the original.
        const auto copy = remap.find(handle.Get());
        if (copy != remap.end()) handle = dynamic_cast<T*>(copy->second);
    }
};

}  // namespace engine
