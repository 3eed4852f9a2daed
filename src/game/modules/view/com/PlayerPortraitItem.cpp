#include "game/modules/view/com/PlayerPortraitItem.h"

#include "game/core/Config.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "game/utils/MathUtil.h"

namespace dugout {

std::shared_ptr<PlayerPortraitItem> PlayerPortraitItem::create(bool isTouch) {
    auto item = std::make_shared<PlayerPortraitItem>();
    auto* p = item.get();
    p->bg_ = UiFactory::creatImage(p, 0, 10, UiFactory::texture("playerBgQ_-1"));
    p->portrait_ = ImageL::getInstance();
    p->portrait_->setPosition(9, 3);
    p->portrait_->setScale(0.7);
    p->addChild(p->portrait_);
    // Marks laid over the face (a combination's ring) go here, under the badge, the name and the strength,
    // so that they never hide a word.
    p->overlay_ = std::make_shared<Sprite>();
    p->overlay_->setTouchable(false);
    p->addChild(p->overlay_);
    p->badge_ = UiFactory::creatImage(p, 72, 13, UiFactory::texture("pkinfoq_2"));
    p->badge_->setVisible(false);
    p->pos_ =
        UiFactory::creatTextField(p, 74, 15, 29, 24, LanguageBag::getPostionStr(0), 24, 0xFFFFFF, false, "center");
    p->name_ = UiFactory::creatTextField(p, 8, 99, 100, 30, "", 18, 0xFFFFFF, true, "center");
    p->name_->setAutoScale(true);
    p->cap_ = UiFactory::creatTextField(p, 8, 80, 100, 30, "", 22, 0xC33408, true, "center");
    item->setTouchable(isTouch);
    return item;
}

void PlayerPortraitItem::update(int id, int quality, int cap, int position, const std::string& name, int logId) {
    playerId = id;
    if (quality == -1) {
        auto player = PlayerCofObj::get(id);
        if (!player) return clear();
        quality = player->quality;
        position = player->position;
    }
    if (auto t = UiFactory::texture("playerBgQ_" + std::to_string(quality))) bg_->setTexture(t);
    if (auto t = UiFactory::texture("pkinfoq_" + std::to_string(quality))) badge_->setTexture(t);
    badge_->setVisible(true);
    pos_->setText(LanguageBag::getPostionStr(position));
    name_->setText(name);
    // The plate is light below, where the name stands: the quality colours are deep enough for it, but the
    // white of the qualities above the table would vanish, so those take the deep shade of their plate.
    constexpr std::uint32_t kTopQualityName = 0x0E7F8A;
    name_->setColor(quality >= 8 ? kTopQualityName : ColorUtile::getQuality(quality));
    cap_->setText(cap == -1 ? "??" : std::to_string(cap));
    portrait_->updateTextureByUrl(PictureName::url(PictureName::portrait(logId)));
}

void PlayerPortraitItem::clear() {
    if (auto t = UiFactory::texture("playerBgQ_-1")) bg_->setTexture(t);
    name_->setText("");
    cap_->setText("");
    badge_->setVisible(false);
    pos_->setText("");
    portrait_->updateTextureByUrl("");
}

}  // namespace dugout
