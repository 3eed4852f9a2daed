/*
 * Draws the quiz screen and keeps it current from three events: the match reply, pool changes and
 * team updates. initView builds the fixed parts, starts the countdown timer and asks the manager
 * for the match; onGame later fills the board, the ticker and the pool. Two timers run here, the
 * countdown's owned by the view and the ticker's held by the manager, and both must be stopped
 * when the screen goes. Leaving by the close button and being closed share that clean-up, which
 * can run twice.
 */
#include "game/modules/view/quizOverseasEdition/QuizOverseasEditionView.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/quizOverseasEdition/QuizOverseasEditionManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/TextfieldWithAnimation.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

namespace {
constexpr TextId kCoupons{50000350};
// Shown from the building of the screen until the first tick, which switches to kCountdown.
constexpr TextId kCountdownStart{50000012};
constexpr TextId kCountdown{105514};
constexpr TextId kRules{50000349};
constexpr TextId kOk{100451};
constexpr double kBarY = 556, kBoardX = 456, kBoardY = 150, kBoardW = 584, kBoardH = 330;
constexpr std::uint32_t kGold = 0xFFD34D;

using Manager = QuizOverseasEditionManager;

// Reads as 0 while the player manager or the team is not there yet; onTeam writes the figure again
// on a team update.
std::int64_t coupons() {
    auto& pm = GameManager::getInstance().playerManager;
    return pm && pm->team ? pm->team->fk : 0;
}
}  // namespace

// Lists should be made here rather than constructed directly, because the clip that hides rows
// outside the window is set here.
std::shared_ptr<QuizOurHistList> QuizOurHistList::create() {
    auto list = std::make_shared<QuizOurHistList>();
    list->setClipRect(Rectangle{0, 0, kWidth, kHeight});
    return list;
}

void QuizOurHistList::showGamePlayerGuessInfo(const Value& list) {
    auto& manager = *GameManager::getInstance().quizOverseasEditionManager;
    // The old timer goes before the rows it moves; otherwise a refill could leave two timers
    // stepping the new rows at double speed.
    manager.stopTicker();
    removeChildren(0, -1, true);
    // step and fadeAtEnds walk rows_, so it must be emptied together with the children and hold
    // the same rows.
    rows_.clear();
    int i = 0;
    for (const Value& pick : list.elements()) {
        auto row = std::make_shared<Sprite>();
        row->setTouchable(false);
        // The first row stands at 10, the second at 46, the fifth at 154.
        row->setPosition(0, kRowPitch * i + 10);
        UiFactory::creatImage(row.get(), 0, 0, UiFactory::texture("quiz_tickerRow"), false, kWidth, kRowHeight);
        UiFactory::creatTextField(row.get(), 10, 0, 180, kRowHeight, pick["teamName"].asString(), 26, 0xFFFFFF)
            ->setAutoScale(true);
        UiFactory::creatTextField(row.get(), 180, 0, 140, kRowHeight, Manager::pickLabel(pick["result"].asInt(), "vs"),
                                  22, kGold, true, "right");
        addChild(row);
        rows_.push_back(row);
        ++i;
    }
    // Needed before any step: a sixth row starts at 190 and ends at 222, 11 past the window's 211,
    // so it begins fully faded.
    fadeAtEnds();
    // Five rows end at 186 and fit in the window, so they stay still.
    if (rows_.size() > 5)
        manager._setInter = Juggler::main().delayCall(Callback<>(this, &QuizOurHistList::step), 0.05, 0);
}

// Moves the rows 0.8 up every 0.05 s, about 16 pixels a second, and sends a row that has left the
// top to the end of the queue.
void QuizOurHistList::step() {
    // One pitch for each of the other rows, plus 5: with six rows this is 185, just behind the
    // last one, so the spacing holds as they circle.
    const double restart = kRowPitch * (static_cast<double>(rows_.size()) - 1) + 5;
    for (auto& row : rows_) {
        row->setY(row->y() - 0.8);
        // At -30 a row is already fully faded, so the jump to the end can't be seen.
        if (row->y() <= -30) row->setY(restart);
    }
    // Comes after the moves, so that a row put back at the end gets the opacity of its new place
    // in the same step.
    fadeAtEnds();
}

void QuizOurHistList::fadeAtEnds() {
    // A row that the window's top or bottom cuts fades out over the first few pixels it passes the edge,
    // so that the ticker shows whole rows with no half name at either end, while they still circle.
    for (auto& row : rows_) {
        // The larger of the overhangs at the top and the bottom, zero or less when the row is
        // wholly inside. A row at -4 is 4 over and gets opacity 0.6; one at 185 is 6 over at the
        // bottom and gets 0.4.
        const double over = std::max(-row->y(), row->y() + kRowHeight - kHeight);
        row->setAlpha(over <= 0 ? 1 : std::max(0.0, 1 - over / kFade));
    }
}

QuizOverseasEditionView::QuizOverseasEditionView() : BaseView(UIType::QUIZ_OVERSEAS_EDITION) {
    setName("matchQuiz");
    addAtlas("quizOverseasEdition");
    isDestroyAts = true;
}

// Dereferences without a test, so the quiz manager must exist for as long as this view is in use,
// closing included.
Manager& QuizOverseasEditionView::manager() {
    return *gm.quizOverseasEditionManager;
}

void QuizOverseasEditionView::open() {
    // Registered before the base class opens the view, so an event raised meanwhile is not missed.
    // The handlers therefore test that their fields have been built.
    EventDrive::registerEvent(Manager::SHOWQUIZGAMEDATA, EventHandler(this, &QuizOverseasEditionView::onGame));
    EventDrive::registerEvent(Manager::MATCH_GUESS_POOL_CHANG, EventHandler(this, &QuizOverseasEditionView::onPool));
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &QuizOverseasEditionView::onTeam));
    listening_ = true;
    BaseView::open();
}

void QuizOverseasEditionView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("quiz_bg"), false, 1136, 640);
    UiFactory::creatImage(this, (1136 - 480) / 2.0, 18, UiFactory::texture("quiz_title"), false, 480, 96);

    UiFactory::creatImage(this, Core::leftEdge(96), 104, UiFactory::texture("mainmoneyicon"), false, 34, 34);
    UiFactory::creatTextField(this, Core::leftEdge(136), 104, 140, 34, LanguageBag::getWords(kCoupons), 24, 0xCFE0FF,
                              true);
    coupons_ =
        UiFactory::creatTextField(this, Core::leftEdge(266), 102, 160, 36, std::to_string(coupons()), 28, kGold, true);
    coupons_->setName("coupons");
    time_ = UiFactory::creatTextField(this, kBoardX, 104, kBoardW, 36,
                                      LanguageBag::getWords(kCountdownStart, {Value("00:00:00")}), 26, 0xFFFFFF, true,
                                      "right");
    time_->setName("countdown");

    UiFactory::creatImage(this, Core::leftEdge(96), kBoardY, UiFactory::texture("quiz_poolBg"), false, 340, 110);
    // The figure stands right of the plate's trophy and label.
    pool_ = std::make_shared<TextfieldWithAnimation>(196, 50, "0", "SimHei", 37, kGold, true);
    pool_->setWordSpacing(" ");
    pool_->setHAlign(HAlign::Center);
    pool_->setAutoScale(true);
    pool_->setPosition(Core::leftEdge(96 + 140), kBoardY + 30);
    pool_->setName("pool");
    addChild(pool_);

    UiFactory::creatImage(this, Core::leftEdge(96), 276, UiFactory::texture("quiz_picksBg"), false, 340, 264);
    UiFactory::creatTextField(this, Core::leftEdge(96), 282, 340, 32, "最新投注", 24, 0x9FE6FF, true, "center");
    ticker_ = QuizOurHistList::create();
    ticker_->setName("ticker");
    ticker_->setPosition(Core::leftEdge(101), 318);
    addChild(ticker_);

    UiFactory::creatImage(this, kBoardX, kBoardY, UiFactory::texture("quiz_boardBg"), false, kBoardW, kBoardH);
    // Holds just what belongs to one match, so onGame can clear and refill it without touching the
    // plate behind it or the buttons.
    board_ = std::make_shared<Sprite>();
    board_->setPosition(kBoardX, kBoardY);
    addChild(board_);

    UiFactory::creatButton(this, kBoardX + 20, 492, UiFactory::texture("quiz_historyBtn"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    // The history view is opened before the request goes
                                                    // out, as the list arrives by an event that the view
                                                    // has to be listening for.
                                                    if (gm.viewManager)
                                                        gm.viewManager->openView(UIType::QUIZ_OUR_LIST_DATA, false);
                                                    manager().getsTheSpecifiedUsersHistoryQuiz();
                                                }))
        ->setName("history");
    UiFactory::creatButton(
        this, kBoardX + 190, 492, UiFactory::texture("quiz_rulesBtn"),
        ButtonL::Click::bind(
            this, [](const Value&) { Alert::show(LanguageBag::getWords(kRules), {}, LanguageBag::getWords(kOk), ""); }))
        ->setName("rules");
    UiFactory::creatButton(this, Core::leftEdge(20), kBarY, UiFactory::texture("quiz_closeBtn"),
                           ButtonL::Click::bind(this, [this](const Value&) { leave(); }))
        ->setName("close");

    // Runs until tick disposes of it at the deadline or the screen is left or closed. Until a
    // match arrives it writes zeros.
    ticking_ = Juggler::main().delayCall(Callback<>(this, &QuizOverseasEditionView::tick), 1.0 / 30, 0);
    // Comes last, when the fields that onGame fills are all in place.
    manager().getTheCurrentQuizGame();
}

void QuizOverseasEditionView::onGame(const EventPayload& payload) {
    if (!board_) return;
    const Value reply = payloadAs<Value>(payload);
    const Value& rsp = reply["rsp"];
    const Value& gam = rsp["gam"];
    // deadline_ is compared with the server's time in milliseconds; hasMatch_ tells tick that it
    // is valid, since its initial 0 would read as already past.
    deadline_ = gam["guessEndTime"].asInt64();
    hasMatch_ = true;
    board_->removeChildren(0, -1, true);
    auto* b = board_.get();
    // A type without a label gives 0, and the competition line is then left empty.
    const auto type = Manager::gameTypeText(gam["gameType"].asInt());
    UiFactory::creatTextField(b, 0, 18, kBoardW, 36, type ? LanguageBag::getWords(type) : "", 28, 0x9FE6FF, true,
                              "center")
        ->setName("competition");
    auto crest = [&](const Value& id, double x) {
        auto img = ImageL::getInstance(PictureName::url(PictureName::crest(id)));
        img->setShownSize(140, 140);
        img->setPosition(x, 70);
        b->addChild(img);
    };
    crest(gam["homeId"], 60);
    crest(gam["awayId"], kBoardW - 200);
    UiFactory::creatImage(b, (kBoardW - 110) / 2, 100, UiFactory::texture("quiz_VS"), false, 110, 80);
    UiFactory::creatTextField(b, 20, 220, 220, 36, gam["homeName"].asString(), 28, 0xFFFFFF, true, "center")
        ->setAutoScale(true);
    UiFactory::creatTextField(b, kBoardW - 240, 220, 220, 36, gam["awayName"].asString(), 28, 0xFFFFFF, true, "center")
        ->setAutoScale(true);
    UiFactory::creatTextField(b, 0, 272, kBoardW, 34, Manager::showDate(gam["gameStartTime"].asInt64()), 24, 0xCFE0FF,
                              true, "center")
        ->setName("kickOff");

    // Made with the first match and kept on the view, not on the board, so clearing the board
    // leaves it alone and later replies don't add a second one.
    if (!stake_) {
        stake_ = UiFactory::creatButton(this, kBoardX + kBoardW - 200, 484, UiFactory::texture("quiz_stakeBtn"),
                                        ButtonL::Click::bind(this, [this](const Value&) {
                                            if (gm.viewManager)
                                                gm.viewManager->openView(UIType::QUIZ_OUR_GUESS_DATA, false);
                                        }));
        stake_->setName("stake");
    }
    // The manager stored this list just before raising the event. Without a list the ticker keeps
    // the rows it has.
    if (!manager()._list.isNull()) ticker_->showGamePlayerGuessInfo(manager()._list);
    // The total is shown times 10, the coupons per unit, so 250 reads 2500. The clamp works in 64
    // bits before the narrowing to int, so a huge total stops at INT32_MAX instead of wrapping.
    pool_->setValue(static_cast<int>(std::clamp<std::int64_t>(rsp["total"].asInt64() * 10, 0, INT32_MAX)));
}

void QuizOverseasEditionView::tick() {
    if (!time_) return;
    const std::int64_t now = Core::getServerTime();
    // The timer keeps running in this state, so the count begins with the first tick after a match
    // arrives.
    if (!hasMatch_) {
        time_->setText(LanguageBag::getWords(kCountdown, {Value("00:00:00")}));
        return;
    }
    time_->setText(LanguageBag::getWords(kCountdown, {Value(Manager::countdown(deadline_, now))}));
    // The text above has already been set to 00:00:00, so stopping here leaves the right final
    // reading.
    if (now >= deadline_ && ticking_) {
        ticking_->dispose();
        ticking_.reset();
    }
}

void QuizOverseasEditionView::onPool(const EventPayload& payload) {
    // A push before the screen is built has nothing to change.
    if (!pool_) return;
    // This payload is the bare total, not a whole reply; it is scaled and clamped as in onGame.
    pool_->setValue(static_cast<int>(std::clamp<std::int64_t>(payloadAs<Value>(payload).asInt64() * 10, 0, INT32_MAX)));
}

void QuizOverseasEditionView::onTeam(const EventPayload&) {
    if (coupons_) coupons_->setText(std::to_string(coupons()));
}

void QuizOverseasEditionView::unlisten() {
    // leave and close both come here; the flag turns the second call into a no-op.
    if (!listening_) return;
    listening_ = false;
    EventDrive::removeEvent(Manager::SHOWQUIZGAMEDATA, EventHandler(this, &QuizOverseasEditionView::onGame));
    EventDrive::removeEvent(Manager::MATCH_GUESS_POOL_CHANG, EventHandler(this, &QuizOverseasEditionView::onPool));
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &QuizOverseasEditionView::onTeam));
}

// Listeners and timers are dropped before the next view is opened, so nothing updates this screen
// while it is being replaced. Telling the server that the club has left happens here and not in
// close.
void QuizOverseasEditionView::leave() {
    manager().stopTicker();
    if (ticking_) ticking_->dispose();
    ticking_.reset();
    unlisten();
    manager().leavingTheCurrentPageQuiz();
    if (gm.viewManager) gm.viewManager->openView(UIType::ACTIVITY_CENTER);
}

// May follow leave: the timers are then already null and unlisten returns at once, so repeating
// the clean-up does no harm.
void QuizOverseasEditionView::close() {
    manager().stopTicker();
    if (ticking_) ticking_->dispose();
    ticking_.reset();
    unlisten();
    BaseView::close();
}

}  // namespace dugout
