/*
 * Builds an empty notice panel and then waits for an event that brings the words. initView creates
 * the fields and registers the handler, onUpdate fills them in place as often as the event comes,
 * and onDispose takes the handler off again. An event sent before initView has run doesn't reach
 * this view.
 */
#include "game/modules/view/notice/NoticeView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/DataModules/Mail.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {
constexpr TextId kTitle{21600034};
constexpr TextId kButton{50000195};
constexpr double kW = 760, kH = 520, kTextW = 640, kTextH = 300;
}  // namespace

NoticeView::NoticeView() : BaseView(UIType::NOTICE_VIEW) {
    setName("notice");
    addAtlas("noticeResource");
}

void NoticeView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto panel = UiFactory::creatNewViewBg1(*this, kW, kH);
    auto* c = panel.get();
    title_ = dialog::title(*c, kW, LanguageBag::getWords(kTitle));
    title_->setName("title");
    scroll_ = ScrollSprint::create(kTextW, static_cast<int>(kTextH), false, 0, 0, -1, -1, false);
    // Centred across the panel: (760 - 640) / 2 leaves 60 on either side.
    scroll_->setPosition((kW - kTextW) / 2, 116);
    c->addChild(scroll_);
    content_ = UiFactory::creatTextField(nullptr, 0, 0, kTextW, kTextH, {}, 24, 0x1B2F52);
    content_->setHtml(true);
    content_->setName("content");
    scroll_->addItem(content_);
    auto ok = UiFactory::creatScale3Button(c, (kW - 360) / 2, kH - 100, "noticeWideBtn",
                                           Callback<int>(this, &NoticeView::onClose), 360,
                                           LanguageBag::getWords(kButton), -1, 0xFFFFFF, -4, 30);
    // The y given at creation, 420, is provisional: the final one depends on the button's own
    // height, known only once it exists.
    ok->setY(dialog::buttonY(kH, ok->height()));
    ok->setName("ok");
    // Registered last, because onUpdate uses the title and content fields without a null check.
    EventDrive::registerEvent(UPDATA, EventHandler(this, &NoticeView::onUpdate));
}

void NoticeView::onUpdate(const std::any& payload) {
    auto notice = payloadAs<ServerAdminMessage>(payload);
    title_->setText(notice.subject);
    // The text goes in before it is measured: words 700 high make the field 750, and words 100
    // high make it 150, less than the 300 it starts with.
    content_->setText(notice.content);
    // The text grows to what it holds, with room below its last line.
    content_->setHeight(content_->textHeight() + 50);
}

void NoticeView::onClose(int) {
    if (gm.viewManager) gm.viewManager->closeView(viewId);
}

void NoticeView::onDispose() {
    EventDrive::removeEvent(UPDATA, EventHandler(this, &NoticeView::onUpdate));
    BaseView::onDispose();
}

}  // namespace dugout
