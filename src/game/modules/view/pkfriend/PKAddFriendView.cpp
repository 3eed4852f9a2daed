#include "game/modules/view/pkfriend/PKAddFriendView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/FriendManager.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "platform/display/Quad.h"

namespace dugout {

namespace {
constexpr int kTitle = 102551;
constexpr int kLevel = 104600;
constexpr int kStrength = 104601;
constexpr int kFormation = 104602;
constexpr int kQuestion = 104603;
constexpr int kOk = 100451;
constexpr int kCancel = 100355;
constexpr int kAsked = 21600044;
constexpr double kPanelW = 710;
constexpr double kPanelH = 485;

CircuitManager* career() {
    return GameManager::getInstance().circuitManager.get();
}
}  // namespace

void PKAddFriendView::connect(PKManager& manager) {
    manager.routes.hasNewAssistFriend = [] {
        auto* c = career();
        if (!c || !c->assistFriend) return false;
        auto& friends = GameManager::getInstance().friendManager;
        return !(friends && friends->isFriend(c->assistFriend->frId));
    };
    manager.routes.clearAssistFriend = [] {
        if (auto* c = career()) c->assistFriend.reset();
    };
}

PKAddFriendView::PKAddFriendView() : BaseView(UIType::ASSIST_ADDFRIEND_VIEW) {
    if (auto* c = career()) lender_ = c->assistFriend;
}

void PKAddFriendView::loadResourceOver() {
    if (!openState) return;
    pkdraw::loadImages({picture()}, Callback<double>(this, &PKAddFriendView::onImages));
}

// The lending club's crest, which its friend-list row and its page show: a coin stood for a club here. The
// coin is kept for an offer that names no crest.
std::string PKAddFriendView::picture() const {
    return lender_ && lender_->logoId > 0 ? PictureName::crest(lender_->logoId) : std::string("item_fp");
}

void PKAddFriendView::onImages(double ratio) {
    if (ratio < 1 || isInit || !openState) return;
    BaseView::loadResourceOver();
}

void PKAddFriendView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto panel = UiFactory::creatNewViewBg1(*this, kPanelW, kPanelH);
    auto* p = panel.get();
    PKFriendVo lender = lender_.value_or(PKFriendVo{});
    dialog::title(*p, kPanelW, LanguageBag::getWords(kTitle));
    dialog::band(*p, dialog::kWellX + 8, 110, kPanelW - dialog::kWellX - dialog::kWellRight - 16, 210, 0xB9D4E0, 0.5);
    auto picture = pkdraw::image(p, this->picture(), 70, 130);
    picture->setWidth(150);
    picture->setHeight(150);
    pkdraw::text(p, 250, 124, 400, 44, lender.frNm, 32, 0x1b2f52, true);
    pkdraw::text(p, 250, 174, 200, 36, LanguageBag::getWords(kLevel) + std::to_string(lender.lv), 24, 0x30435f);
    // The line reads as the club's strength: the club's own figure, the one its friend-list row shows, when the
    // server sends it; the offer's `cap`, the lent card's placing value, only when it does not.
    strength_ = pkdraw::text(p, 450, 174, 210, 36,
                             LanguageBag::getWords(kStrength) + std::to_string(lender.clubStrength()), 24, 0x30435f);
    formation_ = pkdraw::text(p, 250, 220, 410, 36,
                              LanguageBag::getWords(kFormation) + LanguageBag::getLineUpStr(lender.lnType) + " " +
                                  LanguageBag::levelText(lender.lnLv),
                              24, 0x30435f);
    question_ = pkdraw::text(p, 50, 310, 610, 50, LanguageBag::getWords(kQuestion, {lender.frNm}), 26, 0x000000, false,
                             HAlign::Center);
    auto button = [&](const char* texture, const std::string& label, std::uint32_t color, double x, auto handler) {
        auto b = pkdraw::deepButton(p, texture, label, x, dialog::buttonY(kPanelH), 240, 72, 28, color);
        b->setName(x < 200 ? "addfriend_cancel" : "addfriend_ok");
        b->onTriggered.add(Callback<>::bind(this, handler));
    };
    button("buttonImg1", LanguageBag::getWords(kCancel), 0x1b2f52, 90, [this] { onCancel(); });
    button("buttonImg2", LanguageBag::getWords(kOk), 0xFFFFFF, 380, [this] { onOk(); });
}

// The request is not waited for: the dialog goes at once and the answer comes as a toast.
void PKAddFriendView::onOk() {
    if (lender_) {
        PKLinks::get().invoke(
            "FriendService.addFriend", pkParams("friendId", lender_->frId),
            [](const Value&) { PKLinks::get().toast(LanguageBag::getWords(kAsked)); }, {}, false);
    }
    PKLinks::get().closeView(UIType::ASSIST_ADDFRIEND_VIEW);
}

void PKAddFriendView::onCancel() {
    PKLinks::get().closeView(UIType::ASSIST_ADDFRIEND_VIEW);
}

// However it goes, the offer is made once per match; then the result screen opens.
void PKAddFriendView::close() {
    if (leaving_) return;
    leaving_ = true;
    auto& gm = GameManager::getInstance();
    if (auto* c = career()) c->assistFriend.reset();
    BaseView::close();
    if (gm.pkManager) gm.pkManager->addFriend();
}

}  // namespace dugout
