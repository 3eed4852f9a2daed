/*
 * Builds the menu, the two lists and the back button, and shows one list at a time. selectTab
 * empties the list being left and has the other one query the server; the replies come back as
 * count events that update the log line. The rows reach the shared actions (looking at a club,
 * challenging, befriending) through static methods, so they need no pointer to the view.
 */
#include "game/modules/view/friendly/FriendlyMatchView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/friendly/FriendlyChallengeList.h"
#include "game/modules/view/friendly/FriendlyMatchList.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "platform/display/Quad.h"

namespace dugout {

namespace {
constexpr int kTab1 = 50000230;
constexpr int kTab2 = 50000231;
constexpr int kDaily = 102602;
constexpr int kLogUnknown = 50000232;
constexpr int kLogCount = 102603;
constexpr int kOutOfChallenges = 102581;
constexpr int kFriendAsked = 102534;
constexpr int kOk = 100451;
constexpr int kCancel = 100355;
constexpr int kTutorialGroup = 12;
constexpr int kHub = 161;
constexpr double kMenuX = 22, kMenuY = 100, kMenuW = 220, kMenuH = 470, kListX = 272, kListY = 100, kListRight = 1112;

// What is left of today's friendly challenges. Without a player manager it is 0, which makes
// challenge ask first.
int dailyCount() {
    auto& pm = GameManager::getInstance().playerManager;
    return pm ? pm->teamStat->dailyFriendGameCount : 0;
}
}  // namespace

double FriendlyMatchView::menuX() {
    return std::max(kMenuX, Core::leftEdge(14));
}

// On the full stage the menu ends at 242 and the gap at 258, so 272 holds. With the menu moved in
// to 60 the list starts at 60 + 220 + 16 = 296.
double FriendlyMatchView::listX() {
    return std::max(kListX, menuX() + kMenuW + 16);
}

// 1112 - 272 gives the full 840; a list starting at 296 under the same right edge leaves 816.
double FriendlyMatchView::rowWidth() {
    return std::min(kListRight, Core::rightEdge(1136 - 16)) - listX();
}

FriendlyMatchView::FriendlyMatchView() : BaseView(UIType::FRIENDLY_MATCH) {
    addAtlas("friendMatch");
    addAtlas("circuitBgResource");
    isDestroyAts = true;
}

void FriendlyMatchView::initView() {
    pkdraw::image(this, "circuitBg");
    auto band = [this](double y, double h) {
        auto q = std::make_shared<Quad>(1136, h, 0x050a14);
        q->setAlpha(0.6);
        q->setY(y);
        q->setTouchable(false);
        addChild(q);
    };
    band(0, 86);
    band(598, 42);

    const double menu = menuX() - kMenuX;  // how far the menu moved in
    pkdraw::image(this, "friendMatch_menu_back", menu + kMenuX, kMenuY)->setName("friendly.menu");
    pkdraw::image(this, "friendMatch_menu_title", menu + 32, 112);
    for (int i = 0; i < 2; ++i) {
        auto b = Button::create(pkdraw::texture("friendMatch_menu_item_back"));
        b->setPosition(menu + 37, 196 + 86 * i);
        b->setScaleWhenDown(0.96);
        tabLabels_[i] = pkdraw::text(nullptr, 0, 0, 190, 70, LanguageBag::getWords(i == 0 ? kTab1 : kTab2), 28,
                                     0xFFFFFF, true, HAlign::Center);
        b->setLabel(tabLabels_[i]);
        // Tabs are numbered from 1 while the arrays count from 0.
        b->onTriggered.add(Callback<>::bind(this, [this, i] { selectTab(i + 1); }));
        addChild(b);
        tabs_[i] = b;
    }
    daily_ = pkdraw::text(this, menu + 32, 392, 200, 30, "", 20, 0xFFFFFF, true, HAlign::Center);
    daily_->setText(LanguageBag::getWords(kDaily, {std::to_string(dailyCount()) + "/" + std::to_string(kDailyTotal)}));
    log_ = pkdraw::text(this, menu + 32, 428, 200, 30, LanguageBag::getWords(kLogUnknown), 20, 0xFFD34D, true,
                        HAlign::Center);

    matchList = FriendlyMatchList::create();
    matchList->setPosition(listX(), kListY);
    addChild(matchList);
    challengeList = FriendlyChallengeList::create();
    challengeList->setPosition(listX(), kListY);
    addChild(challengeList);

    // At the menu panel's foot, centred and inside its rim.
    auto back = Button::create(pkdraw::texture("funBtn_back"));
    // The button's foot lands at 100 + 470 - 12 = 558 whatever the height of its texture.
    back->setPosition(menu + kMenuX + (kMenuW - back->width()) / 2, kMenuY + kMenuH - 12 - back->height());
    back->setName("friendly.back");
    back->setScaleWhenDown(0.9);
    back->onTriggered.add(Callback<>::bind(this, [this] { closeBtnHandler(kHub); }));
    addChild(back);
    addChild(TeamInfoFace::getInstance());

    // Registered before the first tab is opened, since the reply to that tab's query raises the
    // event.
    EventDrive::registerEvent(CHALLENGE_COUNT_UPDATE, EventHandler(this, &FriendlyMatchView::onCount));
    // tab_ is still 0 here, so this call passes the same-tab test and loads the first list.
    selectTab(1);
}

void FriendlyMatchView::selectTab(int tab) {
    // Opening the same tab again would empty its list and query once more; numbers other than 1
    // and 2 have no list to show.
    if (tab == tab_ || (tab != 1 && tab != 2)) return;
    tab_ = tab;
    for (int i = 0; i < 2; ++i) {
        bool on = i + 1 == tab;
        tabs_[i]->setUpState(pkdraw::texture(on ? "friendMatch_menuitem_selected" : "friendMatch_menu_item_back"));
        tabLabels_[i]->setColor(on ? 0xFFFFFF : 0xB5C7DC);
    }
    matchList->setVisible(tab == 1);
    challengeList->setVisible(tab == 2);
    if (tab == 1) {
        challengeList->hide();
        matchList->show();
    } else {
        matchList->hide();
        challengeList->show();
    }
}

void FriendlyMatchView::onCount(const EventPayload& payload) {
    // A payload that is not exactly an int gives a null pointer and is shown as 0.
    const int* count = std::any_cast<int>(&payload);
    log_->setText(LanguageBag::getWords(kLogCount, {count ? *count : 0}));
}

void FriendlyMatchView::lookTeam(int teamId) {
    if (auto& pm = GameManager::getInstance().playerManager) pm->lookTeamInfo(teamId, UIType::FRIENDLY_MATCH);
}

void FriendlyMatchView::challenge(int teamId) {
    // Holds only the club id, so it can still run from the alert after the row has been reused or
    // removed.
    auto start = [teamId] {
        if (auto& m = GameManager::getInstance().pkManager) m->startFriendPK(teamId);
    };
    // No challenges left today only asks first: the server decides what such a match is worth.
    if (dailyCount() <= 0) {
        Alert::show(LanguageBag::getWords(kOutOfChallenges, {kDailyTotal}), Callback<>::unowned(start),
                    LanguageBag::getWords(kOk), LanguageBag::getWords(kCancel));
    } else {
        start();
    }
}

void FriendlyMatchView::befriend(int teamId) {
    // The toast and the event wait for the server's answer; nothing is announced at the moment of
    // the tap.
    PKLinks::get().invoke(
        "FriendService.addFriend", pkParams("friendId", teamId),
        [](const Value&) {
            PKLinks::get().toast(LanguageBag::getWords(kFriendAsked));
            EventDrive::doEvent(TYPE_ADD_FRIEND);
        },
        {}, true);
}

void FriendlyMatchView::close() {
    if (isInit) {
        // initView registers the handler, so a view closed before it ran has nothing to take back.
        EventDrive::removeEvent(CHALLENGE_COUNT_UPDATE, EventHandler(this, &FriendlyMatchView::onCount));
        PKLinks::get().setCurrentStep(kTutorialGroup);
    }
    BaseView::close();
}

}  // namespace dugout
