// Read-only XML documents for the readers that need them: atlas descriptions, bitmap fonts, particle files.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Result.h"

namespace dugout {

// A node of a parsed document, valid while the document lives. An absent node is empty: every query on
// it gives the neutral value, so `doc.root().child("a").child("b").attribute("x")` never fails.
class XmlNode {
public:
    XmlNode() = default;

    bool valid() const { return node_ != nullptr; }
    explicit operator bool() const { return valid(); }
    std::string name() const;
    // The text inside the element (its first text or CDATA child), or "".
    std::string text() const;

    bool hasAttribute(std::string_view name) const;
    std::string attribute(std::string_view name) const;  // "" when absent
    // The attribute as a number; `fallback` when absent, 0 when it is not a number.
    double number(std::string_view name, double fallback = 0) const;
    int integer(std::string_view name, int fallback = 0) const;

    XmlNode child(std::string_view name) const;                       // the first element of that name
    std::vector<XmlNode> children(std::string_view name = {}) const;  // elements, all or of that name

private:
    friend class XmlDocument;
    explicit XmlNode(void* node) : node_(node) {}
    void* node_ = nullptr;
};

class XmlDocument {
public:
    XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    // A malformed document is an error naming the offset where reading stopped.
    static Result<XmlDocument> parse(std::string_view text);

    XmlNode root() const;  // the document element

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dugout
