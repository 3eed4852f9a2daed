/*
 * Draws the list of quiz games and the rows in it. initView() lays out the headings, the list and
 * the bottom buttons, and calls the list's show() last, when the rest is in place. A row paints
 * itself from its entry, whose state decides between score and VS picture and which button picture
 * appears. A tap on that button stores the entry in the shared manager and then opens the guess
 * screen, so the manager carries the chosen game from one screen to the other. The pop-up panels
 * are reached through openPromt(), which opens the layer and then tells it what to show.
 */
#include "game/modules/view/footballLotteryQuiz/FootballLotteryQuizView.h"

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/footballLotteryQuiz/FootballLotteryQuizList.h"
#include "game/modules/view/footballLotteryQuiz/FootballLotteryQuizManager.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "game/utils/DateUtil.h"

namespace dugout {

namespace {
constexpr TextId kTitle{50000265};
constexpr TextId kHeadings[3] = {{50000266}, {50000267}, {50000268}};
// The list is centred, (1136 - 920) / 2 = 108, and as wide as a row. It ends at y 548, 8 above the
// button bar, so a change to one of these numbers usually moves the others.
constexpr double kListX = 108, kListY = 196, kListW = 920, kListH = 352, kBarY = 556;
constexpr std::uint32_t kGold = 0xFFD34D;

using Manager = FootballLotteryQuizManager;

// Adds a team's crest as a square of the given size. The shown size is set by hand, so both crests
// of a row take the same room whatever the measures of their pictures.
std::shared_ptr<ImageL> crest(DisplayObjectContainer* parent, const Value& id, double x, double y, double size) {
    auto img = ImageL::getInstance(PictureName::url(PictureName::crest(id)));
    img->setShownSize(size, size);
    img->setPosition(x, y);
    parent->addChild(img);
    return img;
}
}  // namespace

FootballLotteryQuizView::FootballLotteryQuizView() : BaseView(UIType::FOOTBALL_LOTTERY_QUIZ) {
    setName("lotteryQuiz");
    addAtlas("newCard");
    addAtlas("footballLotteryQuiz");
    addAtlas("awards");
    // Set here but not by the pop-up layer, which lists the same three atlases and leaves them
    // loaded.
    isDestroyAts = true;
}

void FootballLotteryQuizView::openPromt(int payload) {
    auto& gm = GameManager::getInstance();
    if (!gm.viewManager) return;
    // The layer must be opened first: it registers for PROMT_INFO in its open(), so an event sent
    // earlier would reach no listener.
    gm.viewManager->openView(UIType::FOOTBALL_LOTTERY_QUIZ_PROMT_INFO, false);
    // The payload holds a plain int, the type that the layer's showInfo() looks for.
    EventDrive::doEvent(Manager::PROMT_INFO, EventPayload(payload));
}

void FootballLotteryQuizView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("fblq_bg"), false, 1136, 640);
    UiFactory::creatTextField(this, 0, 78, 1136, 56, LanguageBag::getWords(kTitle), 40, kGold, true, "center");
    UiFactory::creatImage(this, kListX - 12, 136, UiFactory::texture("fblq_headBg"), false, kListW + 24, 48);
    // The columns follow the rows' own layout. The middle heading spans 408 to 728 with its centre
    // at 568, which is where a row's VS picture has its centre: 108 + 415 + 45.
    const double headX[3] = {kListX + 20, kListX + 300, kListX + 730};
    const double headW[3] = {220, 320, 170};
    for (int i = 0; i < 3; ++i)
        UiFactory::creatTextField(this, headX[i], 144, headW[i], 34, LanguageBag::getWords(kHeadings[i]), 24, 0xCFE0FF,
                                  true, "center");

    list_ = FootballLotteryQuizList::create();
    list_->setName("games");
    list_->setPosition(kListX, kListY);
    addChild(list_);
    // The window is 352 high against a row height of 164, so two rows fit in full and the player
    // slides to the rest.
    list_->slideUpAndDown(kListW, kListH);

    // Back opens the activity centre by name instead of closing this screen, so it leads there
    // wherever the player came from.
    UiFactory::creatButton(this, Core::leftEdge(20), kBarY, UiFactory::texture("funBtn_back"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    if (gm.viewManager)
                                                        gm.viewManager->openView(UIType::ACTIVITY_CENTER);
                                                }))
        ->setName("back");
    // The three buttons on the right are reckoned from the stage's right side: each 170 wide, 20
    // between them and 20 at the end. That gives x 566, 756 and 946, which rightEdge() then takes.
    UiFactory::creatButton(this, Core::rightEdge(1136 - 20 - 3 * 170 - 40), kBarY + 10,
                           UiFactory::texture("fblq_awardsBtn"),
                           ButtonL::Click::bind(this, [](const Value&) { openPromt(Manager::PROMT_AWARDS); }))
        ->setName("awards");
    UiFactory::creatButton(this, Core::rightEdge(1136 - 20 - 2 * 170 - 20), kBarY + 10,
                           UiFactory::texture("fblq_rulesBtn"),
                           ButtonL::Click::bind(this, [](const Value&) { openPromt(Manager::PROMT_RULES); }))
        ->setName("rules");
    UiFactory::creatScale3Button(this, Core::rightEdge(1136 - 20 - 170), kBarY + 10, "buttonImg2",
                                 Callback<int>::bind(this, [](int) { openPromt(Manager::PROMT_EXCHANGE); }), 170,
                                 "奖券兑换", -1, 0xFFFFFF, -8, 28, 60)
        ->setName("exchange");

    auto bar = TeamInfoFace::getInstance();
    bar->setPosition(0, 0);
    addChild(bar);
    bar->update();

    list_->show();
}

// Returns the row already painted, so the caller only has to place it.
std::shared_ptr<FootballLotteryQuizItemUI> FootballLotteryQuizItemUI::create(const Value& entry) {
    auto row = std::make_shared<FootballLotteryQuizItemUI>();
    row->showQuizDate(entry);
    return row;
}

// Can be called again on the same row: it takes the new entry, throws the old children away and
// paints afresh. The entry is kept because onState() needs it later.
void FootballLotteryQuizItemUI::showQuizDate(const Value& entry) {
    entry_ = entry;
    removeChildren(0, -1, true);
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("fblq_rowBg"), false, kWidth, kHeight);

    // The kick-off in the device's time: the weekday's two pieces, then hh：mm; the competition below.
    const std::int64_t at = entry["gameTime"].asInt64();
    // tm_wday counts from 0 for Sunday, the same numbering that weekdayText() expects.
    const std::tm t = DateUtil::localDate(at);
    const std::string weekday = LanguageBag::getWords(Manager::weekdayText(t.tm_wday));
    // The label's "_" marks where its colour changes. A text "ab_c" gives "ab", right-aligned up
    // to x 94, and "c", left-aligned from 96, so they read as one word. Without a "_" the first
    // field takes the whole text and the second stays blank.
    const auto cut = weekday.find('_');
    UiFactory::creatTextField(this, 34, 30, 60, 36, weekday.substr(0, cut), 26, 0xCFE0FF, true, "right");
    UiFactory::creatTextField(this, 96, 30, 60, 36, cut == std::string::npos ? "" : weekday.substr(cut + 1), 26, kGold,
                              true, "left");
    UiFactory::creatTextField(this, 24, 70, 200, 44, Manager::kickOffText(at), 34, 0xFFFFFF, true, "center")
        ->setName("kickOff");
    // A competition kind without a label gives 0, and the field is then left blank rather than
    // looked up.
    const auto type = Manager::gameTypeText(entry["gameType"].asInt());
    UiFactory::creatTextField(this, 24, 116, 200, 30, type ? LanguageBag::getWords(type) : "", 22, 0x9FE6FF, false,
                              "center")
        ->setName("gameType");

    // The crests mirror each other about x 460, the middle of the 920 wide row: their centres are
    // 348 and 572. The names below, the score and the VS picture are centred on the same points.
    crest(this, entry["homeId"], 300, 18, 96);
    crest(this, entry["awayId"], 524, 18, 96);
    UiFactory::creatTextField(this, 248, 118, 200, 32, entry["homeName"].asString(), 24, 0xFFFFFF, true, "center")
        ->setAutoScale(true);
    UiFactory::creatTextField(this, 472, 118, 200, 32, entry["awayName"].asString(), 24, 0xFFFFFF, true, "center")
        ->setAutoScale(true);
    const int state = entry["state"].asInt();
    // The score fields are read only for a settled game; in every other state the VS picture takes
    // their place.
    if (state == Manager::STATE_SETTLED) {
        UiFactory::creatTextField(this, 400, 44, 120, 50,
                                  entry["homeScore"].asString() + ":" + entry["awayScore"].asString(), 40, kGold, true,
                                  "center")
            ->setName("score");
    } else {
        UiFactory::creatImage(this, 415, 36, UiFactory::texture("fblq_VS"), false, 90, 64);
    }

    // A state outside the three known ones gives no picture and so no button, and such a game
    // cannot be opened from its row.
    const char* picture = state == Manager::STATE_OPEN      ? "fblq_ConductBtn"
                          : state == Manager::STATE_SETTLED ? "fblq_EndBtn"
                          : state == Manager::STATE_CLOSED  ? "fblq_lotteryBtn"
                                                            : nullptr;
    // Cleared before the choice, so that after a repaint without a button stateButton() returns
    // null and not the removed one.
    state_.reset();
    if (picture) {
        state_ = UiFactory::creatButton(this, 736, 52, UiFactory::texture(picture),
                                        ButtonL::Click(this, &FootballLotteryQuizItemUI::onState));
        state_->setName("state");
    }
}

void FootballLotteryQuizItemUI::onState(const Value&) {
    auto& gm = GameManager::getInstance();
    if (!gm.footballLotteryQuizManager || !gm.viewManager) return;
    // Stored before openView(), since the manager's _data is what names the game whose sheet is
    // opened. Both managers are checked first, so a tap that cannot open the screen leaves _data
    // alone.
    gm.footballLotteryQuizManager->_data = entry_;
    gm.viewManager->openView(UIType::FOOTBALL_GUESS_INFORMATION);
}

}  // namespace dugout
