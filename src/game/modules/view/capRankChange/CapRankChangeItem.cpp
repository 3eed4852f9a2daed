/*
 * Lays out one club row once and refills it on demand. create builds the empty pictures and texts,
 * setData gathers the values from a friend or from the own club into locals and then writes them
 * all through one path, and release clears the two pictures loaded by address. setData needs a
 * built row, since it uses the members without testing them.
 */
#include "game/modules/view/capRankChange/CapRankChangeItem.h"

#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Friend.h"
#include "game/modules/DataModules/Team.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

std::shared_ptr<CapRankChangeItem> CapRankChangeItem::create() {
    auto item = std::make_shared<CapRankChangeItem>();
    item->build();
    return item;
}

void CapRankChangeItem::build() {
    setTouchable(false);
    bg_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("capRankChangeBg1"));
    logo_ = ImageL::getInstance();
    logo_->setPosition(20, 12);
    logo_->setScale(0.6);
    addChild(logo_);
    UiFactory::creatImage(this, 100, 10, UiFactory::texture("capRank_headback"));
    // Shown until a portrait covers it, and where the team has none.
    UiFactory::creatImage(this, 103, 13, UiFactory::texture("capRank_head"))->setScale(0.6);
    // Same place and scale as the placeholder head and added after it, so a loaded portrait is
    // drawn on top.
    portrait_ = ImageL::getInstance();
    portrait_->setPosition(103, 13);
    portrait_->setScale(0.6);
    addChild(portrait_);
    nick_ = UiFactory::creatTextField(this, 184, 12, 260, 32, "", 24, 0xFFFFFF, true);
    nick_->setAutoScale(true);
    name_ = UiFactory::creatTextField(this, 184, 48, 260, 30, "", 20, 0xCFE0FF);
    name_->setAutoScale(true);
    cap_ = UiFactory::creatTextField(this, 450, 28, 150, 36, "", 28, 0xFFD34D, true, "right");
}

void CapRankChangeItem::setData(int kind, const Friend* data) {
    int logoId = 0;
    std::string figure, nick, name;
    long long cap = 0;
    // A friend row given no friend falls through to the own club's values.
    if (kind == KIND_FRIEND && data) {
        logoId = data->teamLogoId;
        teamId_ = data->friendId;
        figure = data->figureurl;
        nick = data->nickName;
        name = data->teamName;
        cap = data->maxCap;
    } else if (auto& players = GameManager::getInstance().playerManager; players && players->team) {
        const auto& team = *players->team;
        logoId = team.logoId;
        teamId_ = team.teamId;
        figure = team.figureurl;
        nick = team.nickName;
        name = team.teamName;
        cap = team.maxCap;
    }
    // A texture that is not found leaves the background the row already has.
    if (auto t = UiFactory::texture(kind == KIND_FRIEND ? "capRankChangeBg1" : "capRankChangeBg2")) bg_->setTexture(t);
    logo_->updateTextureByUrl(PictureName::url(PictureName::crest(logoId)));
    portrait_->updateTextureByWebUrl(figure);
    nick_->setText(nick);
    name_->setText(name);
    cap_->setText(std::to_string(cap));
}

// The texts and the background stay; the view that owns the rows calls this as it closes.
void CapRankChangeItem::release() {
    logo_->clear();
    portrait_->clear();
}

}  // namespace dugout
