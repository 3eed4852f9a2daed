#include "game/modules/view/friendly/FriendlyHead.h"

#include "game/core/Config.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "platform/display/Touch.h"

namespace dugout {

namespace {
// Crests are 120 px and portraits 100 px; both are drawn at 0.6.
constexpr double kScale = 0.6;
}  // namespace

std::shared_ptr<FriendlyHead> FriendlyHead::create() {
    auto head = std::make_shared<FriendlyHead>();
    head->build();
    return head;
}

void FriendlyHead::build() {
    logo_ = ImageL::getInstance();
    // At 0.6 the crest is 72 wide and ends at 84, left of the frame at 92; the portrait is 60 wide
    // and starts 3 inside that frame.
    logo_->setPosition(12, 7);
    logo_->setScale(kScale);
    addChild(logo_);
    pkdraw::image(this, "friendMatch_frienditem_headback", 92, 10)->setScale(kScale);
    standIn_ = pkdraw::image(this, "friendMatch_head", 92, 10);
    standIn_->setScale(kScale);
    portrait_ = ImageL::getInstance();
    portrait_->setPosition(95, 13);
    portrait_->setScale(kScale);
    addChild(portrait_);
    addEventListener(Event::kTouch, EventListener(this, &FriendlyHead::onTouch));
}

void FriendlyHead::setClub(int logoId, const std::string& figureUrl) {
    logo_->updateTextureByUrl(PictureName::url(PictureName::crest(logoId)));
    portrait_->updateTextureByWebUrl(figureUrl);
    // A club with a picture shows only its frame while the picture loads, not the stand-in figure.
    standIn_->setVisible(portrait_->url().empty());
}

void FriendlyHead::clear() {
    logo_->clear();
    portrait_->clear();
    standIn_->setVisible(true);
}

void FriendlyHead::onTouch(Event& event) {
    auto* touch = event.as<TouchEvent>();
    if (touch && touch->getTouch(*this, TouchPhase::Ended)) onTap();
}

void FriendlyHead::onDispose() {
    // A head disposed before it was built has no pictures to let go.
    if (logo_) clear();
    onTap.reset();
    Sprite::onDispose();
}

}  // namespace dugout
