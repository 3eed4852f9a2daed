/*
 * Exercises a text field from its setters through layout to the vertices it paints and the events
 * it raises. Each test builds fields on the fixture's font library, which pairs a bitmap font for
 * digits with device glyphs for other characters. Layout is lazy: a query or a paint triggers it,
 * and a counter shows whether the cached result was reused. Paint tests inspect the painter's
 * vertices and batches directly, while the link test sends touches through a stage.
 */
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

#include "FakeFonts.h"

#include <set>

#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/text/FontLibrary.h"

namespace dugout {
namespace {

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override { fonts.registerBitmapFont("SimHei", test::digitFont()); }

    // The field gets a plain pointer to the library, so the fixture must outlive the use of the
    // field; fields local to a test body are gone before the fixture is destroyed.
    std::shared_ptr<TextField> field(const std::string& text, double w = 200, double h = 40) {
        auto f = std::make_shared<TextField>(w, h, text);
        f->setFontLibrary(&fonts);
        f->setFontSize(20);
        return f;
    }
    static Painter paint(TextField& f) {
        Painter painter;
        painter.begin(1136, 640);
        f.paint(painter);
        return painter;
    }

    FontLibrary fonts;
};

TEST_F(TextFieldTest, LaysOutOnlyWhenSomethingChanged) {
    auto f = field("12");
    // The first query builds the layout; the two paints and the line count after it must reuse
    // that one.
    f->textBounds();
    paint(*f);
    paint(*f);
    f->numLines();
    EXPECT_EQ(f->layoutCount(), 1u);
    // Setting a value the field already has must not discard the layout, and moving the field
    // shifts the box without touching the text in it.
    f->setText("12");
    f->setColor(0xFFFFFF);
    f->setPosition(30, 40);
    paint(*f);
    EXPECT_EQ(f->layoutCount(), 1u);
    struct Change {
        const char* what;
        std::function<void(TextField&)> apply;
    } changes[] = {
        {"text", [](TextField& t) { t.setText("21"); }},
        {"colour", [](TextField& t) { t.setColor(0xFF0000); }},
        {"size", [](TextField& t) { t.setFontSize(30); }},
        {"box", [](TextField& t) { t.setWidth(100); }},
        {"alignment", [](TextField& t) { t.setHAlign(HAlign::Right); }},
    };
    // The changes pile up on one field, so each must differ from the state left by those before
    // it, and each may add exactly one layout.
    std::uint64_t count = f->layoutCount();
    for (const Change& c : changes) {
        c.apply(*f);
        paint(*f);
        EXPECT_EQ(f->layoutCount(), ++count) << c.what;
    }
    // A font registered later (the game's own, loaded at start-up) lays the text out again.
    fonts.registerBitmapFont("SimHei", test::digitFont());
    // No setter of the field ran here, so the field itself has to notice that its library changed.
    f->textBounds();
    EXPECT_EQ(f->layoutCount(), ++count);
}

TEST_F(TextFieldTest, SettingTheSizeChangesTheBoxNotTheScale) {
    auto f = field("12", 200, 40);
    f->setWidth(80);
    f->setHeight(30);
    EXPECT_EQ(f->scaleX(), 1);
    EXPECT_EQ(f->boxWidth(), 80);
    EXPECT_EQ(f->bounds(), (Rectangle{0, 0, 80, 30}));
    f->setHAlign(HAlign::Center);
    Rectangle text = f->textBounds();
    EXPECT_DOUBLE_EQ(text.width, 22);
    // Centring leaves (80 - 22) / 2 = 29 on either side.
    EXPECT_DOUBLE_EQ(text.x, 29);
}

TEST_F(TextFieldTest, DrawsBitmapAndDeviceGlyphsInOneCall) {
    auto f = field("<u>12球员</u>12");
    f->setHtml(true);
    Painter painter = paint(*f);
    // 4 digits from the bitmap page, 2 ideographs from the device atlas, the underline on the atlas too.
    EXPECT_EQ(painter.vertices().size() / 4, 7u);
    EXPECT_EQ(painter.drawCalls(), 1);  // the two pages share a call
    std::set<TextureBase*> pages;
    // A batch can bind several textures, so pages are gathered over all slots of all batches.
    for (const Batch& b : painter.batches())
        for (int i = 0; i < b.textureCount; ++i) pages.insert(b.textures[static_cast<std::size_t>(i)].get());
    EXPECT_TRUE(pages.count(fonts.bitmapFont("SimHei")->image(U'1', 20, false, 1)->page.get()));
    EXPECT_TRUE(pages.count(fonts.atlas().pages().front().get()));
}

TEST_F(TextFieldTest, BoldAndItalicChangeHowGlyphsAreDrawn) {
    auto plain = field("1");
    auto bold = field("1");
    bold->setBold(true);
    EXPECT_EQ(paint(*plain).vertices().size(), 4u);
    EXPECT_EQ(paint(*bold).vertices().size(), 8u) << "a bitmap glyph is thickened by a second copy";
    EXPECT_GT(bold->textWidth(), plain->textWidth());

    auto italic = field("1");
    italic->setItalic(true);
    // Unlike bold, italic keeps to one quad and slants it by moving its corners.
    Painter painter = paint(*italic);
    const auto& v = painter.vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_GT(v[0].x, v[2].x) << "the top leans forward";
}

TEST_F(TextFieldTest, ATapOnALinkRaisesItsCommand) {
    auto stage = std::make_shared<Stage>(1136, 640);
    auto f = field("去<a href='event:openBagPanel'>背包</a>看看", 400, 40);
    f->setHtml(true);
    f->setVAlign(VAlign::Top);
    f->setPosition(100, 100);
    stage->addChild(f);
    paint(*f);
    auto owner = std::make_shared<Object>();
    std::vector<std::string> heard;
    // Listening on the stage rather than the field also checks that the event travels up to the
    // field's parent. The cast throws if the event carries anything but a std::string.
    stage->addEventListener(TextField::kLink, EventListener::bind(owner, [&](Event& e) {
                                heard.push_back(std::any_cast<std::string>(e.data()));
                            }));
    auto tap = [&](double x, double y) {
        stage->processTouch(1, TouchPhase::Began, x, y, 0);
        stage->processTouch(1, TouchPhase::Ended, x, y, 0.1);
    };
    // Ideographs are 20 wide here, so 去 covers x 100 to 120 and the link 120 to 160: 105 misses it
    // and 130 hits.
    tap(100 + 5, 110);   // on "去"
    tap(100 + 30, 110);  // on "背包"
    // The command arrives without its "event:" prefix, and the tap on plain text adds no entry.
    EXPECT_EQ(heard, std::vector<std::string>{"openBagPanel"});
}

}  // namespace
}  // namespace dugout
