/*
 * Builds small trees of sprites and quads by hand and checks their geometry, child order,
 * ownership and stage events. Bounds are asked for relative to a chosen ancestor, so the same quad
 * yields different rectangles as more parents' transforms are applied. No app runs here, so
 * anything that waits for the end of a frame has to be flushed by the test itself.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace dugout {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHalfRoot2 = std::numbers::sqrt2 / 2;

void expectRect(const Rectangle& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

TEST(DisplayTree, TransformsGiveTheExpectedBounds) {
    // The pivot is the local point that lands on x, y. Scaled about the pivot: left is 100 - 20 *
    // 2 = 60 and top is 100 - 10 * 0.5 = 95. A quarter turn sends (x, y) to (-y, x), so the corner
    // (40, 20) lands on (-20, 40) and the box starts at x = -20.
    struct Case {
        const char* what;
        double x, y, pivotX, pivotY, scaleX, scaleY, rotation, skewX;
        Rectangle expected;
    };
    // A 40 x 20 quad.
    const Case cases[] = {
        {"moved", 10, 5, 0, 0, 1, 1, 0, 0, {10, 5, 40, 20}},
        {"pivot at the centre", 100, 100, 20, 10, 1, 1, 0, 0, {80, 90, 40, 20}},
        {"scaled about the pivot", 100, 100, 20, 10, 2, 0.5, 0, 0, {60, 95, 80, 10}},
        {"mirrored", 100, 0, 0, 0, -1, 1, 0, 0, {60, 0, 40, 20}},
        {"turned a quarter", 0, 0, 0, 0, 1, 1, kPi / 2, 0, {-20, 0, 20, 40}},
        {"turned half about the centre", 50, 50, 20, 10, 1, 1, kPi, 0, {30, 40, 40, 20}},
        // A skew turns one axis only: here the y axis leans by 45 degrees.
        {"skewed", 0, 0, 0, 0, 1, 1, 0, kPi / 4, {-20 * kHalfRoot2, 0, 40 + 20 * kHalfRoot2, 20 * kHalfRoot2}},
    };
    auto parent = std::make_shared<Sprite>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto q = std::make_shared<Quad>(40, 20);
        parent->addChild(q);
        q->setPosition(c.x, c.y);
        q->setPivot(c.pivotX, c.pivotY);
        q->setScaleX(c.scaleX);
        q->setScaleY(c.scaleY);
        q->setRotation(c.rotation);
        q->setSkewX(c.skewX);
        expectRect(q->bounds(parent.get()), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
        // Into the quad's space and back.
        Point g = q->localToGlobal({7, 3});
        // Going back needs the inverse of the whole transform, which exists because no case scales
        // an axis to zero.
        Point back = q->globalToLocal(g);
        EXPECT_NEAR(back.x, 7, 1e-9);
        EXPECT_NEAR(back.y, 3, 1e-9);
        q->removeFromParent();
    }
}

TEST(DisplayTree, NestedTransformsAndSizeSetters) {
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto q = std::make_shared<Quad>(10, 10);
    outer->addChild(inner);
    inner->addChild(q);
    outer->setPosition(100, 0);
    outer->setScale(2);
    inner->setPosition(5, 5);
    // With nullptr the transforms of all ancestors apply: x = 100 + 2 * 5 = 110, y = 0 + 2 * 5 =
    // 10, and the side doubles to 20.
    expectRect(q->bounds(nullptr), 110, 10, 20, 20);
    expectRect(q->bounds(inner.get()), 0, 0, 10, 10);
    expectRect(inner->bounds(outer.get()), 5, 5, 10, 10);

    // Width sets the scale and keeps a mirror a mirror.
    q->setScaleX(-1);
    // The quad is 10 wide, so 30 needs a scale of magnitude 3, and the sign already set is kept.
    q->setWidth(30);
    EXPECT_DOUBLE_EQ(q->scaleX(), -3);
    EXPECT_DOUBLE_EQ(q->width(), 30);
    // An object of no size ignores a size.
    auto empty = std::make_shared<Sprite>();
    // No scale can stretch a width of zero to 50, so the scale has to stay as it was.
    empty->setWidth(50);
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
}

TEST(DisplayTree, ChildOrderAndMovesBetweenParents) {
    auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>();
    auto q1 = std::make_shared<Quad>(1, 1), q2 = std::make_shared<Quad>(1, 1), q3 = std::make_shared<Quad>(1, 1);
    a->addChild(q1);
    a->addChild(q2);
    a->addChildAt(q3, 0);
    EXPECT_EQ(a->childAt(0), q3);
    // A negative index counts from the end. The order is now q3, q1, q2.
    EXPECT_EQ(a->childAt(-1), q2);
    a->setChildIndex(q3.get(), 99);  // clamped to the top
    EXPECT_EQ(a->childIndex(q3.get()), 2);
    // Before the swap the order is q1, q2, q3; after it, q3, q2, q1.
    a->swapChildren(q1.get(), q3.get());
    EXPECT_EQ(a->childAt(0), q3);

    b->addChild(q1);  // moves: a child has one parent
    EXPECT_EQ(a->numChildren(), 2);
    EXPECT_EQ(q1->rawParent(), b.get());

    // A container cannot go inside itself or its own children.
    b->addChild(a);
    // b already holds a, so this would close a loop; the call is ignored and b stays without a
    // parent.
    a->addChild(b);
    EXPECT_EQ(b->rawParent(), nullptr);
    // contains looks below the direct children: q2 sits in a, which sits in b.
    EXPECT_TRUE(b->contains(q2.get()));

    q2->setName("two");
    EXPECT_EQ(a->childByName("two"), q2);
    a->removeChildren();
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(q2->rawParent(), nullptr);
}

// Screens build their children in their constructors, before anything owns them.
struct Panel : Sprite {
    int added = 0;
    Panel() {
        auto title = std::make_shared<Quad>(100, 20);
        addChild(title);
        addChild(std::make_shared<Quad>(100, 80));
        // Taking the title out and adding it again moves it to the top, which leaves two children
        // with the title at index 1.
        title->removeFromParent();
        addChild(title);
        dispatchEventWith("built", true);
    }
};

TEST(DisplayTree, ChildrenCanBeAddedInAConstructor) {
    auto panel = std::make_shared<Panel>();
    EXPECT_EQ(panel->numChildren(), 2);
    // The parent link was made before any shared_ptr to the panel existed, yet it must resolve to
    // the owner that make_shared returned.
    EXPECT_EQ(panel->childAt(1)->parent(), panel);
    EXPECT_EQ(panel->height(), 80);
    std::weak_ptr<DisplayObject> child = panel->childAt(0);
    panel.reset();
    // Releases may be put off until a frame ends, so they are flushed here before checking that
    // the child died with its panel.
    releaseDeferred();
    EXPECT_TRUE(child.expired());
}

TEST(DisplayTree, AddedAndRemovedEventsReachTheWholeSubtree) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto box = std::make_shared<Sprite>();
    auto leaf = std::make_shared<Quad>(1, 1);
    box->addChild(leaf);
    int onStage = 0, offStage = 0;
    auto counter = std::make_shared<Sprite>();
    // The listeners sit on the leaf, while only the box is attached and detached below.
    leaf->addEventListener(Event::kAddedToStage, EventListener::bind(counter, [&] { ++onStage; }));
    leaf->addEventListener(Event::kRemovedFromStage, EventListener::bind(counter, [&] { ++offStage; }));
    stage->addChild(box);
    box->removeFromParent();
    EXPECT_EQ(onStage, 1);
    EXPECT_EQ(offStage, 1);
}

}  // namespace
}  // namespace dugout
