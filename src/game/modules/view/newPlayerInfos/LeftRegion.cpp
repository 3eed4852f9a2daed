/*
 * Swaps the card and the details sheet inside the left column. Both setTeamPlayer and the update
 * event set type_ first, and selectPanel then shows the panel that type_ names. The sheet is built
 * only when first needed.
 */
#include "game/modules/view/newPlayerInfos/LeftRegion.h"

#include "game/modules/view/newPlayerInfos/LeftRegionEvent.h"
#include "game/modules/view/newPlayerInfos/PlayerPropertysPanel.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

std::shared_ptr<LeftRegion> LeftRegion::create() {
    auto r = std::make_shared<LeftRegion>();
    r->card_ = NewPlayerCardPanel::borrow();
    r->selectPanel();
    EventDrive::registerEvent(LeftRegionEvent::LEFT_REGION_UPDATE, EventHandler(r, &LeftRegion::update));
    return r;
}

void LeftRegion::setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card) {
    player_ = std::move(card);
    type_ = std::string(TYPE_CARD_LEFT_REGION);
    if (shown_) Juggler::main().removeTweens(shown_);
    selectPanel();
    // A flip stopped halfway leaves the panel narrowed, so its width is restored.
    if (shown_) shown_->setScaleX(1);
}

void LeftRegion::selectPanel() {
    if (shown_) removeChild(shown_);
    std::shared_ptr<DisplayObject> panel;
    if (type_ == TYPE_PROPERTY_LEFT_REGION) {
        if (!sheet_) sheet_ = PlayerPropertysPanel::create();
        sheet_->setTeamPlayer(player_);
        panel = sheet_;
    } else {
        card_->setTeamPlayer(player_);
        panel = card_;
    }
    // Pivoted on the centre line, so that the flip turns about it.
    panel->setPivotX(WIDTH / 2);
    panel->setX(WIDTH / 2);
    addChild(panel);
    shown_ = panel.get();
}

void LeftRegion::update(const EventPayload& payload) {
    auto e = payloadAs<LeftRegionEvent>(payload);
    // The event reaches every open page; only the one showing that card flips, and asking for the
    // side already chosen does nothing.
    if (!player_ || e.templayerId != player_->id || e.type == type_) return;
    type_ = e.type;
    if (!shown_) return selectPanel();
    Juggler::main().removeTweens(shown_);
    auto tw = Juggler::main().tween(sharedFrom(shown_), FLIP_SECONDS);
    tw->animate(TweenProperty::ScaleX, 0);
    // The panels are exchanged at zero width, where the change can't be seen; the new one then
    // widens, 0.2 seconds in all.
    tw->onComplete(Callback<>::bind(this, [this] {
        selectPanel();
        shown_->setScaleX(0);
        Juggler::main().tween(sharedFrom(shown_), FLIP_SECONDS)->animate(TweenProperty::ScaleX, 1);
    }));
}

void LeftRegion::onDispose() {
    EventDrive::removeEvent(LeftRegionEvent::LEFT_REGION_UPDATE, EventHandler(this, &LeftRegion::update));
    if (shown_) Juggler::main().removeTweens(shown_);
    // shown_ is a plain pointer into card_ or sheet_, so it is cleared before they are disposed.
    shown_ = nullptr;
    if (card_) card_->dispose();
    if (sheet_) sheet_->dispose();
    player_.reset();
    BaseSprint::onDispose();
}

}  // namespace dugout
