/*
 * Turns XML text into a tree of elements and back, with pugixml doing the syntax and this code the
 * spelling of values. Parsing copies the element nodes out of the pugixml document, so nothing of
 * that document outlives the call, and writing builds a new one from the tree and prints it.
 * Numbers and truth values pass through an element's text, and reading one that does not fit ends
 * in an XmlError that quotes that text.
 */
#include "engine/storage/XmlElement.h"

#include <charconv>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace engine {
namespace {

/// No record comes near it, and damaged text must not exhaust the stack.
constexpr int deepestNesting = 64;

// Copies a node and the elements below it; attributes and comments are dropped. The root has depth
// 0, so 65 levels pass and one more throws.
XmlElement FromNode(pugi::xml_node node, int depth) {
    if (depth > deepestNesting) throw XmlError("the elements are nested too deeply");
    XmlElement element{node.name(), node.text().get(), {}};
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(FromNode(child, depth + 1));
    }
    return element;
}

pugi::xml_node Append(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const XmlElement& child : element.children) Append(node, child);
    return node;
}

template <class Real>
std::string SpellReal(Real value) {
    // fmt would spell these "nan" and "inf". std::from_chars ignores their case, so they read
    // back.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    std::string text = fmt::to_string(value);
    std::ranges::replace(text, 'e', 'E');
    return text;
}

template <class Number>
void ReadNumber(const XmlElement& element, Number& value) {
    std::string_view token = element.Token();
    // XML Schema allows a leading plus, which std::from_chars refuses.
    if (token.starts_with('+')) token.remove_prefix(1);
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // Without the test of the end, "12px" would pass as 12, and "1.5" as the whole number 1. An
    // empty token and a number out of range come back as errors.
    if (error != std::errc() || end != token.data() + token.size()) {
        element.FailExpecting(std::is_integral_v<Number> ? "a whole number" : "a number");
    }
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
    // A carriage return, or a text of spaces alone, must read back as it was written.
    constexpr unsigned options = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    pugi::xml_document parsed;
    // The encoding is given outright because the declaration says utf-16 while the bytes are
    // UTF-8.
    const auto result = parsed.load_buffer(document.data(), document.size(), options, pugi::encoding_utf8);
    if (!result) throw XmlError(fmt::format("not XML at character {}: {}", result.offset, result.description()));
    return FromNode(parsed.document_element(), 0);
}

std::string XmlElement::ToDocument() const {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    // The format's fixed heading. A record is a text and not a file, so no reader goes by it.
    declaration.append_attribute("encoding") = "utf-16";

    pugi::xml_node root = Append(document, *this);
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";

    std::ostringstream stream;
    // The indentation does not come back as text: the parser keeps white space alone only where it
    // is the one child of its element.
    document.save(stream, "  ", pugi::format_default, pugi::encoding_utf8);
    std::string written = std::move(stream).str();
    if (written.ends_with('\n')) written.pop_back();
    return written;
}

// The first of several children with the name wins. The pointer is good only until `children`
// changes.
const XmlElement* XmlElement::Find(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

void XmlElement::FailExpecting(std::string_view expected) const {
    throw XmlError(fmt::format("<{}> holds \"{}\", expected {}", name, text, expected));
}

// A view into `text`, so it must not outlive the element or a change of it. For " 12 " the first
// character is at 1 and the last at 2, which gives a length of 2.
std::string_view XmlElement::Token() const {
    constexpr std::string_view space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    return std::string_view(text).substr(first, text.find_last_not_of(space) + 1 - first);
}

void XmlElement::Write(bool value) {
    text = value ? "true" : "false";
}

void XmlElement::Write(int value) {
    text = fmt::to_string(value);
}

void XmlElement::Write(int64_t value) {
    text = fmt::to_string(value);
}

// Spelled as a float and not widened, so that 0.1f gives "0.1" and not the longer digits of the
// nearest double.
void XmlElement::Write(float value) {
    text = SpellReal(value);
}

void XmlElement::Write(double value) {
    text = SpellReal(value);
}

void XmlElement::Read(bool& value) const {
    const std::string_view token = Token();
    // The match is exact, so "True" fails, as does an empty text.
    value = token == "true" || token == "1";
    if (!value && token != "false" && token != "0") FailExpecting("true or false");
}

void XmlElement::Read(int& value) const {
    ReadNumber(*this, value);
}

void XmlElement::Read(int64_t& value) const {
    ReadNumber(*this, value);
}

void XmlElement::Read(float& value) const {
    ReadNumber(*this, value);
}

void XmlElement::Read(double& value) const {
    ReadNumber(*this, value);
}

}  // namespace engine
