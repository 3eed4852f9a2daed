/*
 * Puts a message in a box that offers a share button and a cancel button, each with its own
 * callback. The static show reuses the open view or has the view manager open one, then hands text
 * and callbacks to setData. initView builds the widgets, and setData may come before or after it,
 * since both write the stored text. A press reaches onButton, which runs the matching callback and
 * then asks the manager to close the view.
 */
#include "game/modules/view/alertWithTallo/AlertWithBrioIcon.h"

#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/effect/EffectUtile.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr int kTitle = 101472, kServiceLine = 101483;
constexpr int kCancelId = 0, kShareId = 1;
constexpr const char* kCancel = "取消";
constexpr double kPanelW = 710, kPanelH = 485, kButtonW = 290, kButtonY = 356;
// The 634-wide strip starting at x 38 is shared so that the gaps are equal: (634 - 580) / 3 is 18,
// which puts the left button at 56 and the right one at 364, ending 18 short of the strip's edge.
constexpr double kLeftX = 38 + (634 - 2 * kButtonW) / 3, kRightX = kLeftX + kButtonW + (634 - 2 * kButtonW) / 3;
constexpr double kCentreX = (kPanelW - kButtonW) / 2;
}  // namespace

void AlertWithBrioIcon::show(const std::string& tips, std::function<void()> okCallback,
                             std::function<void()> cancelCallBack) {
    auto& views = GameManager::getInstance().viewManager;
    // With no view manager the request is dropped and neither callback runs.
    if (!views) return;
    // A box already open is kept, and its text and both callbacks are replaced by the new ones.
    auto view = std::dynamic_pointer_cast<AlertWithBrioIcon>(views->getView(UIType::ALERT_WITH_BRIO_ICON));
    if (!view)
        view = std::dynamic_pointer_cast<AlertWithBrioIcon>(views->openView(UIType::ALERT_WITH_BRIO_ICON, false));
    if (view) view->setData(tips, std::move(okCallback), std::move(cancelCallBack));
}

AlertWithBrioIcon::AlertWithBrioIcon() : BaseView(UIType::ALERT_WITH_BRIO_ICON) {
    setName("alertWithBrioIcon");
}

void AlertWithBrioIcon::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto panel = UiFactory::creatNewViewBg1(*this, kPanelW, kPanelH);
    auto* p = panel.get();
    dialog::title(*p, kPanelW, LanguageBag::getWords(kTitle));
    prop_ = ImageL::getInstance(Config::getLoadResourceUrl("item_p_" + std::to_string(kStaminaProp)));
    prop_->setPosition(80, 130);
    p->addChild(prop_);
    message_ = UiFactory::creatTextField(p, 200, 110, 450, 150, "", 28, 0x000000, false, "center");
    message_->setAutoScale(true);

    auto& sdk = gm.sdkManger;
    // Without an SDK manager sharing is allowed.
    const bool mayShare = !sdk || sdk->notGuestState(false);
    auto icon = UiFactory::creatImage(p, 150, 270, UiFactory::texture("brio_icon"));
    auto line =
        UiFactory::creatTextField(p, 216, 274, 420, 48, LanguageBag::getWords(kServiceLine), 24, 0x2F5EA8, true);
    line->setAutoScale(true);
    UiFactory::creatQuad(p, 38, 340, 634, 105, 0.5, 0xB9D4E0);
    auto other = dialog::cancelButton(*p, kLeftX, kButtonY, kButtonW, Callback<int>(this, &AlertWithBrioIcon::onButton),
                                      kCancel, kCancelId);
    other->setName("alertWithBrioIcon.cancel");
    share_ = UiFactory::creatButton(p, kRightX, kButtonY, UiFactory::texture("gamesharebtn_1"),
                                    Callback<const Value&>::bind(this, [this](const Value&) { onButton(kShareId); }));
    share_->setName("alertWithBrioIcon.share");
    // A guest of the publisher's iOS edition may not share: the box keeps only its cancel.
    icon->setVisible(mayShare);
    line->setVisible(mayShare);
    share_->setVisible(mayShare);
    share_->setTouchable(mayShare);
    // Left alone, cancel moves from x 56 to the middle of the panel at 210.
    if (!mayShare) other->setX(kCentreX);
    // Set only once message_ exists, because setData relies on it before touching the field.
    built_ = true;
    message_->setText(tips_);
    EffectUtile::openViewEffect1(panel);
}

void AlertWithBrioIcon::setData(const std::string& tips, std::function<void()> okCallback,
                                std::function<void()> cancelCallBack) {
    tips_ = tips;
    ok_ = std::move(okCallback);
    cancel_ = std::move(cancelCallBack);
    if (built_) message_->setText(tips_);
}

void AlertWithBrioIcon::onButton(int id) {
    // Holds the view alive until the end of the method, as the callback or closeView may release
    // the last other reference.
    auto keep = sharedFrom(this);
    // A copy is run, not the member: close and setData both overwrite the members, and either may
    // happen during the call.
    auto call = id == kShareId ? ok_ : cancel_;
    if (call) call();
    if (gm.viewManager) gm.viewManager->closeView(viewId);
}

void AlertWithBrioIcon::close() {
    // From here setData only stores its text, until initView builds the box again.
    built_ = false;
    // Dropping the callbacks also frees whatever they captured.
    ok_ = nullptr;
    cancel_ = nullptr;
    if (prop_) prop_->clear();
    BaseView::close();
}

}  // namespace dugout
