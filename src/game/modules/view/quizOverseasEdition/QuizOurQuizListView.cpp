/*
 * Shows the player's bets as rows in a scrolling list, each with the match, the pick, the units
 * and how the bet stands. The list is either already held in the manager's _histList when initView
 * runs or comes later with the SHOWOURQUIZLISTDATA event; both ways lead to onList, which rebuilds
 * the rows from scratch. A won bet not yet claimed gets a button that asks the manager for the
 * award.
 */
#include "game/modules/view/quizOverseasEdition/QuizOurQuizListView.h"

#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/quizOverseasEdition/QuizOverseasEditionManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr TextId kRules{50000349};
constexpr TextId kOk{100451};
constexpr double kW = 1010, kH = 560, kListX = 30, kListY = 120, kListW = 950, kListH = 393;
constexpr std::uint32_t kGold = 0xFFD34D;

using Manager = QuizOverseasEditionManager;
}  // namespace

QuizOurQuizListView::QuizOurQuizListView() : BaseView(UIType::QUIZ_OUR_LIST_DATA) {
    setName("matchQuizHistory");
    // The quiz screen's pictures, listed so that the history can also open on its own; left loaded.
    addAtlas("quizOverseasEdition");
}

// Listens before the view is built. onList ignores a list that arrives before scroll_ exists, and
// initView then looks in _histList.
void QuizOurQuizListView::open() {
    EventDrive::registerEvent(Manager::SHOWOURQUIZLISTDATA, EventHandler(this, &QuizOurQuizListView::onList));
    listening_ = true;
    BaseView::open();
}

void QuizOurQuizListView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto panel = std::make_shared<Sprite>();
    panel->setPosition((1136 - kW) / 2, (640 - kH) / 2);
    addChild(panel);
    auto* p = panel.get();
    UiFactory::creatImage(p, 0, 0, UiFactory::texture("quiz_histBg"), false, kW, kH);
    UiFactory::creatTextField(p, 0, 22, kW, 44, "我的投注", 32, kGold, true, "center");
    UiFactory::creatButton(p, kW - 74, 10, UiFactory::texture("closeBtn"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    unlisten();
                                                    if (gm.viewManager) gm.viewManager->closeView(viewId);
                                                }))
        ->setName("close");
    UiFactory::creatButton(
        p, 30, 14, UiFactory::texture("quiz_rulesBtn"),
        ButtonL::Click::bind(
            this, [](const Value&) { Alert::show(LanguageBag::getWords(kRules), {}, LanguageBag::getWords(kOk), ""); }))
        ->setName("rules");
    scroll_ = ScrollSprint::create(kListW, static_cast<int>(kListH), false, 0, 10, -1, -1, false);
    scroll_->setName("rows");
    scroll_->setPosition(kListX, kListY);
    p->addChild(scroll_);
    empty_ =
        UiFactory::creatTextField(p, kListX, kListY + kListH / 2 - 40, kListW, 40, EMPTY, 28, 0xCFE0FF, true, "center");
    empty_->setName("empty");
    // Hidden until a list has come, so that waiting does not look like having no bets.
    empty_->setVisible(false);
    // The quiz screen's history button has asked for the list already; one that came first is shown.
    const Value& held = gm.quizOverseasEditionManager->_histList;
    // Has to follow the making of both scroll_ and empty_, since onList uses them.
    if (held.isArray()) onList(EventPayload(held));
}

// Replaces all rows and statuses_, which gets one entry for each row in the same order; the notice
// shows when there are none.
void QuizOurQuizListView::onList(const EventPayload& payload) {
    if (!scroll_) return;
    scroll_->clear(true, true);
    statuses_.clear();
    const Value list = payloadAs<Value>(payload);
    // The first row lies at 5, and each later one kRowPitch further down.
    double y = 5;
    int n = 0;
    for (const Value& bet : list.elements()) {
        auto row = std::make_shared<Sprite>();
        row->setName("bet" + std::to_string(n++));
        row->setPosition(0, y);
        // Won when the match result equals the pick, as with 1 and 1. A gameResult of -1 marks a
        // pending match, and a null one is ruled out separately because its number might equal the
        // pick.
        const bool won = bet["gameResult"].asInt() == bet["result"].asInt() && bet["gameResult"].asInt() != -1 &&
                         !bet["gameResult"].isNull();
        UiFactory::creatImage(row.get(), 0, 0,
                              UiFactory::texture(won ? "quiz_histexchangebg1" : "quiz_histexchangebg2"), false, kListW,
                              116);
        UiFactory::creatTextField(row.get(), 20, 10, 300, 30, Manager::showDate(bet["gameStartTime"].asInt64()), 22,
                                  0xCFE0FF, true);
        // The match across the row: home crest and name, the pick, away name and crest, the units.
        for (int side = 0; side < 2; ++side) {
            auto img = ImageL::getInstance(PictureName::url(PictureName::crest(bet[side == 0 ? "homeId" : "awayId"])));
            img->setShownSize(64, 64);
            // Crests and names keep a gap of 10: the home crest ends at 94 and its name starts at
            // 104, the away name ends at 596 and its crest starts at 606.
            img->setPosition(side == 0 ? 30 : 606, 42);
            row->addChild(img);
            UiFactory::creatTextField(row.get(), side == 0 ? 104 : 436, 56, 160, 34,
                                      bet[side == 0 ? "homeName" : "awayName"].asString(), 24, 0xFFFFFF, true,
                                      side == 0 ? "left" : "right")
                ->setAutoScale(true);
        }
        UiFactory::creatTextField(row.get(), 270, 56, 160, 34, Manager::pickLabel(bet["result"].asInt(), "VS", true),
                                  26, kGold, true, "center");
        UiFactory::creatTextField(row.get(), 676, 50, 70, 40, "X" + bet["num"].asString(), 30, kGold, true, "center");
        const double sx = kListW - 180, sy = 28;
        // State 0 on a won bet means the award is still to be claimed; in other states the row
        // shows it as claimed.
        if (won && bet["state"].asInt() == 0) {
            // Copied into the click handler, because the local list is gone when the button is
            // tapped.
            const Value id = bet["id"];
            UiFactory::creatButton(
                row.get(), sx, sy, UiFactory::texture("quiz_exchange"),
                ButtonL::Click::bind(this,
                                     [this, id](const Value&) { gm.quizOverseasEditionManager->getCurrentAward(id); }))
                ->setName("claim");
            statuses_.push_back("claim");
        } else {
            // The tests run from won to pending to lost, and the status below uses the same order
            // so that picture and status agree.
            const char* picture = won                               ? "quiz_getaward"
                                  : bet["gameResult"].asInt() == -1 ? "quiz_gameresult"
                                                                    : "quiz_notwin";
            UiFactory::creatImage(row.get(), sx, sy, UiFactory::texture(picture));
            statuses_.push_back(won ? "claimed" : bet["gameResult"].asInt() == -1 ? "pending" : "lost");
        }
        scroll_->addItem(row);
        y += kRowPitch;
    }
    empty_->setVisible(statuses_.empty());
}

// The close button and close both call this; the flag keeps the handler from being removed twice.
void QuizOurQuizListView::unlisten() {
    if (!listening_) return;
    listening_ = false;
    EventDrive::removeEvent(Manager::SHOWOURQUIZLISTDATA, EventHandler(this, &QuizOurQuizListView::onList));
}

void QuizOurQuizListView::close() {
    unlisten();
    BaseView::close();
}

}  // namespace dugout
