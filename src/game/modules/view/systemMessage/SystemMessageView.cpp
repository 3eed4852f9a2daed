#include "game/modules/view/systemMessage/SystemMessageView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/TextId.h"
#include "game/manager/ChatManager.h"
#include "game/modules/view/systemMessage/MessageBar.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr TextId kTitle{101661};
constexpr double kListX = 190, kListY = 150, kListW = MessageBar::kWidth, kGap = 12;
// The panel frames the title and the list. The list keeps the margin of its sides at its foot too: a row
// that scrolls out is cut by the list's own edge, inside the panel, never under the rim.
constexpr double kPanelTop = kListY - 66, kPanelBottom = 624, kMargin = 20;
// Where the window cuts the stage's sides the panel ends above the way back, which then sits beneath it.
constexpr double kCutPanelBottom = 540;
}  // namespace

SystemMessageView::SystemMessageView() : BaseView(UIType::SYSTEM_MESSAGE_VIEW) {
    setName("systemMessage");
    addAtlas("systemMessage");
    isDestroyAts = true;
}

void SystemMessageView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitBg"), false, 1136, 640);
    // Where the window cuts the stage's sides the panel moves in from the right edge.
    const double x = std::min(kListX, Core::rightEdge(1136 - 4) - 880);
    const double panelBottom = x < kListX ? kCutPanelBottom : kPanelBottom;
    const double listH = panelBottom - kMargin - kListY;
    auto panel = UiFactory::creatImage(this, x - kMargin, kPanelTop, UiFactory::texture("systemMessage_panel"), false,
                                       kListW + 2 * kMargin, panelBottom - kPanelTop);
    panel->setName("systemMessage.panel");
    UiFactory::creatImage(this, x - 6, kListY - 60, UiFactory::texture("systemMessage_titleIcon"));
    UiFactory::creatTextField(this, x + 56, kListY - 56, 400, 44, LanguageBag::getWords(kTitle), 30, 0xFFFFFF, true);
    hint_ = UiFactory::creatTextField(this, x, kListY + 160, kListW, 44, kEmptyHint, 28, 0xCFE0FF, true, "center");
    scroll_ = ScrollSprint::create(kListW, static_cast<int>(listH), false, 0, 0, -1, -1, false);
    scroll_->setPosition(x, kListY);
    addChild(scroll_);
    auto back = UiFactory::creatButton(this, Core::leftEdge(30), 548, UiFactory::texture("funBtn_back"),
                                       Callback<const Value&>::bind(this, [this](const Value&) {
                                           if (gm.viewManager) gm.viewManager->openView(UIType::MAIN_FACE);
                                       }));
    back->setName("systemMessage.back");
    addChild(TeamInfoFace::getInstance());

    EventDrive::registerEvent(ChatManager::UPDATE_SHOW_SYSTEM_MESSAGE_LIST,
                              EventHandler(this, &SystemMessageView::onPushed));
    EventDrive::registerEvent(ChatManager::SHOW_MAIL_VIEW_LIST, EventHandler(this, &SystemMessageView::onFill));
    if (gm.systemMessageManger) gm.systemMessageManger->getMailInfo();
}

void SystemMessageView::place(const std::shared_ptr<MessageBar>& row) {
    // Each row goes under those already listed, from the page or from a push.
    row->setY(nextY_);
    nextY_ += row->boxHeight() + kGap;
    rows_.push_back(row);
    scroll_->addItem(row);
}

void SystemMessageView::onFill(const EventPayload&) {
    // The page fills the list once an opening.
    EventDrive::removeEvent(ChatManager::SHOW_MAIL_VIEW_LIST, EventHandler(this, &SystemMessageView::onFill));
    if (!gm.systemMessageManger) return;
    auto& mails = gm.systemMessageManger->mailList;
    hint_->setVisible(mails.empty());
    for (auto& mail : mails) {
        auto row = MessageBar::create();
        row->update(mail);
        place(row);
    }
}

void SystemMessageView::onPushed(const EventPayload& payload) {
    auto row = MessageBar::create();
    if (const auto* mail = std::any_cast<Mail>(&payload)) {
        Mail shown = *mail;
        row->update(shown);
    } else if (const auto* message = std::any_cast<ServerAdminMessage>(&payload)) {
        row->update(*message);
    } else {
        return;
    }
    place(row);
    hint_->setVisible(false);
}

void SystemMessageView::unlisten() {
    EventDrive::removeEvent(ChatManager::UPDATE_SHOW_SYSTEM_MESSAGE_LIST,
                            EventHandler(this, &SystemMessageView::onPushed));
    EventDrive::removeEvent(ChatManager::SHOW_MAIL_VIEW_LIST, EventHandler(this, &SystemMessageView::onFill));
}

void SystemMessageView::close() {
    unlisten();
    rows_.clear();
    BaseView::close();
}

}  // namespace dugout
