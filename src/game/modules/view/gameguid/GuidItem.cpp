#include "game/modules/view/gameguid/GuidItem.h"

#include "game/core/Config.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"

namespace dugout {

GuidItem::GuidItem(Value entry, std::function<void(const Value&)> onGo)
    : entry_(std::move(entry)), onGo_(std::move(onGo)) {}

std::shared_ptr<GuidItem> GuidItem::create(Value entry, std::function<void(const Value&)> onGo) {
    auto row = std::make_shared<GuidItem>(std::move(entry), std::move(onGo));
    row->build();
    return row;
}

void GuidItem::build() {
    setName("entry" + std::to_string(entry_["id"].asInt()));
    UiFactory::creatQuad(this, 0, 0, kWidth, kHeight, 0.3, 0x000000);
    // An entry without an icon asks for no picture.
    const std::string icon = entry_["icon"].asString();
    icon_ = ImageL::getInstance(icon.empty() ? std::string() : Config::getLoadResourceUrl(icon));
    // The guide's own icons are 72 x 82; another picture an entry names (an item's, 100 square) is fitted
    // into that place, so that it stays left of the title and inside the row.
    icon_->setFitBox(kIconWidth, kIconHeight);
    icon_->setPosition(10, -5);
    addChild(icon_);
    UiFactory::creatTextField(this, 91, 4, 400, 36, entry_["title"].asString(), 32, 0xFFFFFF, true);
    auto desc = UiFactory::creatTextField(this, 91, 41, 400, 24, entry_["desc"].asString(), 24, 0xCFE0FF);
    auto format = desc->format();
    format.autoScale = true;
    desc->setFormat(format);
    go_ = UiFactory::creatButton(this, 495, 15, UiFactory::texture("gameguidgobtn"),
                                 ButtonL::Click(this, &GuidItem::onGo));
    go_->setName("go");
}

void GuidItem::onGo(const Value&) {
    if (onGo_) onGo_(entry_);
}

void GuidItem::onDispose() {
    // The icon's picture is released with the row.
    if (icon_) icon_->clear();
    BaseSprint::onDispose();
}

}  // namespace dugout
