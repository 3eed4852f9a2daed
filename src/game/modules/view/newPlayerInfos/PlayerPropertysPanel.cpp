#include "game/modules/view/newPlayerInfos/PlayerPropertysPanel.h"

#include <cmath>
#include <string>

#include "game/core/Config.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/uiComponent/NumberFontUtil.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Touch.h"

namespace dugout {
namespace {

// The window onto the content; the content is as tall as the window and the drag range together, so that
// at the bottom rest the last attribute row shows whole.
constexpr double kWindowW = 298, kWindowH = 471;
constexpr double kBarH = 36, kPersonalH = 194, kAttributesH = 450;
constexpr double kAttributesTop = kBarH + kPersonalH + kBarH;
// The attribute rows start so that at the top rest the frame's lower edge falls between two groups.
constexpr double kRowsTop = kAttributesTop + 8, kFrameEdge = 7;
static_assert(kRowsTop + 2 * 3 * newPlayerInfos::PlayerPropertysInfo::kRowGap +
                      newPlayerInfos::PlayerPropertysInfo::kGroupGap <=
                  kWindowH - kFrameEdge,
              "the first two groups fit the window at the top rest");
static_assert(kRowsTop + newPlayerInfos::PlayerPropertysInfo::HEIGHT <= kWindowH + PlayerPropertysPanel::REST_RANGE,
              "every row fits the window at the bottom rest");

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
    UiFactory::creatQuad(c, 0, 0, kWindowW, kWindowH + REST_RANGE, 1, 0x13233f, true);
    auto picture = [this](ParentPtr parent, const std::string& name, double x, double y, double w, double h) {
        art_.emplace_back(UiFactory::creatImage(parent, x, y, UiFactory::texture(name), false, w, h), name);
    };
    picture(c, "playerPropertyBar", 0, 0, kWindowW, kBarH);
    UiFactory::creatTextField(c, 14, 0, 270, kBarH, LanguageBag::getWords(103200), 24, 0xFFE27A, true);
    picture(c, "playerPropertySectionBg", 0, kBarH, kWindowW, kPersonalH);
    portrait_ = ImageL::getInstance();
    portrait_->setPosition(6, kBarH + 8);
    portrait_->setScale(0.5);
    c->addChild(portrait_);
    number_ = NumberFontUtil::getFontSprite("0", "playerNum");
    number_->setPosition(14, kBarH + 130);
    c->addChild(number_);
    personal_ = newPlayerInfos::PlayerPersonalInfos::create();
    personal_->setPosition(100, kBarH + 14);
    c->addChild(personal_);
    picture(c, "playerPropertyBar", 0, kBarH + kPersonalH, kWindowW, kBarH);
    UiFactory::creatTextField(c, 14, kBarH + kPersonalH, 270, kBarH, LanguageBag::getWords(103201), 24, 0xFFE27A, true);
    picture(c, "playerPropertySectionBg", 0, kAttributesTop, kWindowW, kAttributesH);
    attributes_ = newPlayerInfos::PlayerPropertysInfo::create();
    attributes_->setPosition(20, kRowsTop);
    c->addChild(attributes_);
    picture(this, "playerPropertyFrame", 0, 0, -1, -1);
    addEventListener(Event::kTouch, EventListener(this, &PlayerPropertysPanel::onTouch));
    addEventListener(Event::kRemovedFromStage, EventListener(this, &PlayerPropertysPanel::onRemoved));
}

// Put away (back to the card, or the page gone): the next showing starts at the top, and the portrait's
// picture is let go meanwhile.
void PlayerPropertysPanel::onRemoved(Event&) {
    Juggler::main().removeTweens(content_.get());
    content_->setY(0);
    snapping_ = false;
    moved_ = 0;
    if (portrait_) portrait_->clear();
}

void PlayerPropertysPanel::setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card) {
    card_ = std::move(card);
    Juggler::main().removeTweens(content_.get());
    content_->setY(0);
    snapping_ = false;
    // The atlas can have been loaded again since the sheet was built.
    for (auto& [image, name] : art_)
        if (auto t = UiFactory::texture(name)) image->setTexture(t);
    if (!card_) return;
    portrait_->updateTextureByUrl(Config::getPortraitResourceUrl("portrait" + std::to_string(card_->logoId)));
    NumberFontUtil::getFontSprite(std::to_string(card_->number), "playerNum", 0, number_);
    personal_->setTeamPlayer(card_);
    attributes_->setTeamPlayer(card_);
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
