#include "game/modules/view/alertWithTallo/AlertWithTallo.h"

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
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr int kTitle = 101472, kOther = 101482, kServiceLine = 101485;
constexpr int kOtherId = 0, kShareId = 1;
constexpr double kPanelW = 710, kPanelH = 485;
// The buttons stand side by side on the band at the foot of the panel, as in the game's message box.
constexpr double kButtonW = 290, kButtonY = 356;
constexpr double kLeftX = 38 + (634 - 2 * kButtonW) / 3, kRightX = kLeftX + kButtonW + (634 - 2 * kButtonW) / 3;
constexpr double kCentreX = (kPanelW - kButtonW) / 2;
}  // namespace

void AlertWithTallo::show(const std::string& tips, std::function<void()> okCallback,
                          std::function<void()> cancelCallBack) {
    auto& views = GameManager::getInstance().viewManager;
    if (!views) return;
    auto view = std::dynamic_pointer_cast<AlertWithTallo>(views->getView(UIType::ALERT_WITH_TALLO));
    if (!view) view = std::dynamic_pointer_cast<AlertWithTallo>(views->openView(UIType::ALERT_WITH_TALLO, false));
    if (view) view->setData(tips, std::move(okCallback), std::move(cancelCallBack));
}

AlertWithTallo::AlertWithTallo() : BaseView(UIType::ALERT_WITH_TALLO) {
    setName("alertWithTallo");
}

void AlertWithTallo::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto panel = UiFactory::creatNewViewBg1(*this, kPanelW, kPanelH);
    dialog::title(*panel, kPanelW, LanguageBag::getWords(kTitle));
    message_ = UiFactory::creatTextField(panel.get(), 65, 110, 580, 150, "", 28, 0x000000, false, "center");
    message_->setAutoScale(true);

    // The service the player logged in through, and what the share does there.
    auto& sdk = gm.sdkManger;
    const bool tallo = sdk && sdk->isTalloLogin();
    icon_ = UiFactory::creatImage(panel.get(), 150, 270, UiFactory::texture(tallo ? "tallo_icon" : "brio_icon"));
    iconText_ = UiFactory::creatTextField(panel.get(), 216, 274, 420, 48, LanguageBag::getWords(kServiceLine), 24,
                                          0x2F5EA8, true);
    iconText_->setAutoScale(true);

    UiFactory::creatQuad(panel.get(), 38, 340, 634, 105, 0.5, 0xB9D4E0);
    other_ = UiFactory::creatScale3Button(panel.get(), kLeftX, kButtonY, "buttonImg1",
                                          Callback<int>(this, &AlertWithTallo::onButton), kButtonW,
                                          LanguageBag::getWords(kOther), kOtherId, 0x000000);
    other_->setName("alertWithTallo.other");
    share_ = UiFactory::creatButton(panel.get(), kRightX, kButtonY, UiFactory::texture("gamesharebtn_3"),
                                    Callback<const Value&>::bind(this, [this](const Value&) { onButton(kShareId); }));
    share_->setName("alertWithTallo.share");
    // A guest of the publisher's iOS edition may not share: the box keeps only its other button.
    const bool mayShare = !sdk || sdk->notGuestState(false);
    for (DisplayObject* o : {static_cast<DisplayObject*>(icon_.get()), static_cast<DisplayObject*>(iconText_.get()),
                             static_cast<DisplayObject*>(share_.get())})
        o->setVisible(mayShare);
    share_->setTouchable(mayShare);
    if (!mayShare) other_->setX(kCentreX);
    built_ = true;
    fill();
    EffectUtile::openViewEffect1(panel);
}

void AlertWithTallo::setData(const std::string& tips, std::function<void()> okCallback,
                             std::function<void()> cancelCallBack) {
    tips_ = tips;
    ok_ = std::move(okCallback);
    cancel_ = std::move(cancelCallBack);
    if (built_) fill();
}

void AlertWithTallo::fill() {
    message_->setText(tips_);
}

void AlertWithTallo::onButton(int id) {
    // A callback may open the screen that closes this box; it runs on its own copy.
    auto keep = sharedFrom(this);
    auto call = id == kShareId ? ok_ : cancel_;
    if (call) {
        call();
    } else if (gm.viewManager) {
        // A box shown without that answer would hold the player: the button closes it.
        gm.viewManager->closeView(viewId);
    }
}

void AlertWithTallo::close() {
    built_ = false;
    ok_ = nullptr;
    cancel_ = nullptr;
    BaseView::close();
}

}  // namespace dugout
