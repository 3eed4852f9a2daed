/*
 * Sends the quiz's requests and applies the replies to whichever screen embeds the list. On the
 * entry screen show leads to onList, which stacks the rows. On the sheet, slideFromLeftToFight
 * must come before showGuessinfo, because it records the sheet and builds the pager that
 * onGuessinfo fills. A successful submission or claim ends in reload, so the screen is redrawn
 * from a fresh server reply and not from local guesses. The sheet is held weakly and locked again
 * in each handler, as it may be gone when a reply arrives.
 */
#include "game/modules/view/footballLotteryQuiz/FootballLotteryQuizList.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/ItemManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/footballLotteryQuiz/FootballGuessinfoView.h"
#include "game/modules/view/footballLotteryQuiz/FootballLotteryQuizManager.h"
#include "game/modules/view/footballLotteryQuiz/FootballLotteryQuizView.h"
#include "game/modules/view/store/StoreManager.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/pageSprint/PageSprint.h"
#include "net/ServiceManager.h"
#include "services/FootballLotteryQuizService.h"

namespace dugout {

namespace {
constexpr TextId kNoGame{50000285};
constexpr TextId kUnpicked{50000280};
constexpr TextId kSubmitted{50000282};
constexpr TextId kUnpickedClaim{50000283};
constexpr TextId kFewTickets{50000341};

using Manager = FootballLotteryQuizManager;

// The stake chooser's function, handed to the pop-up layer with its event.
using StakeFunction = std::function<void(int)>;
}  // namespace

std::shared_ptr<FootballLotteryQuizList> FootballLotteryQuizList::create() {
    return std::make_shared<FootballLotteryQuizList>();
}

void FootballLotteryQuizList::slideUpAndDown(double width, double height) {
    scroll_ = ScrollSprint::create(width, static_cast<int>(height), false, 0, 10, -1, -1, false);
    scroll_->setName("scroll");
    addChild(scroll_);
}

void FootballLotteryQuizList::show() {
    if (NetManager::footballLotteryQuizService)
        NetManager::footballLotteryQuizService->requestsFootballLotteryQuizInfo(
            ServiceManager::Reply(this, &FootballLotteryQuizList::onList));
}

// Old rows leave both rows_ and the scroll area before new ones are added, so a second reply
// replaces the list instead of extending it.
void FootballLotteryQuizList::onList(const Value& reply) {
    const Value& list = reply["rsp"]["list"];
    rows_.clear();
    if (scroll_) scroll_->clear(true, true);
    // A reply without a usable list is treated like an empty one: the player gets a message, and
    // closing it leads to the activity centre.
    if (!list.isArray() || list.empty()) {
        auto& gm = GameManager::getInstance();
        Alert::show(LanguageBag::getWords(kNoGame), Callback<>::bind(this, [&gm] {
                        if (gm.viewManager) gm.viewManager->openView(UIType::ACTIVITY_CENTER);
                    }));
        return;
    }
    double y = 0;
    for (const Value& entry : list.elements()) {
        auto row = FootballLotteryQuizItemUI::create(entry);
        row->setName("game" + std::to_string(rows_.size()));
        row->setPosition(0, y);
        if (scroll_) scroll_->addItem(row);
        rows_.push_back(row);
        // Rows are placed by a fixed pitch, not by their own height: the first three stand at y 0,
        // 178 and 356.
        y += kRowPitch;
    }
}

// Can be called again for the same sheet, as reload does. The size is remembered for that purpose,
// and the old pager is removed before a new one takes its place.
void FootballLotteryQuizList::slideFromLeftToFight(const std::shared_ptr<FootballGuessinfoView>& sheet, double width,
                                                   double height) {
    sheet_ = sheet;
    pagerW_ = width;
    pagerH_ = height;
    auto& gm = GameManager::getInstance();
    // Set before the pages exist, since each page finds its sheet through _m when it draws and
    // stays blank without it.
    if (gm.footballLotteryQuizManager) gm.footballLotteryQuizManager->_m = sheet;
    if (pager_) pager_->removeFromParent(true);
    pager_ = PageSprint::create<FootballGuessinfoItemUI>(
        width, static_cast<int>(height), static_cast<int>(width),
        Callback<PageBaseItem&>(this, &FootballLotteryQuizList::onPageChanged));
    pager_->setName("pages");
    addChild(pager_);
}

std::shared_ptr<FootballGuessinfoView> FootballLotteryQuizList::sheet() const {
    return sheet_.lock();
}

void FootballLotteryQuizList::showGuessinfo() {
    auto& gm = GameManager::getInstance();
    if (!gm.footballLotteryQuizManager || !NetManager::footballLotteryQuizService) return;
    // Kept in the list so that the later submit and claim requests name the same game this sheet
    // was loaded for.
    gameId_ = gm.footballLotteryQuizManager->_data["gameId"];
    NetManager::footballLotteryQuizService->requestsFootballGuessinfo(
        ServiceManager::Reply(this, &FootballLotteryQuizList::onGuessinfo), gameId_);
}

// Uses the size saved by the first slideFromLeftToFight. The new pager stays empty until the reply
// to showGuessinfo fills it.
void FootballLotteryQuizList::reload() {
    slideFromLeftToFight(sheet(), pagerW_, pagerH_);
    showGuessinfo();
}

// Applies one reply in a fixed order: the manager's submitted sheet, the sheet's picks and
// markers, the results, the pages, and last the control. Each later step reads what the earlier
// ones stored.
void FootballLotteryQuizList::onGuessinfo(const Value& reply) {
    auto view = sheet();
    auto& manager = GameManager::getInstance().footballLotteryQuizManager;
    if (!view || !manager) return;
    const Value& rsp = reply["rsp"];
    const Value& myguess = rsp["myguess"];
    const std::string gameId = gameId_.asString();

    // The manager is shared between games, so the previous game's sheet is cleared before this
    // reply is read; otherwise its picks would be counted here too.
    manager->myguessArr.clear();
    manager->Quizmyguess = Manager::SHEET_NONE;
    if (myguess.isObject()) {
        manager->myguessArr = Manager::splitPicks(myguess["guesData"].asString());
        manager->QuizState = myguess["awardState"].asInt();
        manager->Quizmyguess = Manager::SHEET_SUBMITTED;
        view->isSub = true;
    }
    const int state = view->gameState();
    // A settled game without a sheet of the player's gets a state of its own, apart from
    // SHEET_NONE and SHEET_SUBMITTED.
    if (state == Manager::STATE_SETTLED && !myguess.isObject()) manager->Quizmyguess = Manager::SHEET_SETTLED_WITHOUT;

    view->_CheckWin.clear();
    // Starts again from seven open places, so a submitted or stored sheet that is shorter leaves
    // the remainder at PICK_NONE.
    view->_curArr.assign(Manager::kMatches, Manager::PICK_NONE);
    // Points into the manager's own storage and is used at once. Do not keep it, as storing
    // another game's picks can move that storage. A submitted sheet takes precedence over these
    // picks.
    const std::vector<int>* unsent = manager->traversalQuizmyguessArr(gameId);
    // Only the first seven places of a sheet are read; a shorter one leaves the rest open.
    if (myguess.isObject()) {
        for (std::size_t i = 0; i < manager->myguessArr.size() && i < Manager::kMatches; ++i) {
            view->_curArr[i] = manager->myguessArr[i];
            showQuizText(manager->myguessArr[i], static_cast<int>(i));
        }
    } else if (unsent) {
        for (std::size_t i = 0; i < unsent->size() && i < Manager::kMatches; ++i) {
            view->_curArr[i] = (*unsent)[i];
            showQuizText((*unsent)[i], static_cast<int>(i));
        }
    }

    oplist_ = rsp["oplist"];
    // Results are worked out only for a settled game. In other states _CheckWin stays empty, which
    // makes isRightPick false for every place.
    if (state == Manager::STATE_SETTLED)
        for (const Value& match : oplist_.elements())
            view->_CheckWin.push_back(Manager::CheckWinning(match["homeResult"], match["awayResult"]));

    if (pager_) {
        PageSprint::Data pages;
        int index = 0;
        for (const Value& match : oplist_.elements()) {
            if (index >= Manager::kMatches) break;
            // The index travels with the match so that a page knows which pick is its own. At most
            // seven pages are made, matching the seven markers.
            pages.emplace_back(FootballGuessinfoItemUI::Data{match, index++});
        }
        // The picks are already in _curArr at this point, so the new pages can highlight them when
        // they draw.
        pager_->updateDatas(std::move(pages));
        pager_->setCurrentPage(1);
    }
    // Runs last because it tallies myguessArr against _CheckWin, reads Quizmyguess and QuizState,
    // and colours the markers by the pager's current page.
    view->showBtn();
}

void FootballLotteryQuizList::onPageChanged(PageBaseItem&) {
    if (pager_) setPage(pager_->currentPage());
}

// Takes a page number from 1. It only turns the pager; the markers are recoloured through the page
// callback, by way of setPage.
void FootballLotteryQuizList::ClickSetPage(int page) {
    if (pager_) pager_->setCurrentPage(page);
}

void FootballLotteryQuizList::setPage(int page) {
    if (auto view = sheet()) view->colourMarkers(page);
}

void FootballLotteryQuizList::showQuizText(int code, int index) {
    if (code == Manager::PICK_NONE) return;
    if (auto view = sheet()) view->setMarkerText(index, code);
}

void FootballLotteryQuizList::SubmitQuizData() {
    auto view = sheet();
    if (!view) return;
    const int open = Manager::firstUnpicked(view->_curArr);
    // The size test catches a sheet of the wrong length whose entries are all picked, for which
    // firstUnpicked returns -1.
    if (open >= 0 || view->_curArr.size() != Manager::kMatches) {
        // Leads the player to the first gap: place 3 open gives page 4. For a wrong length without
        // a gap, -1 is raised to 0 and the page is 1.
        const int page = std::max(open, 0) + 1;
        Alert::show(LanguageBag::getWords(kUnpicked), Callback<>::bind(this, [this, page] { ClickSetPage(page); }));
        return;
    }
    auto& gm = GameManager::getInstance();
    if (!gm.viewManager) return;
    gm.viewManager->openView(UIType::FOOTBALL_LOTTERY_QUIZ_PROMT_INFO, false);
    // The function handed over holds the list weakly, because the chooser may still be open after
    // the sheet has closed. A stake chosen then does nothing.
    std::weak_ptr<FootballLotteryQuizList> self = sharedFrom(this);
    EventDrive::doEvent(Manager::PROMT_INFO, EventPayload(StakeFunction([self](int stake) {
                            if (auto list = self.lock()) list->submit(stake);
                        })));
}

// Runs when the stake is chosen, which can be well after SubmitQuizData made its checks, so the
// sheet and the picks are looked at afresh.
void FootballLotteryQuizList::submit(int stake) {
    auto view = sheet();
    auto& gm = GameManager::getInstance();
    if (!view || !gm.itemManager) return;
    // Only a whole sheet of seven picks is staked.
    if (!Manager::isFullSheet(view->_curArr)) return;
    // A stake equal to the tickets held is allowed: with 5 tickets a stake of 5 goes on, while 6
    // brings up the message and the offer to buy more.
    if (gm.itemManager->getUserPropNum(Manager::TICKET_PROP) < stake) {
        Alert::show(LanguageBag::getWords(kFewTickets), Callback<>::bind(this, [&gm] {
                        if (gm.storeManager) gm.storeManager->buyPropById(Manager::TICKET_PROP);
                    }));
        return;
    }
    if (!NetManager::footballLotteryQuizService) return;
    NetManager::footballLotteryQuizService->requestsSubmitQuizData(
        ServiceManager::Reply(this, &FootballLotteryQuizList::onSubmitted), gameId_, Value(stake),
        Value(Manager::joinPicks(view->_curArr)));
}

void FootballLotteryQuizList::onSubmitted(const Value&) {
    // Submitted only once the server took it: a refused sheet stays the player's to keep.
    if (auto view = sheet()) view->isSub = true;
    UpClew::addClew(LanguageBag::getWords(kSubmitted));
    // Loads the sheet back from the server, which sets Quizmyguess and so locks the pick buttons
    // and swaps the submit button for its faded picture. isSub is already set, so leaving before
    // that reply does not store the picks as unsent.
    reload();
}

void FootballLotteryQuizList::contestAward() {
    auto view = sheet();
    if (!view) return;
    // Looks at the picks on show, which onGuessinfo copied from the submitted sheet. A single open
    // place stops the claim before a request is sent.
    if (Manager::firstUnpicked(view->_curArr) >= 0) {
        Alert::show(LanguageBag::getWords(kUnpickedClaim));
        return;
    }
    if (!NetManager::footballLotteryQuizService) return;
    NetManager::footballLotteryQuizService->requestsContestAward(
        ServiceManager::Reply(this, &FootballLotteryQuizList::onAwarded), gameId_);
}

void FootballLotteryQuizList::onAwarded(const Value&) {
    // The claim's own reply is not read. The fresh sheet brings the new awardState, and a value of
    // 1 turns the claim button into the received picture.
    reload();
}

// Releases the rows, the pager and the scroll area before the base class disposes of the sprite
// itself.
void FootballLotteryQuizList::onDispose() {
    rows_.clear();
    pager_.reset();
    scroll_.reset();
    Sprite::onDispose();
}

}  // namespace dugout
