/*
 * Parses an SVG file and rewrites it as plain SVG without `<use>`, `var()` or links to another
 * file. Flatten sends the root through Flattener::Copy, which walks the tree, hands the variables
 * in force down to the children and builds a second document. Links are resolved by
 * Flattener::Find. A Source travels with each element, so that an error names the file and line
 * where the element stands, even when another file uses it.
 */
#include "bake/pictures/SvgFile.h"

#include <algorithm>
#include <span>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/Files.h"

namespace bake {
namespace {

constexpr std::string_view drawable[] = {"svg",     "g",    "use",      "path",    "rect",           "circle",
                                         "ellipse", "line", "polyline", "polygon", "linearGradient", "radialGradient",
                                         "stop"};
/// Left out where they stand. What they hold is drawn only by those who name it.
constexpr std::string_view undrawn[] = {"defs", "title", "desc", "metadata"};
// Copy counts a `<use>` as a level too, so a shape that uses itself runs into this limit instead
// of recursing without end.
constexpr int deepestNesting = 64;

bool IsAmong(std::string_view name, std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \n");
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(" \n") - first + 1));
}

/// An element together with the file to blame for it.
struct Source {
    const SvgFile* file;
    pugi::xml_node element;

    [[noreturn]] void Fail(std::string_view message) const { file->Fail(element, message); }
};

std::string Substitute(std::string text, const SvgVariables& variables, Source source) {
    constexpr std::string_view opening = "var(--";
    // The search resumes where the value was put in, so a value that holds another `var()` is
    // resolved too.
    for (std::size_t start = text.find(opening); start != text.npos; start = text.find(opening, start)) {
        const std::size_t end = text.find(')', start);
        const std::string name = text.substr(start + opening.size(), end - start - opening.size());
        const auto variable = variables.find(name);
        if (variable == variables.end()) source.Fail(fmt::format("'--{}' is neither set nor in the palette", name));
        text.replace(start, end - start + 1, variable->second);
    }
    return text;
}

/// Adds what the element sets in its style, as in `style="--face: #fff; --lip: var(--grey)"`.
SvgVariables WithOwnVariables(SvgVariables variables, Source source) {
    // Substituted before the element's own variables are set: in `--face: #fff; --lip:
    // var(--face)` the lip takes the inherited face, not #fff.
    std::istringstream style(Substitute(source.element.attribute("style").value(), variables, source));
    // Reads up to the colon, then up to the semicolon or the end. Plain properties such as `fill`
    // are passed over here and reach the copy with the `style` attribute.
    for (std::string name, value; std::getline(style, name, ':') && std::getline(style, value, ';');) {
        name = Trimmed(name);
        if (name.starts_with("--")) variables[name.substr(2)] = Trimmed(value);
    }
    return variables;
}

class Flattener {
public:
    Flattener(const SvgFile& picture, const SvgFile* shared) : picture(picture), shared(shared) {}

    void Copy(Source source, pugi::xml_node parent, const SvgVariables& inherited, int depth) {
        const std::string_view name = source.element.name();
        if (source.element.type() != pugi::node_element || IsAmong(name, undrawn)) return;
        if (!IsAmong(name, drawable)) source.Fail(fmt::format("<{}> cannot be baked; draw it with paths", name));
        if (depth > deepestNesting) source.Fail("this shape uses itself");

        const SvgVariables variables = WithOwnVariables(inherited, source);
        // A `<use>` becomes a group that keeps its attributes, so its transform and paint still
        // apply to what it draws.
        pugi::xml_node copy = parent.append_child(name == "use" ? "g" : source.element.name());
        for (const pugi::xml_attribute attribute : source.element.attributes()) {
            std::string value = Substitute(attribute.value(), variables, source);
            if (value.starts_with("url(")) value = CopyGradient(value, source, copy, variables, depth);
            copy.append_attribute(attribute.name()) = value.c_str();
        }
        // Comes after the attributes, since CopyUsed reads `x` and `y` from the copy, where
        // `var()` is already replaced.
        if (name == "use") CopyUsed(source, copy, variables, depth);
        for (const pugi::xml_node child : source.element.children()) {
            Copy({source.file, child}, copy, variables, depth + 1);
        }
    }

private:
    Source Find(std::string_view link, Source user) const {
        // The file that holds the link comes first, then the picture, then the shared shapes,
        // which may be null. A shared shape thus finds its own parts before a namesake in the
        // picture.
        for (const SvgFile* file : {user.file, &picture, shared}) {
            if (!file || !link.starts_with('#')) continue;
            if (const pugi::xml_node found = file->Find(link.substr(1))) return {file, found};
        }
        user.Fail(fmt::format("there is no '{}' here or among the shared shapes", link));
    }

    // The offset sits in an inner group, so it applies inside the transform of the `<use>`. The
    // shape sees its user's variables, which lets one shape appear in several colours.
    void CopyUsed(Source use, pugi::xml_node copy, const SvgVariables& variables, int depth) {
        pugi::xml_node moved = copy.append_child("g");
        moved.append_attribute("transform") =
            fmt::format("translate({} {})", copy.attribute("x").as_float(), copy.attribute("y").as_float()).c_str();
        Copy(Find(use.element.attribute("href").value(), use), moved, variables, depth + 1);
    }

    /// Each user gets a gradient of its own, coloured by the variables in force there. Returns the new `url()`.
    std::string CopyGradient(std::string_view url, Source user, pugi::xml_node copy, const SvgVariables& variables,
                             int depth) {
        const std::string id = fmt::format("gradient-{}", gradientCount++);
        const std::size_t start = url.find('(') + 1;
        pugi::xml_node holder = copy.parent().insert_child_before("defs", copy);
        const Source gradient = Find(url.substr(start, url.find(')') - start), user);
        // With fewer, the rasteriser paints whatever lay in its memory.
        if (!gradient.element.child("stop").next_sibling("stop")) gradient.Fail("a gradient needs two stops or more");
        Copy(gradient, holder, variables, depth + 1);
        // The gradient was found by its id, so the attribute is there to overwrite. The running
        // count keeps ids apart when one gradient is copied twice.
        holder.first_child().attribute("id") = id.c_str();
        return fmt::format("url(#{})", id);
    }

    const SvgFile& picture;
    const SvgFile* shared;
    int gradientCount = 0;
};

}  // namespace

SvgFile::SvgFile(std::filesystem::path file) : path(std::move(file)), text(ReadFile(path)) {
    // The text is kept after parsing, as FailAt counts its newlines to find a line.
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) FailAt(result.offset, result.description());
    if (std::string_view(Root().name()) != "svg") Fail(Root(), "the outermost element must be <svg>");
}

// Searches below the root, not the root itself; the first match in document order wins.
pugi::xml_node SvgFile::Find(std::string_view id) const {
    return Root().find_node([id](pugi::xml_node node) { return node.attribute("id").value() == id; });
}

void SvgFile::Fail(pugi::xml_node element, std::string_view message) const {
    FailAt(element.offset_debug(), message);
}

void SvgFile::FailAt(std::ptrdiff_t offset, std::string_view message) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), 1 + std::count(text.begin(), end, '\n'), message));
}

std::string SvgFile::Flatten(const SvgFile* shared, const SvgVariables& variables) const {
    pugi::xml_document flat;
    Flattener(*this, shared).Copy({this, Root()}, flat, variables, 0);
    std::ostringstream out;
    flat.save(out);
    return std::move(out).str();
}

}  // namespace bake
