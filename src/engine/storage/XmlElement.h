#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A stored text is not XML, or not the record that was asked for.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// As much of XML as a record uses: an element holds a text, or other elements.
struct XmlElement {
    /// Throws an `XmlError`.
    static XmlElement Parse(std::string_view document);
    std::string ToDocument() const;

    const XmlElement* Find(std::string_view childName) const;
    [[noreturn]] void FailExpecting(std::string_view expected) const;
    /// The text without the white space around it.
    std::string_view Token() const;

    // Values in their XML Schema forms. Reading one in the wrong form throws an `XmlError`.
    void Write(bool value);
    void Write(int value);
    void Write(int64_t value);
    void Write(float value);
    void Write(double value);
    void Write(const std::string& value) { text = value; }
    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(int64_t& value) const;
    void Read(float& value) const;
    void Read(double& value) const;
    void Read(std::string& value) const { value = text; }

    std::string name;
    std::string text;
    std::vector<XmlElement> children;
};

}  // namespace engine
