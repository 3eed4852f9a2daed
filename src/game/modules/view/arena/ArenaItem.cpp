#include "game/modules/view/arena/ArenaItem.h"

#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"

namespace dugout {

namespace {
constexpr int kPoints = 101520;
}

ArenaItem::ArenaItem() {
    // The carousel scales a card about its middle.
    setPivotX(WIDTH / 2);
    setPivotY(HEIGHT / 2);
    bg_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("arenaImg_2"), true);
    logo_ = ImageL::getInstance();
    logo_->setScale(0.8);
    logo_->setPosition(WIDTH / 2 - 48, 46);
    logo_->setTouchable(true);
    addChild(logo_);
    name_ = UiFactory::creatTextField(this, 10, 166, WIDTH - 20, 36, "", 26, 0xFFFFFF, true, "center");
    name_->setAutoScale(true);
    UiFactory::creatTextField(this, 10, 214, WIDTH - 20, 26, LanguageBag::getWords(101544), 20, 0xCFE0FF, false,
                              "center");
    cap_ = UiFactory::creatTextField(this, 10, 240, WIDTH - 20, 36, "", 28, 0xFFE27A, true, "center");
    win_ = UiFactory::creatImage(this, WIDTH - 104, 8, UiFactory::texture("arenaImg_1"));
    win_->setVisible(false);
}

const char* ArenaItem::backgroundOf(int at) {
    if (at >= 0 && at <= 2) return "arenaImg_3";
    if (at == 3 || at == 4) return "arenaImg_4";
    return "arenaImg_2";
}

void ArenaItem::update(const Rival& value, int at) {
    data = value;
    index = at;
    bg_->setTexture(UiFactory::texture(backgroundOf(at)));
    name_->setText(value.teamName);
    cap_->setText(std::to_string(value.cap));
    win_->setVisible(value.result == Rival::RIVAL_RESULT_WIN);
    logo_->updateTextureByUrl(CareerFrame::crestUrl(value.teamLogo));
}

bool ArenaItem::winMarkShown() const {
    return win_ && win_->visible();
}

void ArenaItem::onDispose() {
    data.reset();
    if (logo_) logo_->clear();
    removeChildren(0, -1, true);
    NBListItem::onDispose();
}

ArenaRankItem::ArenaRankItem() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("arenaRankBg"));
    rank_ = UiFactory::creatTextField(this, 8, 20, 80, 36, "", 26, 0xFFE27A, true, "center");
    name_ = UiFactory::creatTextField(this, 92, 8, 170, 32, "", 22, 0xFFFFFF, true);
    name_->setAutoScale(true);
    points_ = UiFactory::creatTextField(this, 92, 40, 170, 28, "", 20, 0x9FE6FF);
}

void ArenaRankItem::update(const Athletics& value) {
    rank_->setText(std::to_string(value.rank) + Athletics::title(value.rank));
    name_->setText(value.teamName);
    points_->setText(std::to_string(value.tacticalIntegral) + LanguageBag::getWords(kPoints));
}

}  // namespace dugout
