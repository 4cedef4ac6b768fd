#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace bake {

/// What `var(--name)` stands for, by the name without its dashes.
using SvgVariables = std::map<std::string, std::string, std::less<>>;

/// A parsed SVG source that can say on which line an element stands.
class SvgFile {
public:
    /// Throws when the file is not well-formed SVG.
    explicit SvgFile(std::filesystem::path path);

    pugi::xml_node Root() const { return document.document_element(); }
    /// Empty when no element has that id.
    pugi::xml_node Find(std::string_view id) const;
    /// Throws `message` with this file's name and the element's line.
    [[noreturn]] void Fail(pugi::xml_node element, std::string_view message) const;

    /// The picture in the plain SVG that the rasteriser reads: every `<use>` and `var()` is written out, and the
    /// gradients that it takes from `shared` are copied in. Refuses what the rasteriser would silently drop.
    std::string Flatten(const SvgFile* shared, const SvgVariables& variables) const;

private:
    [[noreturn]] void FailAt(std::ptrdiff_t offset, std::string_view message) const;

    std::filesystem::path path;
    std::string text;
    pugi::xml_document document;
};

}  // namespace bake
