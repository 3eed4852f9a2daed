/*
 * Builds the friends screen: a tab bar beside a panel in which a paged list and a search box take
 * turns. A tap on a tab reaches selectTab(), which shows one of the two and has it load its
 * content. The list talks back through events, one with the number of gifts for the badge and one
 * asking for the requests to be fetched again. finish() undoes the registrations and closes both
 * parts, and it runs once however the screen is left.
 */
#include "game/modules/view/friend/FriendView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/TextId.h"
#include "game/manager/FriendManager.h"
#include "game/modules/view/chat/CountShow.h"
#include "game/modules/view/friend/FriendList.h"
#include "game/modules/view/friend/FriendSearch.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/TabBarL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
// In tab order: entry i labels the tab with id i + 1, the number that selectTab() switches on. A
// change of order here needs the same change there.
constexpr TextId kTabs[] = {TextId{50000226}, TextId{50000227}, TextId{50000228}, TextId{102518}};
constexpr int kBack = 100;
constexpr double kTabX = 40, kTabY = 110, kPanelX = 286, kPanelY = 100;
}  // namespace

// The first flag wins if both are set, and the general label serves when neither is.
const char* FriendView::inviteLabel(bool brioLogin, bool talloLogin) {
    if (brioLogin) return "邀请brio好友";
    if (talloLogin) return "邀请Tallo好友";
    return "邀请好友";
}

FriendView::FriendView() : BaseView(UIType::FUN_FRIEND) {
    setName("friend");
    addAtlas("friendView");
    isDestroyAts = true;
}

void FriendView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitBg"), false, 1136, 640);
    // The menu and the panel, 1076 wide from x 26 on the full stage, as one board: where a squarer window
    // cuts the stage's sides it is drawn smaller about its top left corner so as to keep 14 px from both
    // edges, every part keeping its place in it.
    auto board = std::make_shared<Sprite>();
    board->setName("board");
    {
        constexpr double kLeft = kTabX - 14, kRight = kPanelX - 16 + 832, kTop = kTabY - 20, kMargin = 14;
        // On a wide enough stage both limits give way to the board's own edges, 26 and 1102, so
        // the scale is 1 and the position 0, 0.
        const double left = std::max(kLeft, Core::leftEdge(kMargin));
        const double right = std::min(kRight, Core::rightEdge(1136 - kMargin));
        const double scale = (right - left) / (kRight - kLeft);
        board->setScale(scale);
        // Offsets the board so that its corner at 26, 90 lands on left, 90 after scaling. With
        // left 100 and right 1036 the scale is 936 / 1076, about 0.87, and the board goes to about
        // 77.4, 11.7.
        board->setPosition(left - kLeft * scale, kTop - kTop * scale);
    }
    addChild(board);
    UiFactory::creatImage(board.get(), kTabX - 14, kTabY - 20, UiFactory::texture("friend_menu_bg"))->setName("menu");
    UiFactory::creatImage(board.get(), kPanelX - 16, kPanelY - 10, UiFactory::texture("friend_panel_bg"))
        ->setName("panel");
    tabs_ = TabBarL::create(UiFactory::texture("friend_tab"), UiFactory::texture("friend_tab_sel"),
                            Callback<const Value&>(this, &FriendView::onTab), 92, false);
    tabs_->setPosition(kTabX, kTabY);
    board->addChild(tabs_);
    for (int i = 0; i < 4; ++i)
        tabs_->addBtn(Value(i + 1), LanguageBag::getWords(kTabs[i]), 0xFFFFFF, 26)
            ->setName("friend.tab" + std::to_string(i + 1));
    // The badge of the gifts waiting sits on the fourth tab.
    badge_ = CountShow::create();
    // Three tab steps of 92 below the first tab, less 10: y is 110 + 276 - 10 = 376. The 92 has to
    // match the step given to the tab bar.
    badge_->setPosition(kTabX + 150, kTabY + 3 * 92 - 10);
    board->addChild(badge_);

    list_ = FriendList::create();
    list_->setPosition(kPanelX, kPanelY);
    board->addChild(list_);
    search_ = FriendSearch::create();
    search_->setPosition(kPanelX, kPanelY);
    search_->setVisible(false);
    board->addChild(search_);

    auto& sdk = gm.sdkManger;
    // Guests get no invite button. Without an SDK manager the button is there with the general
    // label, but onInvite() then does nothing.
    if (!sdk || sdk->notGuestState(false)) {
        const bool brio = sdk && sdk->isBrioLogin(), tallo = sdk && sdk->isTalloLogin();
        UiFactory::creatButton(board.get(), kTabX, 466, UiFactory::texture("friend_inviteBtn"),
                               Callback<const Value&>(this, &FriendView::onInvite), inviteLabel(brio, tallo), Value(),
                               0xFFFFFF, 24)
            ->setName("friend.invite");
    }
    // Added to the view and not to the board, so it keeps its full size when the board is drawn
    // smaller.
    UiFactory::creatButton(this, Core::leftEdge(30), 548, UiFactory::texture("funBtn_back"),
                           Callback<const Value&>::bind(this, [this](const Value&) { closeBtnHandler(kBack); }))
        ->setName("friend.back");
    addChild(TeamInfoFace::getInstance());

    EventDrive::registerEvent(FriendList::UPDATE_TILICOUNT, EventHandler(this, &FriendView::onGiftCount));
    EventDrive::registerEvent(FriendManager::TYPE_REFLESH_APPLYE_LIST,
                              EventHandler(this, &FriendView::onRefreshRequests));
    // Has to stay last: choosing a tab leads to onTab(), which uses list_ and search_, and the
    // list's reply raises the count event registered above.
    tabs_->selectBtnById(Value(1));
}

void FriendView::onTab(const Value& id) {
    selectTab(id.asInt());
}

// Ids outside 1 to 4 change nothing. Going to the search only hides the list: a friends reply
// still on its way fills it and updates the badge all the same.
void FriendView::selectTab(int tab) {
    if (tab < 1 || tab > 4) return;
    tab_ = tab;
    const bool searching = tab == 2;
    list_->setVisible(!searching);
    search_->setVisible(searching);
    switch (tab) {
        case 1: list_->show(std::string(FriendManager::TYPE_MY_FRIEND)); break;
        case 2: search_->show(); break;
        case 3: list_->show(std::string(FriendManager::TYPE_APPLY_FRIEND)); break;
        default: list_->show(std::string(FriendManager::TYPE_RECEIVE_TILI)); break;
    }
}

void FriendView::onGiftCount(const EventPayload& payload) {
    // The type read here has to match the one FriendList::onFriends() sends. The number comes with
    // the friends reply, so the badge changes when friends are loaded, not when the gifts tab is
    // opened.
    badge_->update(payloadAs<int>(payload));
}

// Raised by the list after every fifth answer. Calling show() again empties the list, renews its
// listeners and fetches the requests that are left.
void FriendView::onRefreshRequests(const EventPayload&) {
    search_->setVisible(false);
    list_->setVisible(true);
    list_->show(std::string(FriendManager::TYPE_APPLY_FRIEND));
}

void FriendView::onInvite(const Value&) {
    auto& sdk = gm.sdkManger;
    if (sdk && sdk->notGuestState()) sdk->addPlatformFiend();
}

void FriendView::finish() {
    // Both closeBtnHandler() and close() come through here, and one exit may run both. The flag
    // keeps the tutorial step from being set twice.
    if (finished_) return;
    finished_ = true;
    if (gm.guideManager) gm.guideManager->setCurrentStep(kTutorialGroup);
    EventDrive::removeEvent(FriendList::UPDATE_TILICOUNT, EventHandler(this, &FriendView::onGiftCount));
    EventDrive::removeEvent(FriendManager::TYPE_REFLESH_APPLYE_LIST,
                            EventHandler(this, &FriendView::onRefreshRequests));
    if (list_) list_->close();
    if (search_) search_->close();
}

void FriendView::closeBtnHandler(int id) {
    // Done before the base class takes over, while the list and the search are still there to be
    // closed.
    finish();
    BaseView::closeBtnHandler(id);
}

void FriendView::close() {
    // A view that was never initialised has registered nothing, and the tutorial step must not be
    // set for it either.
    if (isInit) finish();
    BaseView::close();
}

}  // namespace dugout
