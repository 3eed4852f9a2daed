/*
 * Stacks three pictures into a hidden plate and slides them in from the left as they brighten. The
 * constructor lays out the pieces and records where each one rests; play() then starts a tween for
 * each, and every tween reports to onPieceArrived(), which counts the arrivals and calls the end
 * callback at the third.
 */
#include "game/modules/view/login/NameAnimation.h"

#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {
namespace {

constexpr double kSlide = 182;
// Sideways shifts of the second name line and the name from the icon's left edge, by starter type.
constexpr double kOffsets[3][2] = {{-6, 8}, {18, 20}, {-3, 19}};

struct Slide {
    double alpha, delay, seconds;
};
// The second and third pieces wait 0.1 s, so the first two land together at 0.3 s and the third at
// 0.4 s.
constexpr Slide kSlides[3] = {{0.5, 0, 0.3}, {0.5, 0.1, 0.2}, {0, 0.1, 0.3}};

}  // namespace

NameAnimation::NameAnimation(const std::string& typeName, int type, std::function<void()> onEnd)
    : onEnd_(std::move(onEnd)) {
    setName("plate_" + typeName);
    // A type outside 0 to 2 takes the first row of offsets.
    const auto& off = kOffsets[type < 0 || type > 2 ? 0 : type];
    pieces_[0] = UiFactory::creatImage(this, 0, 0, UiFactory::texture("pos_" + typeName));
    pieces_[1] =
        UiFactory::creatImage(this, off[0], pieces_[0]->height() - 25, UiFactory::texture("name2_" + typeName));
    pieces_[2] = UiFactory::creatImage(this, off[1], pieces_[1]->y() + pieces_[1]->height() - 40,
                                       UiFactory::texture("name_" + typeName));
    // Kept because play() moves the pieces: one resting at -6 starts from -188 and slides back to
    // -6.
    for (std::size_t i = 0; i < pieces_.size(); ++i) homeX_[i] = pieces_[i]->x();
    setVisible(false);
}

void NameAnimation::play() {
    if (played_) return;
    played_ = true;
    setVisible(true);
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        auto& piece = pieces_[i];
        piece->setX(homeX_[i] - kSlide);
        piece->setAlpha(kSlides[i].alpha);
        Juggler::main()
            .tween(piece, kSlides[i].seconds)
            ->moveTo(homeX_[i], piece->y())
            .fadeTo(1)
            .setDelay(kSlides[i].delay)
            .onComplete(Callback<>(this, &NameAnimation::onPieceArrived));
    }
}

void NameAnimation::onPieceArrived() {
    if (++arrived_ == static_cast<int>(pieces_.size()) && onEnd_) onEnd_();
}

}  // namespace dugout
