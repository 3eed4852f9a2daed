/*
 * Builds the rules dialog over a dimmed stage: a title, the word-wrapped rules text and two
 * buttons that both close it. The constructor sets the view's id and atlas, and initView lays the
 * panel out from kW and kH.
 */
#include "game/modules/view/gessPic/GessPicSpecView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {
constexpr TextId kTitle{102611}, kRules{50000214}, kCancel{100355}, kOk{100451};
constexpr std::uint32_t kInk = 0x1B2F52;
}  // namespace

GessPicSpecView::GessPicSpecView() : BaseView(UIType::GESS_PIC_SPEC) {
    setName("gessPicSpec");
    // Opened over the feature's main screen, it shares that screen's atlas; listed here too, it can also
    // be opened on its own.
    addAtlas("gessPic");
    isDestroyAts = true;
}

void GessPicSpecView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto panel = UiFactory::creatNewViewBg1(*this, kW, kH);
    auto* p = panel.get();
    dialog::title(*p, kW, LanguageBag::getWords(kTitle));
    auto rules = UiFactory::creatTextField(p, 70, 116, kW - 140, 230, LanguageBag::getWords(kRules), 22, 0x33476B);
    rules->setWordWrap(true);
    rules->setLeading(6);
    // Cancel and OK share this callback, as there is nothing to confirm. Without a view manager a
    // tap does nothing.
    auto close = Callback<int>::bind(this, [this] {
        if (gm.viewManager) gm.viewManager->closeView(UIType::GESS_PIC_SPEC);
    });
    dialog::cancelButton(*p, 110, dialog::buttonY(kH), 200, close, LanguageBag::getWords(kCancel))->setName("cancel");
    // The left edge is 700 - 310 = 390, so a 200 wide button ends at 590, 110 short of the panel's
    // edge, mirroring cancel's 110 on the left.
    UiFactory::creatScale3Button(p, kW - 310, dialog::buttonY(kH), "buttonImg2", close, 200, LanguageBag::getWords(kOk))
        ->setName("ok");
}

}  // namespace dugout
