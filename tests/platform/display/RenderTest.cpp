#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "../HeadlessApp.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/display/Filter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"

namespace dugout {
namespace {

// A 64 x 32 atlas picture: red left half, blue right half, a green pixel column at x 63.
std::shared_ptr<Texture> atlasPicture() {
    Bitmap b(64, 32, 0xFFFF0000);
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x) b.setPixel(x, y, x == 63 ? 0xFF00FF00 : 0xFF0000FF);
    return Texture::fromBitmap(std::move(b));
}

// A 200 x 100 backdrop whose every pixel differs from its neighbours: red grows to the right, green downwards.
std::shared_ptr<Texture> gradientPicture() {
    Bitmap b(200, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) b.setPixel(x, y, 0xFF000000u | (x * 255 / 200) << 16 | (y * 2) << 8);
    return Texture::fromBitmap(std::move(b));
}

int channel(std::uint32_t argb, int shift) {
    return static_cast<int>((argb >> shift) & 0xFF);
}

class Render : public HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        open(200, 100);
    }
};

TEST_F(Render, QuadsImagesAndTintsLandOnTheirPixels) {
    auto red = std::make_shared<Quad>(50, 50, 0xFF0000);
    red->setPosition(10, 10);
    app->root().addChild(red);
    auto img = std::make_shared<Image>(Texture::fromColor(20, 20, 0xFFFFFFFF));
    img->setPosition(100, 20);
    img->setColor(0x00FF00);  // a tint multiplies
    app->root().addChild(img);
    auto faded = std::make_shared<Quad>(10, 10, 0xFFFFFF);
    faded->setPosition(150, 10);
    faded->setAlpha(0.5);
    app->root().addChild(faded);
    Bitmap shot = app->screenshot();
    ASSERT_EQ(shot.width(), 200);
    EXPECT_EQ(shot.pixel(30, 30), 0xFFFF0000u);
    EXPECT_EQ(shot.pixel(110, 30), 0xFF00FF00u);
    EXPECT_EQ(shot.pixel(5, 5), 0xFF000000u);
    EXPECT_NEAR(channel(shot.pixel(155, 15), 8), 128, 2);
}

TEST_F(Render, ImagesOfOneAtlasAreOneDrawCallAndClipsCut) {
    auto atlas = std::make_shared<TextureAtlas>(atlasPicture());
    atlas->add("red", {0, 0, 32, 32});
    atlas->add("blue", {32, 0, 32, 32});
    for (int i = 0; i < 100; ++i) {
        auto img = std::make_shared<Image>(atlas->texture(i % 2 ? "red" : "blue"));
        img->setPosition(i % 10 * 20, i / 10 * 10);
        img->setScale(0.5);
        app->root().addChild(img);
    }
    app->step(1.0 / 30);
    EXPECT_EQ(app->lastFrame().drawCalls, 1);
    EXPECT_EQ(app->lastFrame().quads, 100);

    // A clipped panel: nothing of its child shows outside the clip.
    app->root().removeChildren();
    auto panel = std::make_shared<Sprite>();
    panel->setPosition(20, 20);
    panel->setClipRect(Rectangle{0, 0, 30, 30});
    panel->addChild(std::make_shared<Quad>(100, 60, 0xFFFFFF));
    app->root().addChild(panel);
    Bitmap shot = app->screenshot();
    EXPECT_EQ(shot.pixel(45, 45), 0xFFFFFFFFu);
    EXPECT_EQ(shot.pixel(55, 45), 0xFF000000u);
    EXPECT_EQ(shot.pixel(45, 55), 0xFF000000u);
}

// A batch is drawn one texture at a time: each picture shows its own pixels, a picture moves back to an
// earlier call of its texture only past pictures it does not overlap, and overlaps keep their order.
TEST_F(Render, TexturesOfABatchShowTheirOwnPixelsAndOverlapsKeepTheirOrder) {
    const std::uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF};
    for (int i = 0; i < 5; ++i) {
        auto img = std::make_shared<Image>(Texture::fromColor(20, 20, colours[i]));
        img->setX(i * 30);
        app->root().addChild(img);
    }
    auto plain = std::make_shared<Quad>(20, 20, 0xFF00FF);
    plain->setX(150);
    app->root().addChild(plain);
    Bitmap shot = app->screenshot();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(shot.pixel(i * 30 + 10, 10), colours[i]) << i;
    EXPECT_EQ(shot.pixel(160, 10), 0xFFFF00FFu);
    EXPECT_EQ(app->lastFrame().drawCalls, 6);

    // Atlas, label, atlas, label, apart: the atlas's pictures share a call, and so do the labels'.
    auto atlas = std::make_shared<TextureAtlas>(atlasPicture());
    atlas->add("red", {0, 0, 32, 32});
    atlas->add("blue", {32, 0, 32, 32});
    auto label = Texture::fromColor(20, 20, 0xFFFFFFFF);
    app->root().removeChildren();
    for (int i = 0; i < 4; ++i) {
        auto img = std::make_shared<Image>(i % 2 ? label : atlas->texture("red"));
        img->setX(i * 40);
        app->root().addChild(img);
    }
    app->renderer().redrawAll();
    app->step(1.0 / 30);
    EXPECT_EQ(app->lastFrame().drawCalls, 2);

    // Red under white under blue, each overlapping the last: three calls, and each on top of the one before.
    app->root().removeChildren();
    const char* names[] = {"red", nullptr, "blue"};
    for (int i = 0; i < 3; ++i) {
        auto img = std::make_shared<Image>(names[i] ? atlas->texture(names[i]) : label);
        img->setPosition(i * 15, 40);
        app->root().addChild(img);
    }
    app->renderer().redrawAll();
    shot = app->screenshot();
    EXPECT_EQ(app->lastFrame().drawCalls, 3);
    EXPECT_EQ(shot.pixel(10, 50), 0xFFFF0000u);
    EXPECT_EQ(shot.pixel(22, 50), 0xFFFFFFFFu) << "the label lies over the red";
    EXPECT_EQ(shot.pixel(33, 50), 0xFF0000FFu) << "the blue lies over the label";
}

TEST_F(Render, TrimmedRotatedAndCroppedFramesShowTheRightPixels) {
    auto picture = atlasPicture();
    // The blue half read as a picture stored turned clockwise: the region's right edge, the green column,
    // is the picture's top row.
    auto turned = Texture::fromTexture(picture, {32, 0, 32, 32}, std::nullopt, true);
    auto img = std::make_shared<Image>(turned);
    app->root().addChild(img);
    // A trimmed frame: 16 x 16 of red inside a 32 x 32 box, 8 pixels in from the left and top.
    auto trimmed = Texture::fromTexture(picture, {0, 0, 16, 16}, Rectangle{-8, -8, 32, 32});
    auto t = std::make_shared<Image>(trimmed);
    t->setPosition(100, 0);
    app->root().addChild(t);
    // Cropped: the right half of the atlas picture only, squeezed into 20 pixels.
    auto cropped = std::make_shared<Image>(picture);
    cropped->setTexCoords({0.5, 0, 0.5, 1});
    cropped->setSize(20, 32);
    cropped->setPosition(150, 0);
    app->root().addChild(cropped);

    EXPECT_EQ(t->width(), 32);
    Bitmap shot = app->screenshot();
    EXPECT_EQ(shot.pixel(16, 0), 0xFF00FF00u);
    EXPECT_EQ(shot.pixel(16, 10), 0xFF0000FFu);
    EXPECT_EQ(shot.pixel(104, 4), 0xFF000000u);   // the trimmed margin
    EXPECT_EQ(shot.pixel(110, 10), 0xFFFF0000u);  // the stored part, moved in by its frame
    EXPECT_EQ(shot.pixel(125, 20), 0xFF000000u);
    EXPECT_EQ(shot.pixel(155, 10), 0xFF0000FFu);  // only blue shows in the cropped image
}

TEST_F(Render, NineSlicesKeepTheirCornersAtAnySize) {
    // 30 x 30: a 10-pixel white frame round a grey centre.
    Bitmap b(30, 30, 0xFFFFFFFF);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x) b.setPixel(x, y, 0xFF808080);
    auto panel = std::make_shared<Scale9Image>(Texture::fromBitmap(std::move(b)), Rectangle{10, 10, 10, 10});
    panel->setSize(120, 60);
    app->root().addChild(panel);
    auto bar = std::make_shared<Scale3Image>(Texture::fromColor(30, 10, 0xFF00FF00), 10, 10);
    bar->setWidth(50);
    bar->setPosition(130, 0);
    app->root().addChild(bar);
    Bitmap shot = app->screenshot();
    EXPECT_EQ(shot.pixel(5, 5), 0xFFFFFFFFu);
    EXPECT_EQ(shot.pixel(115, 55), 0xFFFFFFFFu);
    EXPECT_EQ(shot.pixel(60, 30), 0xFF808080u);
    EXPECT_EQ(shot.pixel(8, 30), 0xFFFFFFFFu);  // the border stays 10 wide
    EXPECT_EQ(shot.pixel(25, 30), 0xFF808080u);
    EXPECT_EQ(shot.pixel(175, 5), 0xFF00FF00u);
    EXPECT_EQ(bar->width(), 50);
    EXPECT_EQ(bar->height(), 10);
}

TEST_F(Render, TexturesAreCountedAndComeBackAfterTheContextIsLost) {
    auto atlas = std::make_shared<TextureAtlas>(atlasPicture());
    atlas->add("red", {0, 0, 32, 32});
    auto img = std::make_shared<Image>(atlas->texture("red"));
    app->root().addChild(img);
    AssetManager assets;
    assets.addTextureAtlas("ui", atlas);
    atlas.reset();
    assets.removeTextureAtlas("ui");  // the atlas is gone; the shown image keeps its picture
    app->step(1.0 / 30);
    EXPECT_EQ(app->screenshot().pixel(5, 5), 0xFFFF0000u);

    app->simulateContextLoss();
    app->step(1.0 / 30);
    EXPECT_GE(app->lastFrame().textureUploads, 1);
    EXPECT_EQ(app->screenshot().pixel(5, 5), 0xFFFF0000u);

    // A part drawn into a shown texture (as glyphs into a glyph page) shows at the next frame.
    img->texture()->base()->update(Bitmap(4, 4, 0xFF00FF00), 2, 2);
    app->step(1.0 / 30);
    EXPECT_EQ(app->lastFrame().textureUploads, 1);
    Bitmap shot = app->screenshot();
    EXPECT_EQ(shot.pixel(3, 3), 0xFF00FF00u);
    EXPECT_EQ(shot.pixel(8, 8), 0xFFFF0000u);
    app->step(1.0 / 30);
    EXPECT_EQ(app->lastFrame().textureUploads, 0);

    // Told of a new context while its own is intact, the renderer keeps what it has.
    app->contextCreated();
    app->step(1.0 / 30);
    EXPECT_EQ(app->lastFrame().textureUploads, 0);
    // Another application's screen replaced the context: told of it, everything comes back.
    app->simulateContextLoss(false);
    app->contextCreated();
    app->step(1.0 / 30);
    EXPECT_GE(app->lastFrame().textureUploads, 1);
    shot = app->screenshot();
    EXPECT_EQ(shot.pixel(3, 3), 0xFF00FF00u);
    EXPECT_EQ(shot.pixel(8, 8), 0xFFFF0000u);
}

// Large pictures are drawn the cheaper way where that changes no pixel: opaque parts without blending,
// one-to-one parts without filtering. What is not opaque must still let the background through.
TEST_F(Render, LargeOpaquePartsSkipBlendingYetHolesAndFadesStillShowWhatIsBeneath) {
    app->stage().setColor(0x0000FF);
    // Large enough to be sorted out; the right half has a hole near its top-left corner.
    Bitmap b(512, 256, 0xFFFF0000);
    for (int y = 20; y < 24; ++y)
        for (int x = 296; x < 300; ++x) b.setPixel(x, y, 0x00000000);
    auto base = Texture::fromBitmap(std::move(b));
    struct Case {
        const char* what;
        Rectangle region;
        double scale;
        int probeX, probeY;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"opaque, one to one", {0, 0, 256, 256}, 1, 10, 10, 0xFFFF0000},
        {"opaque, scaled", {0, 0, 256, 256}, 1.5, 50, 50, 0xFFFF0000},
        {"holed, one to one", {256, 0, 256, 256}, 1, 41, 21, 0xFF0000FF},
        {"holed, scaled", {256, 0, 256, 256}, 1.5, 62, 32, 0xFF0000FF},
    };
    for (const Case& c : cases) {
        app->root().removeChildren();
        auto img = std::make_shared<Image>(Texture::fromTexture(base, c.region));
        img->setScale(c.scale);
        app->root().addChild(img);
        EXPECT_EQ(app->screenshot().pixel(c.probeX, c.probeY), c.expected) << c.what;
    }
    // Half faded: blended, so half of the background shows.
    app->root().removeChildren();
    auto half = std::make_shared<Image>(Texture::fromTexture(base, {0, 0, 256, 256}));
    half->setAlpha(0.5);
    app->root().addChild(half);
    std::uint32_t mixed = app->screenshot().pixel(10, 10);
    EXPECT_NEAR(channel(mixed, 16), 128, 2);
    EXPECT_NEAR(channel(mixed, 0), 128, 2);

    EXPECT_TRUE(base->base()->opaqueIn(0, 0, 256, 256));
    EXPECT_FALSE(base->base()->opaqueIn(256, 0, 512, 256));
    EXPECT_FALSE(base->base()->opaqueIn(299, 23, 300, 24)) << "the hole's last pixel";
    EXPECT_TRUE(base->base()->opaqueIn(300, 0, 512, 256));
    EXPECT_TRUE(base->base()->opaqueIn(-10, -10, 20, 20)) << "cut to the picture";
    EXPECT_FALSE(base->base()->opaqueIn(10, 10, 10, 20)) << "an empty box";
    base->base()->update(Bitmap(1, 1, 0x80FFFFFF), 5, 5);
    EXPECT_FALSE(base->base()->opaqueIn(0, 0, 256, 256)) << "a change is seen";
}

// A picture that can be read again is kept only on the GPU, and read again when the context is lost.
TEST_F(Render, APictureWithASourceIsHeldOnceAndReadAgainAfterTheContextIsLost) {
    int reads = 0;
    auto texture = Texture::fromBitmap(Bitmap(16, 16, 0xFF00FF00));
    texture->base()->setSource([&]() -> std::optional<Bitmap> {
        ++reads;
        return Bitmap(16, 16, 0xFF00FF00);
    });
    auto img = std::make_shared<Image>(texture);
    app->root().addChild(img);
    EXPECT_EQ(app->screenshot().pixel(8, 8), 0xFF00FF00u);
    EXPECT_FALSE(texture->base()->holdsPixels());
    EXPECT_EQ(texture->base()->width(), 16);
    EXPECT_EQ(reads, 0);

    app->simulateContextLoss();
    EXPECT_EQ(app->screenshot().pixel(8, 8), 0xFF00FF00u);
    EXPECT_EQ(reads, 1);
    EXPECT_FALSE(texture->base()->holdsPixels());

    // A source that no longer gives the picture leaves it transparent, at its size.
    texture->base()->setSource([]() -> std::optional<Bitmap> { return std::nullopt; });
    app->simulateContextLoss();
    EXPECT_EQ(app->screenshot().pixel(8, 8), 0xFF000000u);
    EXPECT_EQ(texture->base()->pixels().width(), 16);
}

// A picture read from a file is premultiplied on the worker that decoded it; it must look as one
// premultiplied at its upload, and anyone asking for its pixels still gets the straight ones.
TEST_F(Render, APicturePremultipliedAheadLooksTheSameAndStillGivesItsStraightPixels) {
    Bitmap straight(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            straight.setPixel(
                x, y,
                (static_cast<std::uint32_t>(x * 17) << 24) | (static_cast<std::uint32_t>(y * 16) << 16) | 0x80C0u);
    int reads = 0;
    auto withSource = [&]() {
        auto t = Texture::fromBitmap(straight);
        t->base()->setSource([&]() -> std::optional<Bitmap> {
            ++reads;
            return straight;
        });
        t->base()->premultiply();
        return t;
    };
    auto ahead = withSource();
    auto askedFirst = withSource();  // asked for its pixels before it is drawn, as the share picture is
    auto atUpload = Texture::fromBitmap(straight);
    ASSERT_TRUE(ahead->base()->premultipliedPixels());
    ASSERT_FALSE(atUpload->base()->premultipliedPixels());
    EXPECT_TRUE(ahead->base()->opaqueIn(15, 0, 16, 16)) << "the last column is opaque";
    EXPECT_FALSE(ahead->base()->opaqueIn(14, 0, 16, 16));

    EXPECT_EQ(askedFirst->base()->pixels().pixel(9, 4), straight.pixel(9, 4));
    EXPECT_EQ(reads, 1);
    EXPECT_FALSE(askedFirst->base()->premultipliedPixels());

    app->stage().setColor(0x336699);
    for (int i = 0; i < 3; ++i) {
        auto img = std::make_shared<Image>(i == 0 ? ahead : i == 1 ? askedFirst : atUpload);
        img->setPosition(20.0 * i, 0);
        app->root().addChild(img);
    }
    Bitmap shot = app->screenshot();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(shot.pixel(x, y), shot.pixel(40 + x, y)) << x << ", " << y;
            ASSERT_EQ(shot.pixel(20 + x, y), shot.pixel(40 + x, y)) << x << ", " << y;
        }
    EXPECT_FALSE(ahead->base()->holdsPixels()) << "let go of once uploaded";
    EXPECT_EQ(reads, 1) << "the premultiplied pixels went up as they were";
    EXPECT_EQ(ahead->base()->pixels().pixel(3, 12), straight.pixel(3, 12));
    EXPECT_EQ(reads, 2);
}

TEST_F(Render, FiltersGreyBlurAndGlow) {
    auto grey = std::make_shared<Quad>(30, 30, 0xFF0000);
    auto cm = std::make_shared<ColorMatrixFilter>();
    cm->adjustSaturation(-1);
    grey->setFilter(cm);
    app->root().addChild(grey);

    auto blurred = std::make_shared<Quad>(20, 20, 0xFFFFFF);
    blurred->setPosition(60, 30);
    blurred->setFilter(std::make_shared<BlurFilter>(2, 2));
    app->root().addChild(blurred);

    auto glowing = std::make_shared<Quad>(20, 20, 0x0000FF);
    glowing->setPosition(140, 30);
    glowing->setFilter(std::make_shared<GlowFilter>(0xFF0000, 1, 2, 2));
    app->root().addChild(glowing);

    Bitmap shot = app->screenshot();
    std::uint32_t g = shot.pixel(15, 15);
    EXPECT_EQ(channel(g, 16), channel(g, 8));         // no colour left
    EXPECT_NEAR(channel(g, 16), 76, 3);               // red's luminance
    EXPECT_GT(channel(shot.pixel(58, 40), 16), 20);   // the blur spreads past the edge
    EXPECT_LT(channel(shot.pixel(61, 40), 16), 250);  // and softens it
    EXPECT_EQ(shot.pixel(150, 40), 0xFF0000FFu);      // the glowing object itself, on top
    EXPECT_GT(channel(shot.pixel(138, 40), 16), 40);  // red glow round it
    EXPECT_EQ(channel(shot.pixel(138, 40), 0), 0);
}

// A frame is drawn again only where it differs from the last, and what it shows must be what a whole
// redraw shows: each change below, on a scene of overlapping pictures, a filtered layer and a clipped
// panel, is drawn both ways and compared pixel for pixel.
TEST_F(Render, AFrameRedrawsOnlyWhatChangedAndShowsWhatAWholeRedrawShows) {
    struct Scene {
        std::shared_ptr<Image> back, picture;
        std::shared_ptr<Quad> small, cover;
        std::shared_ptr<Sprite> panel;
        std::shared_ptr<GlowFilter> glow;
    };
    struct Case {
        const char* what;
        std::function<void(Scene&, App&)> change;
        bool most = false;  // most of the frame changes: it is redrawn whole
    };
    const Case cases[] = {
        {"a small quad moves", [](Scene& s, App&) { s.small->setX(s.small->x() + 7); }},
        {"a quad changes colour", [](Scene& s, App&) { s.small->setColor(0x00FF00); }},
        {"a quad on top goes", [](Scene& s, App&) { s.cover->removeFromParent(); }},
        {"a picture comes between two others",
         [](Scene& s, App& app) {
             auto between = std::make_shared<Quad>(30, 30, 0xFFFF00);
             between->setPosition(100, 45);
             app.root().addChildAt(between, 2);
             (void)s;
         }},
        {"a shown picture's pixels change",
         [](Scene& s, App&) { s.picture->texture()->base()->update(Bitmap(6, 6, 0xFF00FFFF), 3, 3); }},
        {"a layer's glow changes colour", [](Scene& s, App&) { s.glow->setColor(0x00FF00); }},
        {"two changes far apart, redrawn together through a mask",
         [](Scene& s, App&) {
             s.small->setColor(0x00FF00);
             s.glow->setColor(0x00FF00);
         }},
        {"a clip narrows",
         [](Scene& s, App&) {
             s.panel->setClipRect(Rectangle{0, 0, 10, 30});
         }},
        {"a picture fades out", [](Scene& s, App&) { s.picture->setAlpha(0); }},
        {"the stage's colour changes", [](Scene&, App& app) { app.stage().setColor(0x336699); }, true},
        {"the backdrop moves", [](Scene& s, App&) { s.back->setX(5); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app->root().removeChildren();
        // The strip on the right shows the stage's colour.
        Bitmap gradient(180, 100);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 180; ++x) gradient.setPixel(x, y, 0xFF000000u | (x * 255 / 180) << 16 | (y * 2) << 8);
        Scene s;
        s.back = std::make_shared<Image>(Texture::fromBitmap(std::move(gradient)));
        app->root().addChild(s.back);
        s.picture = std::make_shared<Image>(Texture::fromColor(24, 24, 0xC0FF00FF));
        s.picture->setPosition(20, 20);
        app->root().addChild(s.picture);
        s.small = std::make_shared<Quad>(12, 12, 0xFFFFFF);
        s.small->setPosition(30, 60);
        app->root().addChild(s.small);
        auto glowing = std::make_shared<Quad>(20, 20, 0x0000FF);
        glowing->setPosition(140, 30);
        s.glow = std::make_shared<GlowFilter>(0xFF0000, 1, 2, 2);
        glowing->setFilter(s.glow);
        app->root().addChild(glowing);
        s.panel = std::make_shared<Sprite>();
        s.panel->setPosition(60, 10);
        s.panel->setClipRect(Rectangle{0, 0, 30, 30});
        s.panel->addChild(std::make_shared<Quad>(60, 60, 0xFF8800));
        app->root().addChild(s.panel);
        s.cover = std::make_shared<Quad>(16, 16, 0x000000);
        s.cover->setPosition(26, 26);
        s.cover->setAlpha(0.7);
        app->root().addChild(s.cover);

        app->stage().setColor(0x000000);
        app->renderer().redrawAll();
        Bitmap before = app->screenshot();
        app->step(1.0 / 30);
        EXPECT_EQ(app->lastFrame().redrawnPixels, 0) << "nothing changed";

        c.change(s, *app);
        Bitmap partly = app->screenshot();
        long redrawn = app->lastFrame().redrawnPixels;
        EXPECT_EQ(redrawn == 200 * 100, c.most) << "redrawn whole";
        app->renderer().redrawAll();
        Bitmap whole = app->screenshot();
        EXPECT_GT(redrawn, 0);
        EXPECT_FALSE(std::equal(before.bytes().begin(), before.bytes().end(), whole.bytes().begin()))
            << "the change shows";
        int wrong = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) wrong += partly.pixel(x, y) != whole.pixel(x, y);
        EXPECT_EQ(wrong, 0);
    }

    // A small change costs its own pixels, not the screen's.
    app->stage().setColor(0x000000);
    app->step(1.0 / 30);
    app->root().removeChildren();
    auto dot = std::make_shared<Quad>(10, 10, 0xFFFFFF);
    app->root().addChild(dot);
    app->step(1.0 / 30);
    dot->setPosition(100, 50);
    app->step(1.0 / 30);
    EXPECT_LE(app->lastFrame().redrawnPixels, 2 * 12 * 12);
}

// A veil over the whole stage (a pop-up's dim layer) stays over what changes beneath it: pictures that fade
// in and out under it, appearing and leaving the frame, are redrawn veiled.
TEST_F(Render, WhatChangesBeneathAVeilIsRedrawnVeiled) {
    app->root().removeChildren();
    auto back = std::make_shared<Image>(Texture::fromColor(200, 100, 0xFF3366CC));
    back->setBlendMode(BlendMode::None);
    app->root().addChild(back);
    std::vector<std::shared_ptr<Image>> sparks;
    for (int i = 0; i < 6; ++i) {
        auto s = std::make_shared<Image>(Texture::fromColor(8, 8, 0xFFFFFFFF));
        s->setPosition(10 + i * 30, 20 + (i % 2) * 40);
        s->setAlpha(0);
        app->root().addChild(s);
        sparks.push_back(s);
    }
    auto veil = std::make_shared<Quad>(200, 100, 0x000000);
    veil->setAlpha(0.5);
    app->root().addChild(veil);
    app->renderer().redrawAll();
    app->step(1.0 / 30);
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        for (int i = 0; i < 6; ++i) {
            double a = ((frame + i * 3) % 10) / 10.0;
            sparks[static_cast<std::size_t>(i)]->setAlpha(a < 0.3 ? 0 : a);
        }
        Bitmap partly = app->screenshot();
        app->renderer().redrawAll();
        Bitmap whole = app->screenshot();
        int wrong = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) wrong += partly.pixel(x, y) != whole.pixel(x, y);
        ASSERT_EQ(wrong, 0);
    }
}

// What stands still beneath a large moving picture is kept drawn apart and copied, not drawn again; each
// frame shows what a whole redraw from nothing shows, also when the change is small or lies beneath.
TEST_F(Render, WhatStandsStillBeneathAMovingPictureIsKeptAndShowsAsDrawnWhole) {
    struct Scene {
        std::shared_ptr<Quad> panel, big, left, right;
    };
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        int kept;  // quads shown from the kept picture in the frame of the change
    };
    const Case cases[] = {
        {"the large picture moves on", [](Scene& s) { s.big->setX(s.big->x() + 3); }, 2},
        {"a small picture on top moves", [](Scene& s) { s.left->setY(s.left->y() + 2); }, 2},
        {"two small pictures far apart change, through a mask",
         [](Scene& s) {
             s.left->setColor(0x00FF00);
             s.right->setColor(0x00FF00);
         },
         2},
        {"what lies beneath changes", [](Scene& s) { s.panel->setColor(0x00FFFF); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app->root().removeChildren();
        app->root().addChild(std::make_shared<Image>(gradientPicture()));
        Scene s;
        s.panel = std::make_shared<Quad>(80, 60, 0xFF8800);
        s.panel->setPosition(20, 20);
        s.panel->setAlpha(0.5);
        app->root().addChild(s.panel);
        s.big = std::make_shared<Quad>(150, 80, 0x2040FF);
        s.big->setPosition(10, 10);
        s.big->setAlpha(0.6);
        app->root().addChild(s.big);
        s.left = std::make_shared<Quad>(8, 8, 0xFFFFFF);
        s.left->setPosition(4, 4);
        s.left->setAlpha(0.5);
        app->root().addChild(s.left);
        s.right = std::make_shared<Quad>(8, 8, 0xFFFFFF);
        s.right->setPosition(186, 86);
        s.right->setAlpha(0.5);
        app->root().addChild(s.right);
        app->stage().setColor(0x000000);
        app->renderer().redrawAll();
        // The large picture moves for a few frames: the still beginning is kept on the second.
        for (int frame = 0; frame < 4; ++frame) {
            s.big->setX(s.big->x() + 3);
            app->step(1.0 / 30);
        }
        EXPECT_EQ(app->lastFrame().keptQuads, 2) << "the backdrop and the panel";

        c.change(s);
        Bitmap partly = app->screenshot();
        EXPECT_EQ(app->lastFrame().keptQuads, c.kept);
        app->renderer().redrawAll();
        Bitmap whole = app->screenshot();
        EXPECT_EQ(app->lastFrame().keptQuads, 0) << "drawn from nothing";
        int wrong = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) wrong += partly.pixel(x, y) != whole.pixel(x, y);
        EXPECT_EQ(wrong, 0);
    }
}

// The still pictures above a large moving one (panels and a veil over light sweeping a backdrop) are
// kept drawn on a clear picture and laid over what is redrawn, mended where a small one of them changes,
// given up when a large one does. Each frame shows what a whole redraw from nothing shows, but for the
// rounding of a covering drawn in two steps, at most a step or two of a channel.
TEST_F(Render, StillPicturesAboveAMovingOneAreLaidOverItAsDrawnWhole) {
    struct Scene {
        std::shared_ptr<Quad> spark, beam, ticker, veil;
        std::vector<std::shared_ptr<Quad>> panels;
    };
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        int laid;           // quads laid from the kept picture in the frame of the change
        bool most = false;  // the whole frame changes
    };
    const Case cases[] = {
        {"the light moves on", [](Scene&) {}, 10},
        {"a small picture on top moves", [](Scene& s) { s.ticker->setX(s.ticker->x() + 5); }, 10},
        {"a small picture among the kept ones changes colour", [](Scene& s) { s.panels[2]->setColor(0x00FF00); }, 10},
        {"a small picture beneath comes", [](Scene& s) { s.spark->setAlpha(1); }, 10},
        {"one of the kept pictures goes", [](Scene& s) { s.panels[5]->removeFromParent(); }, 9},
        {"the veil darkens: the kept picture is given up", [](Scene& s) { s.veil->setAlpha(0.5); }, 0, true},
        {"a picture that adds its light comes among them", [](Scene& s) { s.panels[1]->setBlendMode(BlendMode::Add); },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app->root().removeChildren();
        app->root().addChild(std::make_shared<Image>(gradientPicture()));
        Scene s;
        s.spark = std::make_shared<Quad>(6, 6, 0xFFFFFF);
        s.spark->setPosition(150, 8);
        s.spark->setAlpha(0);
        app->root().addChild(s.spark);
        s.beam = std::make_shared<Quad>(40, 100, 0xBFE4FF);
        s.beam->setAlpha(0.3);
        app->root().addChild(s.beam);
        auto panel = [&](double x, double y, std::uint32_t colour) {
            auto p = std::make_shared<Quad>(40, 24, colour);
            p->setPosition(x, y);
            p->setAlpha(0.6);
            app->root().addChild(p);
            s.panels.push_back(p);
        };
        for (int i = 0; i < 4; ++i) panel(10 + i * 45, 10 + (i % 2) * 30, 0xFF8800u + static_cast<unsigned>(i) * 0x30);
        s.veil = std::make_shared<Quad>(200, 100, 0x000000);
        s.veil->setAlpha(0.3);
        app->root().addChild(s.veil);
        for (int i = 0; i < 4; ++i)
            panel(20 + i * 45, 50 + (i % 2) * 20, 0x2040FFu + static_cast<unsigned>(i) * 0x3000);
        s.ticker = std::make_shared<Quad>(6, 6, 0xFFFF00);
        s.ticker->setPosition(100, 90);
        s.ticker->setAlpha(0.8);
        app->root().addChild(s.ticker);
        app->stage().setColor(0x000000);
        app->renderer().redrawAll();
        // The light sweeps for a few frames: what lies above it is kept once it has stood for two.
        for (int frame = 0; frame < 6; ++frame) {
            s.beam->setX(s.beam->x() + 3);
            app->step(1.0 / 30);
        }
        EXPECT_EQ(app->lastFrame().laidQuads, 10) << "the panels, the veil and the small picture on top";

        s.beam->setX(s.beam->x() + 3);
        c.change(s);
        Bitmap partly = app->screenshot();
        EXPECT_EQ(app->lastFrame().laidQuads, c.laid);
        EXPECT_EQ(app->lastFrame().redrawnPixels == 200 * 100, c.most) << "redrawn whole";
        app->renderer().redrawAll();
        Bitmap whole = app->screenshot();
        EXPECT_EQ(app->lastFrame().laidQuads, 0) << "drawn from nothing";
        int off = 0, wrong = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                for (int shift : {0, 8, 16}) {
                    int d = std::abs(channel(partly.pixel(x, y), shift) - channel(whole.pixel(x, y), shift));
                    off += d > 0;
                    wrong += d > 2;
                }
        EXPECT_EQ(wrong, 0) << off << " channels a step or two off";
    }
}

TEST_F(Render, ScreenshotsWriteToPngAndJpeg) {
    app->root().addChild(std::make_shared<Quad>(100, 100, 0x00FF00));
    Bitmap shot = app->screenshot();
    auto dir = std::filesystem::temp_directory_path() / ("dugout-shot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(shot.writePng((dir / "a.png").string()));
    ASSERT_TRUE(shot.writeJpeg((dir / "a.jpg").string()));
    for (const char* name : {"a.png", "a.jpg"}) {
        auto bytes = AssetManager::readFile(dir / name);
        ASSERT_TRUE(bytes);
        auto back = Bitmap::decode(*bytes);
        ASSERT_TRUE(back) << name;
        EXPECT_EQ(back->width(), 200);
        EXPECT_GT(channel(back->pixel(50, 50), 8), 240) << name;
        EXPECT_LT(channel(back->pixel(150, 50), 8), 16) << name;
    }
    std::filesystem::remove_all(dir);
}

// Widgets build their children in their constructors, before anything owns them.
struct Panel : Sprite {
    std::shared_ptr<Quad> inner = std::make_shared<Quad>(10, 10, 0x00FF00);
    int added = 0;
    Panel() {
        inner->addEventListener(Event::kAdded, EventListener::unowned([this] { ++added; }));
        addChild(inner);
    }
};

TEST(DisplayTree, AContainerTakesChildrenInItsConstructor) {
    auto panel = std::make_shared<Panel>();
    EXPECT_EQ(panel->added, 1);
    EXPECT_EQ(panel->inner->parent(), panel);
    auto outer = std::make_shared<Sprite>();
    outer->addChild(panel);
    EXPECT_EQ(panel->inner->base(), outer.get());
    std::weak_ptr<Quad> inner = panel->inner;
    panel->inner.reset();
    outer.reset();
    panel.reset();
    EXPECT_TRUE(inner.expired());
}

}  // namespace
}  // namespace dugout
