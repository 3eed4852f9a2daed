/*
 * Wraps pugixml so that its types stay out of the header. XmlDocument owns the parsed tree, and
 * XmlNode is a bare pointer into it that each query turns back into a pugixml handle. Numeric
 * attributes are converted by Value, so they follow the same rules as other data.
 */
#include "platform/data/Xml.h"

#include <pugixml.hpp>

#include "platform/core/Num.h"
#include "platform/data/Value.h"

namespace dugout {
namespace {

pugi::xml_node nodeOf(void* p) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(p));
}

}  // namespace

// The tree sits on the heap behind impl_, so moving an XmlDocument leaves its nodes where they are
// and existing XmlNode pointers stay good.
struct XmlDocument::Impl {
    pugi::xml_document doc;
};

std::string XmlNode::name() const {
    return valid() ? nodeOf(node_).name() : "";
}

std::string XmlNode::text() const {
    return valid() ? nodeOf(node_).text().get() : "";
}

bool XmlNode::hasAttribute(std::string_view name) const {
    // The name is copied because pugixml wants NUL-terminated text, which a string_view does not
    // promise.
    return valid() && nodeOf(node_).attribute(std::string(name).c_str());
}

std::string XmlNode::attribute(std::string_view name) const {
    if (!valid()) return {};
    return nodeOf(node_).attribute(std::string(name).c_str()).value();
}

double XmlNode::number(std::string_view name, double fallback) const {
    if (!hasAttribute(name)) return fallback;
    // The fallback covers only an absent attribute: with a fallback of 1, x="abc" still gives 0.
    return Value(attribute(name)).asNumber();
}

int XmlNode::integer(std::string_view name, int fallback) const {
    if (!hasAttribute(name)) return fallback;
    return Value(attribute(name)).asInt();
}

XmlNode XmlNode::child(std::string_view name) const {
    if (!valid()) return {};
    return XmlNode(nodeOf(node_).child(std::string(name).c_str()).internal_object());
}

std::vector<XmlNode> XmlNode::children(std::string_view name) const {
    std::vector<XmlNode> out;
    if (!valid()) return out;
    for (pugi::xml_node n : nodeOf(node_).children()) {
        // Text, comments and other non-element nodes are passed over.
        if (n.type() != pugi::node_element) continue;
        if (!name.empty() && name != n.name()) continue;
        out.push_back(XmlNode(n.internal_object()));
    }
    return out;
}

XmlDocument::XmlDocument() : impl_(std::make_unique<Impl>()) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

Result<XmlDocument> XmlDocument::parse(std::string_view text) {
    XmlDocument d;
    // load_buffer() parses its own copy, so the caller's text need not outlive this call.
    pugi::xml_parse_result r =
        d.impl_->doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) {
        return Result<XmlDocument>::failure(std::string("xml: ") + r.description() + " at offset " +
                                            std::to_string(r.offset));
    }
    if (!d.impl_->doc.document_element()) return Result<XmlDocument>::failure("xml: no document element");
    return Result<XmlDocument>::success(std::move(d));
}

XmlNode XmlDocument::root() const {
    // impl_ is null once the document has been moved from.
    if (!impl_) return {};
    return XmlNode(impl_->doc.document_element().internal_object());
}

}  // namespace dugout
