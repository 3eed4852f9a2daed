#include "game/modules/view/lineup/LineupCard.h"

#include <cmath>

#include "game/core/Core.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/com/PlayerPortraitItem.h"
#include "game/modules/view/lineup/CurLineUpPlayer.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

namespace dugout {

std::shared_ptr<LineupCard> LineupCard::create() {
    auto c = std::make_shared<LineupCard>();
    c->portrait_ = PlayerPortraitItem::create(true);
    c->addChild(c->portrait_);
    // The plate takes the finger: the portrait's other pieces let touches through.
    c->portrait_->background().setTouchable(true);
    c->veil_ = std::make_shared<Quad>(CurLineUpPlayerItem::kWidth - 8, CurLineUpPlayerItem::kHeight - 14, 0x000000);
    c->veil_->setPosition(4, 10);
    c->veil_->setAlpha(0.7);
    c->veil_->setVisible(false);
    c->veil_->setTouchable(false);
    c->addChild(c->veil_);
    c->addEventListener(Event::kTouch, EventListener(c, &LineupCard::onTouch));
    return c;
}

void LineupCard::update(const CardPtr& card) {
    card_ = card;
    if (!card) return portrait_->clear();
    portrait_->update(card->playerId, card->color(), card->displayCapValue(), card->position, card->name(),
                      card->logoId);
}

void LineupCard::setVeil(std::uint32_t color, bool shown) {
    veil_->setColor(color);
    veil_->setVisible(shown);
}

void LineupCard::onTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    const Touch* t = te ? te->getTouch(*this) : nullptr;
    if (!t) return;
    auto keep = sharedFrom(this);
    const Point p{t->globalX / Core::scale, t->globalY / Core::scale};
    if (t->phase == TouchPhase::Began) {
        down_ = p;
        decided_ = false;
    } else if (t->phase == TouchPhase::Moved && !decided_) {
        const double dx = std::abs(p.x - down_.x), dy = std::abs(p.y - down_.y);
        if (dx < kSlop && dy < kSlop) return;
        decided_ = true;
        if (dy > dx && card_ && onPull) onPull(card_, *t);
    } else if (t->phase == TouchPhase::Ended && !decided_) {
        if (card_ && onTap) onTap(card_);
    }
}

}  // namespace dugout
