#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fault in a file of content. The message names the file and, where there is one, the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a YAML file, which knows where it was written. Reading it as the wrong kind throws a `ContentError`.
class Data {
public:
    static Data Parse(const std::string& yaml, std::string fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& Text() const;
    /// A value that is left out counts as an empty list, or an empty mapping.
    const std::vector<Data>& Items() const;
    /// In file order. Each knows its `Key`.
    const std::vector<Data>& Members() const;
    const std::string& Key() const { return key; }

    /// Null when the mapping has no such member.
    const Data* Find(std::string_view name) const;
    const Data& Require(std::string_view name) const;

    /// "file:line"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void FailExpecting(std::string_view expected) const;

private:
    class Builder;
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    int line = 1;
    std::shared_ptr<const std::string> file;
    /// The items of a list carry the list's key, for messages.
    std::string key;
    std::string text;
    std::vector<Data> children;
};

}  // namespace engine
