/*
 * Paints small trees into a Painter and inspects what it recorded: the number of draw calls, and
 * the final vertex values. Each case builds a new tree and callsOf gives it a new Painter, so no
 * batch state carries over between counts. The expected counts pin down what may share a call
 * (texture, blend mode and clip) and what is skipped before it reaches a batch.
 */
#include <gtest/gtest.h>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Filter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace dugout {
namespace {

// Draw calls of a tree, counted without a GPU.
int callsOf(DisplayObject& tree) {
    // begin comes before paint and gives the size of the target, here 200 x 200, which is larger
    // than any object the cases draw.
    Painter p;
    p.begin(200, 200);
    tree.paint(p);
    return p.drawCalls();
}

TEST(Painter, QuadsBatchUntilTexturesRunOutOrBlendOrClipChanges) {
    auto sheet = Texture::fromColor(64, 64, 0xFFFFFFFF);
    // a and b are regions of one sheet, so drawing them in turn does not use up a second texture.
    auto a = Texture::fromTexture(sheet, {0, 0, 32, 32}), b = Texture::fromTexture(sheet, {32, 0, 32, 32});
    auto other = Texture::fromColor(8, 8, 0xFFFFFFFF);
    auto image = [](const std::shared_ptr<Texture>& t) { return std::make_shared<Image>(t); };

    struct Case {
        const char* what;
        std::function<void(Sprite&)> build;
        int calls;
    };
    const std::vector<Case> cases = {
        {"frames of one sheet",
         [&](Sprite& s) {
             for (int i = 0; i < 50; ++i) s.addChild(image(i % 2 ? a : b));
         },
         1},
        {"up to four textures share a call",
         [&](Sprite& s) {
             s.addChild(image(a));
             s.addChild(image(other));
             // A plain quad between images must not break the run. At most three textures are in
             // play here: the sheet, other, and whatever the quad draws with.
             s.addChild(std::make_shared<Quad>(4, 4));
             s.addChild(image(b));
         },
         1},
        {"a fifth texture starts another",
         [&](Sprite& s) {
             // Each fromColor call makes a texture of its own. Four fit in the first call and the
             // fifth opens the second.
             for (int i = 0; i < 5; ++i) s.addChild(image(Texture::fromColor(2, 2, 0xFFFFFFFF)));
         },
         2},
        {"plain quads batch together",
         [&](Sprite& s) {
             for (int i = 0; i < 5; ++i) s.addChild(std::make_shared<Quad>(4, 4));
         },
         1},
        {"an added blend breaks the run",
         [&](Sprite& s) {
             s.addChild(image(a));
             auto glow = image(a);
             glow->setBlendMode(BlendMode::Add);
             s.addChild(glow);
             // This image matches the first one in texture and blend, but it cannot join that
             // call: the glow lies between them and paint order has to hold. That makes three
             // calls.
             s.addChild(image(a));
         },
         3},
        {"a clip breaks the run",
         [&](Sprite& s) {
             s.addChild(image(a));
             auto clipped = std::make_shared<Sprite>();
             // Both images use the same texture and blend, so the clip alone accounts for the
             // second call.
             clipped->setClipRect(Rectangle{0, 0, 10, 10});
             clipped->addChild(image(a));
             s.addChild(clipped);
         },
         2},
        {"hidden and transparent objects cost nothing",
         [&](Sprite& s) {
             auto hidden = image(other);
             hidden->setVisible(false);
             auto clear = image(other);
             clear->setAlpha(0);
             s.addChild(image(a));
             s.addChild(hidden);
             s.addChild(clear);
             s.addChild(image(b));
         },
         1},
        {"a quad without alpha at any corner costs nothing",
         [&](Sprite& s) {
             auto touchArea = std::make_shared<Quad>(40, 40);
             for (int i = 0; i < 4; ++i) touchArea->setVertexAlpha(i, 0);
             s.addChild(image(a));
             s.addChild(touchArea);
             auto faded = std::make_shared<Quad>(40, 40);
             faded->setVertexAlpha(0, 0);  // one corner of colour still shows
             s.addChild(faded);
         },
         1},
        {"unless it replaces what lies beneath",
         [&](Sprite& s) {
             auto eraser = std::make_shared<Quad>(40, 40);
             for (int i = 0; i < 4; ++i) eraser->setVertexAlpha(i, 0);
             // Without blending, even clear pixels overwrite what is below, so skipping this quad
             // would change the picture. It costs a second call because its blend mode differs
             // from the image's.
             eraser->setBlendMode(BlendMode::None);
             s.addChild(image(a));
             s.addChild(eraser);
         },
         2},
        {"a filtered object is drawn apart and composed back",
         [&](Sprite& s) {
             auto f = image(a);
             f->setFilter(std::make_shared<BlurFilter>());
             s.addChild(f);
         },
         2},
    };
    for (const Case& c : cases) {
        auto tree = std::make_shared<Sprite>();
        c.build(*tree);
        EXPECT_EQ(callsOf(*tree), c.calls) << c.what;
    }
}

TEST(Painter, VerticesCarryTransformTintAndPremultipliedAlpha) {
    auto parent = std::make_shared<Sprite>();
    parent->setPosition(10, 20);
    parent->setScale(2);
    parent->setAlpha(0.5);
    auto q = std::make_shared<Quad>(5, 5, 0xFF8000);
    q->setPosition(1, 1);
    parent->addChild(q);
    Painter p;
    p.begin(100, 100);
    parent->paint(p);
    ASSERT_EQ(p.vertices().size(), 4u);
    // Index 3 is the bottom right corner. Its local (5, 5) becomes (6, 6) in the parent through
    // the quad's position, then 10 + 2 * 6 = 22 and 20 + 2 * 6 = 32.
    const Vertex& br = p.vertices()[3];
    EXPECT_FLOAT_EQ(br.x, 10 + 2 * 6);
    EXPECT_FLOAT_EQ(br.y, 20 + 2 * 6);
    // The parent's alpha reaches the child: 255 * 0.5 = 127.5 rounds to 128. Colours are scaled by
    // the same half, so green 0x80 = 128 becomes 64.
    EXPECT_EQ(br.a, 128);
    EXPECT_EQ(br.r, 128);  // 255 at half alpha
    EXPECT_EQ(br.g, 64);
    EXPECT_EQ(br.b, 0);
}

}  // namespace
}  // namespace dugout
