/*
 * Runs a dialog for staking units on one match. The chosen pick lives in the manager's _guessData,
 * which open, dismiss and close set to a home win; the overlay works on highlighted_ and copies it
 * there when its OK button is tapped. The stepper's count drives the cost text through recompute,
 * and confirm hands the count and the pick to the manager. From open on, the dialog listens for
 * team updates, which rerun refresh, until unlisten ends that.
 */
#include "game/modules/view/quizOverseasEdition/QuizBettingguessInfoView.h"

#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/quizOverseasEdition/QuizOverseasEditionManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/NumberBarL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"

namespace dugout {

namespace {
constexpr TextId kConfirm{105601};
constexpr TextId kNoMatch{50000348};
constexpr TextId kOk{100451};
constexpr TextId kCancel{100355};
constexpr double kW = 760, kH = 540;
constexpr std::uint32_t kGold = 0xFFD34D;

using Manager = QuizOverseasEditionManager;

// Without a player manager or a team the count is 0, and the dialog shows "/0".
std::int64_t coupons() {
    auto& pm = GameManager::getInstance().playerManager;
    return pm && pm->team ? pm->team->fk : 0;
}
// The pick bar's label: the pick between twelve blanks either side of "vs".
std::string barLabel(int code) {
    return Manager::pickLabel(code, std::string(12, ' ') + "vs" + std::string(12, ' '));
}
}  // namespace

QuizBettingguessInfoView::QuizBettingguessInfoView() : BaseView(UIType::QUIZ_OUR_GUESS_DATA) {
    setName("matchQuizStake");
    // The quiz screen's pictures, listed so that the dialog can also open on its own; left loaded.
    addAtlas("quizOverseasEdition");
}

// The pick is set before BaseView::open because initView writes it on the bar. listening_ records
// the registration for unlisten.
void QuizBettingguessInfoView::open() {
    gm.quizOverseasEditionManager->_guessData = Manager::PICK_HOME;
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &QuizBettingguessInfoView::refresh));
    listening_ = true;
    BaseView::open();
}

void QuizBettingguessInfoView::initView() {
    auto& manager = *gm.quizOverseasEditionManager;
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto panel = std::make_shared<Sprite>();
    panel->setPosition((1136 - kW) / 2, (640 - kH) / 2);
    addChild(panel);
    auto* p = panel.get();
    UiFactory::creatImage(p, 0, 0, UiFactory::texture("quiz_dialogBg"), false, kW, kH);
    UiFactory::creatButton(p, kW - 74, 10, UiFactory::texture("closeBtn"),
                           ButtonL::Click::bind(this, [this](const Value&) { dismiss(); }))
        ->setName("close");

    // Without a match the pictures, names and date are left out, but the controls below are built
    // all the same; confirm then refuses.
    if (manager.holdsMatch()) {
        const Value& gam = manager._gameData;
        for (int side = 0; side < 2; ++side) {
            auto img = ImageL::getInstance(PictureName::url(PictureName::crest(gam[side == 0 ? "homeId" : "awayId"])));
            img->setShownSize(100, 100);
            // Mirrored about the middle of the 760 wide panel: the home crest spans 110 to 210 and
            // the away crest 550 to 650, with each name centred under its crest.
            img->setPosition(side == 0 ? 110 : kW - 210, 40);
            p->addChild(img);
            UiFactory::creatTextField(p, side == 0 ? 60 : kW - 260, 146, 200, 32,
                                      gam[side == 0 ? "homeName" : "awayName"].asString(), 24, 0xFFFFFF, true, "center")
                ->setAutoScale(true);
        }
        UiFactory::creatImage(p, (kW - 100) / 2, 60, UiFactory::texture("quiz_VS"), false, 100, 72);
        UiFactory::creatTextField(p, 0, 180, kW, 30, Manager::showDate(gam["gameStartTime"].asInt64()), 22, 0xCFE0FF,
                                  true, "center");
    }

    auto bar = UiFactory::creatButton(p, (kW - 560) / 2, 222, UiFactory::texture("quiz_pickBar"),
                                      ButtonL::Click::bind(this, [this](const Value&) { showOverlay(); }));
    bar->setName("pickBar");
    pickLabel_ = UiFactory::creatTextField(p, (kW - 560) / 2, 232, 560, 50, barLabel(manager._guessData), 30, kGold,
                                           true, "center");
    pickLabel_->setName("pick");

    UiFactory::creatImage(p, 120, 318, UiFactory::texture("mainmoneyicon"), false, 40, 40);
    cost_ = UiFactory::creatTextField(p, 168, 312, 120, 50, "10", 38, 0xFF8A4A, true, "right");
    cost_->setName("cost");
    owned_ = UiFactory::creatTextField(p, 290, 318, 200, 44, "", 30, 0xFFFFFF, true);
    owned_->setName("owned");
    count_ =
        NumberBarL::create(1, Manager::stakeLimit(coupons()), Callback<>(this, &QuizBettingguessInfoView::recompute));
    count_->setName("count");
    count_->upSkin("buttonImg9", "buttonImg10", "viewBarImg1", 300);
    count_->setPosition(kW - 340, 306);
    p->addChild(count_);

    UiFactory::creatScale3Button(p, (kW - 260) / 2, 410, "buttonImg2",
                                 Callback<int>::bind(this, [this](int) { confirm(); }), 260,
                                 LanguageBag::getWords(kConfirm), -1, 0xFFFFFF, -8, 32, 72)
        ->setName("confirm");

    // The pick overlay, hidden until the bar is tapped.
    overlay_ = std::make_shared<Sprite>();
    overlay_->setName("pickOverlay");
    overlay_->setVisible(false);
    // Added after the panel, so that it is drawn over it.
    addChild(overlay_);
    UiFactory::creatQuad(overlay_.get(), 0, 0, 1136, 640, 0.5, 0x000000, true);
    auto* o = overlay_.get();
    const double ox = (1136 - 420) / 2.0, oy = (640 - 440) / 2.0;
    UiFactory::creatImage(o, ox, oy, UiFactory::texture("quiz_overlayBg"), false, 420, 440);
    const int codes[3] = {Manager::PICK_HOME, Manager::PICK_DRAW, Manager::PICK_AWAY};
    const char* names[3] = {"win", "draw", "loss"};
    for (int k = 0; k < 3; ++k) {
        // The handler captures its code by value, since the codes array is gone by the time of a
        // tap. The order of options_ has to match the arrays in highlight.
        auto option = UiFactory::creatButton(
            o, ox + 60, oy + 40 + k * 100, UiFactory::texture("quiz_win1"),
            ButtonL::Click::bind(this, [this, code = codes[k]](const Value&) { highlight(code); }));
        option->setName(names[k]);
        options_[static_cast<std::size_t>(k)] = option;
    }
    dialog::cancelButton(*o, ox + 30, oy + 350, 170, Callback<int>::bind(this, [this](int) { hideOverlay(); }),
                         LanguageBag::getWords(kCancel), -1, 28, 64)
        ->setName("cancel");
    UiFactory::creatScale3Button(o, ox + 220, oy + 350, "buttonImg2",
                                 Callback<int>::bind(this, [this](int) { confirmOverlay(); }), 170,
                                 LanguageBag::getWords(kOk), -1, 0xFFFFFF, -8, 28, 64)
        ->setName("ok");
    // Comes last because refresh needs the owned text and the stepper, and fills in the text made
    // empty above.
    refresh();
}

// Also runs on team updates, putting the count back to 1 and the cost to 10. The check covers an
// update that comes before initView; the cost text is made before the two fields checked, so it
// exists too.
void QuizBettingguessInfoView::refresh(const EventPayload&) {
    if (!owned_ || !count_) return;
    owned_->setText("/" + std::to_string(coupons()));
    count_->setNum(1);
    cost_->setText("10");
}

// A unit costs 10, so 3 units show 30. The check covers a call made while the stepper is still
// being created.
void QuizBettingguessInfoView::recompute() {
    if (cost_ && count_) cost_->setText(std::to_string(count_->num() * 10));
}

// Marks the confirmed pick afresh, so that a highlight left by a cancelled overlay is not carried
// over.
void QuizBettingguessInfoView::showOverlay() {
    highlight(gm.quizOverseasEditionManager->_guessData);
    overlay_->setVisible(true);
}

// Marks an option in the overlay without changing the pick itself. The suffix 2 is the marked
// picture: for PICK_DRAW the three become quiz_win1, quiz_flat2 and quiz_loss1.
void QuizBettingguessInfoView::highlight(int code) {
    highlighted_ = code;
    const int codes[3] = {Manager::PICK_HOME, Manager::PICK_DRAW, Manager::PICK_AWAY};
    const char* pictures[3] = {"quiz_win", "quiz_flat", "quiz_loss"};
    for (int k = 0; k < 3; ++k)
        options_[static_cast<std::size_t>(k)]->changTexture(
            UiFactory::texture(std::string(pictures[k]) + (codes[k] == code ? "2" : "1")));
}

// The one place where a highlight becomes the pick; the bar's label is rewritten to match.
void QuizBettingguessInfoView::confirmOverlay() {
    gm.quizOverseasEditionManager->_guessData = highlighted_;
    pickLabel_->setText(barLabel(highlighted_));
    overlay_->setVisible(false);
}

// Leaves _guessData alone, so cancelling keeps the earlier pick.
void QuizBettingguessInfoView::hideOverlay() {
    overlay_->setVisible(false);
}

void QuizBettingguessInfoView::confirm() {
    auto& manager = *gm.quizOverseasEditionManager;
    if (!manager.holdsMatch()) {
        UpClew::addClew(LanguageBag::getWords(kNoMatch));
        return;
    }
    // Sends the number of units, not their cost; the dialog is not closed here.
    manager.sendBuyQuiz(count_->num(), manager._guessData);
}

void QuizBettingguessInfoView::dismiss() {
    gm.quizOverseasEditionManager->_guessData = Manager::PICK_HOME;
    unlisten();
    if (gm.viewManager) gm.viewManager->closeView(viewId);
}

// The flag makes a second call do nothing, which matters because dismiss and close both call this.
// The handler is built from the same object and method as in open.
void QuizBettingguessInfoView::unlisten() {
    if (!listening_) return;
    listening_ = false;
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &QuizBettingguessInfoView::refresh));
}

void QuizBettingguessInfoView::close() {
    // However it closes, the next opening starts from a home win.
    if (gm.quizOverseasEditionManager) gm.quizOverseasEditionManager->_guessData = Manager::PICK_HOME;
    unlisten();
    BaseView::close();
}

}  // namespace dugout
