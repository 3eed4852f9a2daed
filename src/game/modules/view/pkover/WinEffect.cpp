/*
 * Plays a flash across the whole stage and then takes itself away. play() lays the cover and the
 * title and sets a timer; leave() slides the container out to the left, and the end of that slide
 * disposes it. The end action runs from the disposal, so the caller's next step waits for it. A
 * loss or draw takes 0.8 + 0.3 = 1.1 s, a win 0.2 + 2.0 + 0.2 = 2.4 s.
 */
#include "game/modules/view/pkover/WinEffect.h"

#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKLinks.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Quad.h"

namespace dugout {

namespace {
// Where the eight copies of a burst fly, and how long each takes.
constexpr double kBurst[8][3] = {{102, -65, 0.6}, {6, -100, 0.6},  {123, 0, 0.3},   {90, 79, 0.47},
                                 {22, 120, 0.52}, {-44, 79, 0.25}, {-96, 27, 0.55}, {-85, -53, 0.4}};
constexpr double kBurstPoints[5][2] = {{300, 250}, {820, 240}, {420, 390}, {700, 400}, {568, 200}};
}  // namespace

// A win outranks a draw: with both flags set, drawn_ ends up false.
WinEffect::WinEffect(std::function<void()> over, bool win, bool drawn)
    : over_(std::move(over)), win_(win), drawn_(drawn && !win) {}

void WinEffect::play() {
    auto layer = std::make_shared<Quad>(1136, 640, 0x000000);
    layer->setAlpha(0.01);  // invisible, but it takes every touch
    addChild(layer);
    auto band = std::make_shared<Quad>(1136, 200, 0x000000);
    band->setAlpha(0.6);
    band->setY(220);
    addChild(band);
    auto& j = Juggler::main();
    auto self = sharedFrom(this);
    auto title = pkdraw::image(this, win_ ? "pkImg21" : drawn_ ? "pkImgDraw" : "pkImg22", 1136, 255);
    title->setAlpha(0);
    double titleX = (1136 - title->width()) / 2;
    if (!win_) {
        j.tween(title, 0.3)->moveTo(titleX, 255).fadeTo(1);
        j.delayCall(Callback<>(this, &WinEffect::leave), 0.8);
        return;
    }
    j.tween(title, 0.2)->moveTo(titleX, 255).fadeTo(1).onComplete(Callback<>::bind(self, [this] {
        auto badge = pkdraw::image(this, "pkImg20", 568, 150);
        badge->setPivot(badge->quadWidth() / 2, badge->quadHeight() / 2);
        badge->setScale(3);
        badge->setAlpha(0.5);
        // Index 2 is the title's place, after the cover (0) and the band (1), so the badge goes in
        // beneath the title.
        setChildIndex(badge.get(), 2);
        Juggler::main().tween(badge, 0.2, Transition::EaseOutBack)->scaleTo(1).fadeTo(1);
        for (int i = 0; i < 5; ++i) {
            double x = kBurstPoints[i][0], y = kBurstPoints[i][1];
            Juggler::main().delayCall(Callback<>::bind(this, [this, x, y] { burst(x, y); }), 0.1 * i);
        }
        // Counted from the title's landing. The last burst starts at 0.4 s and its slowest stars
        // take 0.6 s, so they are gone a second before this.
        Juggler::main().delayCall(Callback<>(this, &WinEffect::leave), 2.0);
    }));
}

void WinEffect::burst(double x, double y) {
    // Without its picture the flash does not wait for the bursts.
    if (!pkdraw::texture("pkImg23")) return;
    auto& links = PKLinks::get();
    for (const auto& b : kBurst) {
        auto star = pkdraw::image(this, "pkImg23", x, y);
        // 0.2 is the floor: a draw of 0.05 still ends at scale 0.2.
        double scale = std::max(0.2, links.random());
        std::weak_ptr<Image> weak = star;
        Juggler::main()
            .tween(star, b[2])
            ->moveTo(x + b[0], y + b[1])
            .fadeTo(0)
            .scaleTo(scale)
            .onComplete(Callback<>::bind(star, [weak] {
                if (auto s = weak.lock()) s->removeFromParent(true);
            }));
    }
}

void WinEffect::leave() {
    auto self = sharedFrom(this);
    for (const auto& c : children()) Juggler::main().removeTweens(c.get());
    std::weak_ptr<WinEffect> weak = self;
    Juggler::main()
        .tween(self, win_ ? 0.2 : 0.3)
        ->moveTo(-1136, y())
        .fadeTo(0)
        .onComplete(Callback<>::bind(self, [weak] {
            if (auto e = weak.lock()) e->dispose();
        }));
}

void WinEffect::onDispose() {
    for (const auto& c : children()) Juggler::main().removeTweens(c.get());
    removeFromParent();
    // The end action leaves the member before it is called, so it runs once at most, and last,
    // when the flash is already off its parent. Disposal by another path runs it too.
    auto over = std::move(over_);
    over_ = nullptr;
    Sprite::onDispose();
    if (over) over();
}

}  // namespace dugout
