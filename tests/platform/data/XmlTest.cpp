/*
 * Parses short XML literals and checks both outcomes: a tree that answers typed lookups, and a
 * refusal. Lookups chain without checks in between, because a missing node is itself a node that
 * gives defaults.
 */
#include "platform/data/Xml.h"

#include <gtest/gtest.h>

namespace dugout {
namespace {

TEST(Xml, ReadsElementsAttributesAndText) {
    auto r = XmlDocument::parse(R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="ui.png">
  <SubTexture name="btn_ok" x="2" y="4.5" width="80" height="40"/>
  <!-- a comment -->
  <SubTexture name="按钮" x="90" y="bad"/>
  <note><![CDATA[a < b]]></note>
</TextureAtlas>)");
    ASSERT_TRUE(r.ok()) << r.error;
    XmlNode root = r.value.root();
    EXPECT_EQ(root.name(), "TextureAtlas");
    EXPECT_EQ(root.attribute("imagePath"), "ui.png");
    auto subs = root.children("SubTexture");
    ASSERT_EQ(subs.size(), 2u);
    // Two SubTexture elements and one note; the comment and the whitespace between the tags do not
    // count as children.
    EXPECT_EQ(root.children().size(), 3u);
    EXPECT_EQ(subs[0].integer("width"), 80);
    EXPECT_EQ(subs[0].number("y"), 4.5);
    EXPECT_EQ(subs[1].attribute("name"), "按钮");
    EXPECT_EQ(subs[1].number("y", 7), 0);  // present but not a number
    // This element has no width, so the caller's 7 comes back. The fallback covers absence only.
    EXPECT_EQ(subs[1].number("width", 7), 7);
    EXPECT_EQ(root.child("note").text(), "a < b");
    // Absent nodes answer with neutral values.
    XmlNode none = root.child("missing").child("deeper");
    EXPECT_FALSE(none.valid());
    EXPECT_EQ(none.attribute("x"), "");
    EXPECT_EQ(none.integer("x", 3), 3);
    EXPECT_TRUE(none.children().empty());
}

TEST(Xml, RefusesMalformedDocuments) {
    for (const char* bad : {"", "<a>", "<a></b>", "<a x=1/>", "just text"}) {
        SCOPED_TRACE(bad);
        auto r = XmlDocument::parse(bad);
        EXPECT_FALSE(r.ok());
        // A refused parse still leaves a document whose root() can be called.
        EXPECT_FALSE(r.value.root().valid());
    }
}

}  // namespace
}  // namespace dugout
