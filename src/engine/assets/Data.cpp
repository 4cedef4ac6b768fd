/*
 * Builds a tree of Data from the events of the YAML parser, and gives checked access to it.
 * Containers that are still being read wait on the stack `open`; each finished value goes through
 * Add, which makes it the root, a pending key, a member or a list item. The accessors throw a
 * ContentError with file and line when the value has the wrong kind, so callers need no checks of
 * their own.
 */
#include "engine/assets/Data.h"

#include <map>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

namespace engine {

class Data::Builder final : public YAML::EventHandler {
public:
    explicit Builder(std::string fileName) { root.file = std::make_shared<std::string>(std::move(fileName)); }

    Data root;

private:
    struct Open {
        Data data;
        YAML::anchor_t anchor;
        /// In a mapping, the key that awaits its value.
        std::optional<Data> key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Make(Kind::Null, mark), anchor); }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // A container gets its anchor only when it closes. An alias inside the container it names
        // therefore finds nothing here, which stops endless nesting.
        if (!anchored.contains(anchor)) Make(Kind::Null, mark).Fail("a value cannot contain itself");
        Add(anchored.at(anchor), YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Data scalar = Make(Kind::Scalar, mark);
        scalar.text = text;
        Add(std::move(scalar), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({Make(Kind::List, mark), anchor, {}});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({Make(Kind::Map, mark), anchor, {}});
    }

    Data Make(Kind kind, const YAML::Mark& mark) const {
        Data data;
        data.kind = kind;
        data.line = mark.line + 1;
        data.file = root.file;
        // A value takes the key that awaits it, or else the key of its container. In "sizes: [1,
        // 2]" both items carry "sizes", so a message about one can name it.
        if (!open.empty()) data.key = open.back().key ? open.back().key->text : open.back().data.key;
        return data;
    }

    void Close() {
        Open closed = std::move(open.back());
        // The container must leave the stack before Add runs, or it would be added to itself
        // instead of to its parent.
        open.pop_back();
        Add(std::move(closed.data), closed.anchor);
    }

    void Add(Data data, YAML::anchor_t anchor) {
        // Aliases receive a copy of this, children included.
        if (anchor != YAML::NullAnchor) anchored[anchor] = data;
        if (open.empty()) {
            root = std::move(data);
            return;
        }

        Open& parent = open.back();
        // In a mapping, keys and values arrive in turn, so without a pending key this value is
        // one. Text throws if the key is a list, a mapping or null.
        if (parent.data.IsMap() && !parent.key) {
            if (parent.data.Find(data.Text())) data.Fail(fmt::format("\"{}\" is given twice", data.text));
            parent.key = std::move(data);
            return;
        }
        // The value takes over the key's name and line, so messages point at the place where the
        // member is named, even if its value came from an alias. List items skip this and keep
        // their own line.
        if (parent.key) {
            data.key = std::move(parent.key->text);
            data.line = parent.key->line;
            parent.key.reset();
        }
        parent.data.children.push_back(std::move(data));
    }

    std::vector<Open> open;
    std::map<YAML::anchor_t, Data> anchored;
};

Data Data::Parse(const std::string& yaml, std::string fileName) {
    Builder builder(std::move(fileName));
    try {
        std::istringstream stream(yaml);
        YAML::Parser parser(stream);
        parser.HandleNextDocument(builder);
        // Only one document is read. An empty text raises no events and leaves the root as Null,
        // with the file name already set for messages.
        if (parser) builder.root.Fail("expected one value, but more follows it; check the indentation");
    } catch (const YAML::Exception& error) {
        // The parser counts lines from 0, messages from 1. ContentErrors thrown by the builder are
        // not YAML exceptions and pass through unchanged.
        throw ContentError(fmt::format("{}:{}: {}", *builder.root.file, error.mark.line + 1, error.msg));
    }
    return std::move(builder.root);
}

const std::string& Data::Text() const {
    if (!IsScalar()) FailExpecting("a single value");
    return text;
}

const std::vector<Data>& Data::Items() const {
    if (!IsList() && !IsNull()) FailExpecting("a list");
    return children;
}

const std::vector<Data>& Data::Members() const {
    if (!IsMap() && !IsNull()) FailExpecting("a mapping of names to values");
    return children;
}

const Data* Data::Find(std::string_view name) const {
    // Members throws for a scalar or a list, while null data has no members and gives nullptr. The
    // result points into this Data and lasts no longer than it.
    for (const Data& member : Members()) {
        if (member.key == name) return &member;
    }
    return nullptr;
}

const Data& Data::Require(std::string_view name) const {
    const Data* member = Find(name);
    if (!member) Fail(fmt::format("expected a field \"{}\"", name));
    return *member;
}

std::string Data::Where() const {
    return fmt::format("{}:{}", file ? *file : "", line);
}

void Data::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}{}{}", Where(), key, key.empty() ? "" : ": ", problem));
}

void Data::FailExpecting(std::string_view expected) const {
    const std::string found = IsScalar() ? '"' + text + '"' : IsList() ? "a list" : IsMap() ? "a mapping" : "nothing";
    Fail(fmt::format("expected {}, found {}", expected, found));
}

}  // namespace engine
