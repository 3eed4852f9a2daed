#include "game/modules/view/notice/NoticeWebView.h"

#include "game/core/Dialogs.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/modules/view/notice/NoticeManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/text/TextField.h"
#include "platform/web/WebView.h"

namespace dugout {

NoticeWebView::NoticeWebView() : BaseView(UIType::WEB_NOTICE_VIEW) {
    setName("noticeWeb");
    addAtlas("noticeResource");
}

void NoticeWebView::initView() {
    home_ = gm.noticeManager ? gm.noticeManager->noticeUrl : std::string();
    // Only pages on the web are shown; anything else is no notice at all.
    if (!NoticeManager::isWebAddress(home_)) {
        if (gm.viewManager && gm.viewManager->curOpenViewId == UIType::MAIN_FACE) Dialogs::showToast(kNoNotice);
        Juggler::main().delayCall(Callback<>(this, &NoticeWebView::closeNow), 0);
        return;
    }
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    // The frame keeps below the build stamp and the version that the login screen shows along its top, and
    // inside the stage at its foot; the title stands as a tab over the frame's top edge. The page is read in the light
    // well that the dialogs use, not on a bare white sheet.
    UiFactory::creatImage(this, kPageX - 16, kFrameY, UiFactory::texture("noticeFrame"), false, kPageW + 32, kFrameH)
        ->setName("frame");
    if (auto t = UiFactory::texture("noticePage")) {
        auto well = UiFactory::creatScale9Image(t, 12, 12, t->width() - 24, t->height() - 24);
        well->setSize(kPageW + 12, kPageH + 12);
        well->setPosition(kPageX - 6, kPageY - 6);
        well->setTouchable(false);
        addChild(well);
    }
    UiFactory::creatImage(this, (1136 - 520) / 2.0, 10, UiFactory::texture("noticeTitleBg"), false, 520, 50);
    title_ = UiFactory::creatTextField(this, (1136 - 500) / 2.0, 10, 500, 50, "公告", 28, 0xFFF4B0, true, "center");
    title_->setVAlign(VAlign::Center);
    title_->setName("title");
    back_ = UiFactory::creatButton(this, kPageX, 10, UiFactory::texture("noticeBackBtn"),
                                   ButtonL::Click(this, &NoticeWebView::onBack), {}, Value(1));
    back_->setScale(0.75);
    back_->setName("back");
    back_->setVisible(false);
    auto close = UiFactory::creatScale3Button(this, (1136 - 260) / 2.0, kPageY + kPageH + 10, "noticeCloseBtn",
                                              Callback<int>(this, &NoticeWebView::onClose), 260, "关闭公告", 2,
                                              0xFFFFFF, -4, 28);
    close->setName("close");
    if (Game* root = Game::instance()) root->addChild(sharedFrom(this));

    // One web view for the whole client: this screen's.
    web_ = std::make_shared<WebView>(kPageW, kPageH);
    web_->setName("page");
    web_->setPosition(kPageX, kPageY);
    web_->setBackgroundVisible(false);
    addChild(web_);
    web_->loaded.add(Callback<>(this, &NoticeWebView::onPageShown));
    web_->failed.add(Callback<const std::string&>(this, &NoticeWebView::onPageFailed));
    web_->load(home_);
}

void NoticeWebView::onPageShown() {
    if (!web_) return;
    if (!web_->title().empty()) title_->setText(web_->title());
    back_->setVisible(web_->url() != home_);
}

void NoticeWebView::onPageFailed(const std::string&) {
    Dialogs::showToast(kNoNotice);
    closeNow();
}

void NoticeWebView::onBack(const Value&) {
    if (!web_ || web_->url() == home_) return;
    web_->load(home_);
}

void NoticeWebView::onClose(int) {
    closeNow();
}

void NoticeWebView::closeNow() {
    disposeWeb();
    if (gm.viewManager && gm.viewManager->isOpenView(viewId))
        gm.viewManager->closeView(viewId);
    else if (gm.noticeManager)
        gm.noticeManager->hasNewNotic = false;
}

void NoticeWebView::disposeWeb() {
    if (!web_) return;
    web_->stop();
    web_->removeFromParent();
    web_->dispose();
    web_.reset();
}

void NoticeWebView::onDispose() {
    // However it closes, the page goes and the new-notice mark with it.
    disposeWeb();
    if (gm.noticeManager) gm.noticeManager->hasNewNotic = false;
    BaseView::onDispose();
}

}  // namespace dugout
