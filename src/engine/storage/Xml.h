#pragma once

// Stored records as XML. A record names its fields once, and the same list serves content:
//
//     struct Lap {
//         void Describe(auto& fields) {
//             fields("seconds", seconds);
//             fields("splits", splits);
//         }
//         float seconds = 0;
//         std::vector<float> splits;
//     };
//
// A field is a bool, a number, a text, an enumeration, another record, or a vector or an optional of those.

#include <optional>

#include "engine/assets/Enum.h"
#include "engine/assets/Types.h"
#include "engine/storage/XmlElement.h"

namespace engine {

namespace detail {
template <class T>
inline constexpr bool isVector = false;
template <class T>
inline constexpr bool isVector<std::vector<T>> = true;

/// The name of a root element, or of an item of a list.
template <class T>
std::string XmlName() {
    if constexpr (std::is_same_v<T, bool>) return "boolean";
    if constexpr (std::is_same_v<T, std::string>) return "string";
    return std::string(TypeName(typeid(T)));
}

struct XmlWriter {
    template <class T>
    static XmlElement Write(std::string name, const T& value) {
        XmlElement written{std::move(name), {}, {}};
        if constexpr (std::is_enum_v<T>) {
            written.text = EnumName(value);
        } else if constexpr (isVector<T>) {
            using Item = typename T::value_type;
            for (const Item& item : value) written.children.push_back(Write(XmlName<Item>(), item));
        } else if constexpr (requires { written.Write(value); }) {
            written.Write(value);
        } else {
            // `Describe` serves reading too, so it is not const; the writer changes nothing.
            XmlWriter fields{written};
            const_cast<T&>(value).Describe(fields);
        }
        return written;
    }

    template <class T>
    XmlWriter& operator()(std::string_view name, const T& value) {
        element.children.push_back(Write(std::string(name), value));
        return *this;
    }
    template <class T>
    XmlWriter& operator()(std::string_view name, const std::optional<T>& value) {
        return value ? (*this)(name, *value) : *this;
    }

    XmlElement& element;
};

struct XmlReader {
    template <class T>
    static void Read(const XmlElement& source, T& value) {
        if constexpr (std::is_enum_v<T>) {
            const std::optional<T> member = ParseEnum<T>(source.Token());
            if (!member) source.FailExpecting("a member of " + XmlName<T>());
            value = *member;
        } else if constexpr (isVector<T>) {
            using Item = typename T::value_type;
            value.clear();
            for (const XmlElement& child : source.children) {
                if (child.name != XmlName<Item>()) continue;
                Item item{};
                Read(child, item);
                value.push_back(std::move(item));
            }
        } else if constexpr (requires { source.Read(value); }) {
            source.Read(value);
        } else {
            XmlReader fields{source};
            value.Describe(fields);
        }
    }
    template <class T>
    static void Read(const XmlElement& source, std::optional<T>& value) {
        Read(source, value.emplace());
    }

    template <class T>
    XmlReader& operator()(std::string_view name, T& value) {
        if (const XmlElement* child = element.Find(name)) Read(*child, value);
        return *this;
    }

    const XmlElement& element;
};
}  // namespace detail

/// The root and the items of lists are named after their types. An empty optional is left out.
template <class T>
std::string ToXml(const T& record) {
    return detail::XmlWriter::Write(detail::XmlName<T>(), record).ToDocument();
}

/// A field with no element keeps its default, and an element with no field is ignored.
/// Throws an `XmlError` for damaged text, a value in the wrong form, or a record of another type.
template <class T>
T FromXml(std::string_view text) {
    const XmlElement root = XmlElement::Parse(text);
    const std::string name = detail::XmlName<T>();
    if (root.name != name) throw XmlError("the record is a <" + root.name + ">, expected a <" + name + ">");
    T record = T();
    detail::XmlReader::Read(root, record);
    return record;
}

}  // namespace engine
