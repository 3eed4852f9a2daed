#include "game/modules/view/newPlayerInfos/PlayerPropertysPanel.h"

#include <cmath>

#include "game/core/Config.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/uiComponent/NumberFontUtil.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Touch.h"

namespace dugout {
namespace {

// Label, field and the equipment attribute that adds to it (empty: none), in the sheet's order.
struct AttributeRow {
    int label;
    int DataModules::TeamPlayerFields::*field;
    const char* bonus;
};
using F = DataModules::TeamPlayerFields;
constexpr AttributeRow kAttributes[] = {
    {103100, &F::attack, ""},
    {103101, &F::breakThrough, "breakThrough"},
    {103102, &F::shoot, "shoot"},
    {103103, &F::organize, ""},
    {103104, &F::velocity, "velocity"},
    {103105, &F::pass, "pass"},
    {103106, &F::defense, ""},
    {103108, &F::interception, "interception"},
    {103107, &F::slideTackle, "slideTackle"},
    {103109, &F::goalkeep, ""},
    {103111, &F::hitOut, "hitOut"},
    {103110, &F::save, "save"},
};
constexpr double kWindowW = 298, kWindowH = 471;

}  // namespace

std::shared_ptr<PlayerPropertysPanel> PlayerPropertysPanel::create() {
    auto p = std::make_shared<PlayerPropertysPanel>();
    p->build();
    return p;
}

void PlayerPropertysPanel::build() {
    window_ = std::make_shared<Sprite>();
    content_ = std::make_shared<Sprite>();
    window_->setPosition(3, 3);
    window_->setClipRect(Rectangle{0, 0, kWindowW, kWindowH});
    addChild(window_);
    window_->addChild(content_);
    auto* c = content_.get();
    UiFactory::creatQuad(c, 0, 0, kWindowW, 470 + REST_RANGE + 240, 1, 0x13233f, true);
    UiFactory::creatImage(c, 0, 0, UiFactory::texture("playerPropertyBar"), false, kWindowW, 40);
    UiFactory::creatTextField(c, 14, 0, 270, 40, LanguageBag::getWords(103200), 24, 0xFFE27A, true);
    UiFactory::creatImage(c, 0, 40, UiFactory::texture("playerPropertySectionBg"), false, kWindowW, 230);
    portrait_ = ImageL::getInstance();
    portrait_->setPosition(6, 50);
    portrait_->setScale(0.5);
    c->addChild(portrait_);
    number_ = NumberFontUtil::getFontSprite("0", "playerNum");
    number_->setPosition(14, 200);
    c->addChild(number_);
    static constexpr int kPersonal[] = {50000037, 50000038, 103014, 103015, 103016, 50000039};
    for (int i = 0; i < 6; ++i) {
        std::string label = LanguageBag::getWords(kPersonal[i]);
        // The flag stands between the country's label and its name.
        if (i == 0) label += ":";
        if (i == 1 || i == 5) label += ": ";
        double y = 56 + 27.0 * i;
        auto l = UiFactory::creatTextField(c, 100, y, 90, 27, label, 20, 0xC9D8EE);
        l->setAutoScale(true);
        personalLabels_.push_back(l);
        auto v = UiFactory::creatTextField(c, 190, y, 104, 27, "", 20, 0xFFFFFF, true);
        v->setAutoScale(true);
        personal_.push_back(v);
    }
    flag_ = UiFactory::creatImage(c, 150, 57, UiFactory::texture("nationality_0"), false, 34, 24);
    UiFactory::creatImage(c, 0, 270, UiFactory::texture("playerPropertyBar"), false, kWindowW, 40);
    UiFactory::creatTextField(c, 14, 270, 270, 40, LanguageBag::getWords(103201), 24, 0xFFE27A, true);
    UiFactory::creatImage(c, 0, 310, UiFactory::texture("playerPropertySectionBg"), false, kWindowW, 450);
    for (std::size_t i = 0; i < std::size(kAttributes); ++i) {
        double y = 322 + 30.0 * static_cast<double>(i) + 10.0 * static_cast<double>(i / 3);
        labels_.push_back(
            UiFactory::creatTextField(c, 20, y, 120, 30, LanguageBag::getWords(kAttributes[i].label), 22, 0xC9D8EE));
        values_.push_back(UiFactory::creatTextField(c, 140, y, 70, 30, "", 22, 0xFFFFFF, true));
        auto b = UiFactory::creatTextField(c, 210, y, 80, 30, "", 22, 0x5FE07F, true);
        b->setVisible(false);
        bonuses_.push_back(b);
    }
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("playerPropertyFrame"));
    addEventListener(Event::kTouch, EventListener(this, &PlayerPropertysPanel::onTouch));
}

void PlayerPropertysPanel::setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card) {
    card_ = std::move(card);
    Juggler::main().removeTweens(content_.get());
    content_->setY(0);
    snapping_ = false;
    if (!card_) return;
    portrait_->updateTextureByUrl(Config::getPortraitResourceUrl("portrait" + std::to_string(card_->logoId)));
    NumberFontUtil::getFontSprite(std::to_string(card_->number), "playerNum", 0, number_);
    auto p = card_->player();
    const std::string values[] = {p ? p->nationality : "",
                                  p ? p->teamName : "",
                                  LanguageBag::getPostionStr(card_->position, false),
                                  std::to_string(card_->height) + "cm",
                                  std::to_string(card_->weight) + "kg",
                                  std::to_string(card_->age)};
    for (std::size_t i = 0; i < personal_.size(); ++i) {
        personal_[i]->setText(values[i]);
        // The value starts just after the end of its label's text.
        personal_[i]->setX(personalLabels_[i]->x() + personalLabels_[i]->textWidth() + 5);
        personal_[i]->setWidth(std::max(20.0, 294 - personal_[i]->x()));
    }
    flag_->setX(personalLabels_[0]->x() + personalLabels_[0]->textWidth() + 4);
    personal_[0]->setX(flag_->x() + flag_->width() + 4);
    personal_[0]->setWidth(std::max(20.0, 294 - personal_[0]->x()));
    auto flag = p ? UiFactory::texture("nationality_" + p->nationId) : nullptr;
    if (!flag) flag = UiFactory::texture("nationality_0");
    if (flag) flag_->setTexture(flag);
    for (std::size_t i = 0; i < std::size(kAttributes); ++i) {
        const auto& row = kAttributes[i];
        values_[i]->setText(std::to_string((*card_).*(row.field)));
        values_[i]->setX(labels_[i]->x() + labels_[i]->textWidth() + 10);
        int bonus = row.bonus[0] ? card_->getEquipPropertyByName(row.bonus) : 0;
        bonuses_[i]->setVisible(bonus != 0);
        bonuses_[i]->setText((bonus > 0 ? "+" : "-") + std::to_string(std::abs(bonus)));
        bonuses_[i]->setX(values_[i]->x() + values_[i]->textWidth() + 10);
    }
}

void PlayerPropertysPanel::onTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te || snapping_) return;
    const Touch* t = te->getTouch(*this);
    if (!t) return;
    if (t->phase == TouchPhase::Began) {
        undecided_ = true;
        horizontal_ = false;
        moved_ = 0;
        return;
    }
    if (horizontal_) return;  // the pager turns the page
    if (t->phase == TouchPhase::Moved) {
        double dx = std::trunc(std::abs(t->globalX - t->previousGlobalX));
        double dy = std::trunc(t->globalY - t->previousGlobalY);
        if (undecided_) {
            undecided_ = false;
            if (dx > std::abs(dy)) {
                horizontal_ = true;
                return;
            }
        }
        double y = content_->y() + dy;
        if (y > 0) {
            content_->setY(0);
        } else if (y < -REST_RANGE) {
            content_->setY(-REST_RANGE);
        } else {
            content_->setY(y);
            moved_ += dy;
        }
        event.stopPropagation();
    } else if (t->phase == TouchPhase::Ended) {
        if (!undecided_) event.stopPropagation();
        autoBack();
    }
}

// A drag of SNAP or more carries the sheet to the other rest; a shorter one returns it.
void PlayerPropertysPanel::autoBack() {
    if (moved_ == 0) return;
    double target = moved_ >= SNAP ? 0 : moved_ <= -SNAP ? -REST_RANGE : moved_ > 0 ? -REST_RANGE : 0;
    moved_ = 0;
    snapping_ = true;
    auto tw = Juggler::main().tween(content_, 0.2);
    tw->animate(TweenProperty::Y, target);
    tw->onComplete(Callback<>::bind(this, [this] { snapping_ = false; }));
}

void PlayerPropertysPanel::onDispose() {
    Juggler::main().removeTweens(content_.get());
    if (portrait_) portrait_->clear();
    BaseSprint::onDispose();
}

}  // namespace dugout
