/*
 * Lays a hidden veil over a borrowed card face and turns raw touches into one of two callbacks.
 * Each touch is followed from Began to Ended. The first move past the slop settles it, and a
 * settled touch can no longer end as a tap.
 */
#include "game/modules/view/lineup/LineupCard.h"

#include <cmath>

#include "game/core/Core.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

namespace dugout {

std::shared_ptr<LineupCard> LineupCard::create(double scale) {
    auto c = std::make_shared<LineupCard>();
    c->face_ = NewPlayerCardPanel::borrow();
    c->face_->setScale(scale);
    c->addChild(c->face_);
    c->veil_ = std::make_shared<Quad>(NewPlayerCardPanel::CARD_W * scale, NewPlayerCardPanel::CARD_H * scale, 0x000000);
    c->veil_->setAlpha(0.7);
    c->veil_->setVisible(false);
    c->veil_->setTouchable(false);
    c->addChild(c->veil_);
    c->addEventListener(Event::kTouch, EventListener(c, &LineupCard::onTouch));
    return c;
}

double LineupCard::cardWidth() const {
    return NewPlayerCardPanel::CARD_W * face_->scaleX();
}

double LineupCard::cardHeight() const {
    return NewPlayerCardPanel::CARD_H * face_->scaleY();
}

void LineupCard::update(const CardPtr& card) {
    card_ = card;
    face_->setTeamPlayer(card);
}

void LineupCard::setVeil(std::uint32_t color, bool shown) {
    veil_->setColor(color);
    veil_->setVisible(shown);
}

bool LineupCard::veiled() const {
    return veil_->visible();
}

void LineupCard::onTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    const Touch* t = te ? te->getTouch(*this) : nullptr;
    if (!t) return;
    // A callback may drop the last outside reference to this card, so this one keeps it alive
    // until the handler returns.
    auto keep = sharedFrom(this);
    // Dividing by the scale lets kSlop mean design pixels: at scale 2, a move of 30 screen pixels
    // counts as 15 and leaves the touch undecided.
    const Point p{t->globalX / Core::scale, t->globalY / Core::scale};
    if (t->phase == TouchPhase::Began) {
        down_ = p;
        decided_ = false;
    } else if (t->phase == TouchPhase::Moved && !decided_) {
        const double dx = std::abs(p.x - down_.x), dy = std::abs(p.y - down_.y);
        if (dx < kSlop && dy < kSlop) return;
        decided_ = true;
        // Equal movement is no pull: dx 25 and dy 25 settle the touch and call nothing.
        if (dy > dx && card_ && onPull) onPull(card_, *t);
    } else if (t->phase == TouchPhase::Ended && !decided_) {
        if (card_ && onTap) onTap(card_);
    }
}

void LineupCard::onDispose() {
    // The portrait and crest textures go with the card.
    if (face_) face_->clear();
    BaseSprint::onDispose();
}

}  // namespace dugout
