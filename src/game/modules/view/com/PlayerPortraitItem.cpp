#include "game/modules/view/com/PlayerPortraitItem.h"

#include <algorithm>
#include <iterator>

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
    // The plate is light below, where the name stands. The name keeps its quality's hue, in a shade deep
    // enough to read there (4.5 to 1 at least): the grey, red, orange and gold of the quality colours and the
    // white of the qualities above them were too pale on it. Blue and purple are deep enough as they are.
    static constexpr std::uint32_t kNameOnPlate[] = {0x5E6470, 0x5E6470, 0x255BA3, 0x8544BA, 0xC41E1F,
                                                     0xA83C0C, 0xA83C0C, 0x8F5B00, 0x0B6E78};
    constexpr int kTop = static_cast<int>(std::size(kNameOnPlate)) - 1;
    name_->setColor(quality < 0 ? ColorUtile::getQuality(quality) : kNameOnPlate[std::min(quality, kTop)]);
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
