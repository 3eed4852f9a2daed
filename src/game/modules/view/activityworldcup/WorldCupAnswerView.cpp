/*
 * Runs a quiz over one match as a chain of server replies and one-second ticks. readMatch fetches
 * the match; before its start timehandler counts down and then reads it again, and from then on
 * getNewData counts down each five-minute window and re-reads the match when the window has
 * passed. The window's end, kept in boundary_, picks the question out of questions_, and showQuest
 * draws what the match's status allows. Both ticks have to be removed before the view goes away.
 * Rankings are asked for with every showQuest and laid out by layRanks, which touches no view
 * state.
 */
#include "game/modules/view/activityworldcup/WorldCupAnswerView.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/TimerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "game/utils/StringUtil.h"
#include "services/WorldCupAnswerService.h"

namespace dugout {

namespace {
// kColumns holds all five column titles in a single string, which initView splits at blanks.
constexpr TextId kTitle{80000000}, kSubtitle{80000001}, kFooter{80000002}, kColumns{80000003}, kNotStarted{80000006},
    kSecondsLeft{80000007}, kChances{80000008}, kAnswerNow{80000009}, kQuizOver{80000010}, kNextMatch{80000011},
    kOffer{80000012}, kOfferSmall{80000013}, kOfferLarge{80000014};
constexpr const char* kNoMatch = "暂时没有赛事，敬请期待下次比赛！";
// The types sent to the server: the box's ok button asks for type 2, its cancel button for type 1.
constexpr int kOfferFirst = 2, kOfferSecond = 1;
constexpr double kRanksX = 640, kRanksY = 140, kRowPitch = 31, kBarY = 556;
constexpr double kTableTop = kRanksY - 6, kTableW = 420, kTableH = 410, kAwayX = 492, kCrestSize = 110;
// Offsets inside the table. The columns do not overlap (62 + 166 = 228, and the next starts at
// 232), and the last ends at 412, within the row's 420.
constexpr double kColumnX[5] = {8, 62, 232, 292, 352};
constexpr double kColumnW[5] = {54, 166, 56, 56, 60};
}  // namespace

// The result is strictly later than `now`: with start 0, 299999 gives 300000, while 300000 already
// belongs to the next window and gives 600000.
std::int64_t WorldCupAnswerView::nextBoundary(std::int64_t now, std::int64_t start) {
    std::int64_t into = (now - start) % kWindowMs;
    // The remainder takes the sign of a negative dividend, so a time before the start has to be
    // lifted into 0 to 299999. One millisecond before the start then gives the start itself.
    if (into < 0) into += kWindowMs;
    return now - into + kWindowMs;
}

std::int64_t WorldCupAnswerView::questionIndex(std::int64_t boundary, std::int64_t start) {
    // The window ending five minutes after the start has index 0, the next 1. A boundary equal to
    // the start gives -1, which showQuest takes as not begun.
    return (boundary - start) / kWindowMs - 1;
}

WorldCupAnswerView::Ranking WorldCupAnswerView::layRanks(const std::vector<TeamWorldCupAnswer>& list) {
    Ranking out;
    auto row = [](const TeamWorldCupAnswer& e, std::string rank) {
        return RankRow{std::move(rank), e.teamName, std::to_string(e.rightTimes), std::to_string(e.continuousTimes),
                       std::to_string(e.rewardNum)};
    };
    // One place more than the table has, because the club's own row takes up a place in the list
    // wherever it stands. A ranked club in the eleventh place is read but not drawn.
    const std::size_t places = std::min<std::size_t>(list.size(), kTopRows + 1);
    for (std::size_t i = 0; i < places; ++i) {
        const auto& e = list[i];
        if (e.rank != 0) {
            // Slots follow the place in the list, not the rank, so an own row within the first ten
            // leaves its slot empty.
            if (i < kTopRows) out.top[i] = row(e, std::to_string(e.rank));
            continue;
        }
        // The club listed among the best too shows that place instead of "10+".
        std::string rank = "10+";
        // Searches the whole list, not just the first eleven places. If team 7 has a row with rank
        // 3 and the own row with rank 0, the own row shows "3". The address test keeps the row
        // from matching itself.
        for (const auto& other : list)
            if (&other != &e && other.rank != 0 && other.teamId == e.teamId) rank = std::to_string(other.rank);
        out.own = row(e, rank);
    }
    return out;
}

WorldCupAnswerView::WorldCupAnswerView() : BaseView(UIType::WORLDCUP_ANSWER_VIEW) {
    setName("worldCupAnswer");
    addAtlas("worldcupanswer");
    isDestroyAts = true;
}

// Children are drawn in the order they are added, so backgrounds come before what lies on them.
// The match is read last, when every field that a reply writes to exists.
void WorldCupAnswerView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("wcabg"), false, 1136, 640);
    UiFactory::creatImage(this, 80, 64, UiFactory::texture("wcaheader"), false, 976, 68);
    UiFactory::creatImage(this, 96, 70, UiFactory::texture("wcaicon"), false, 56, 56);
    UiFactory::creatTextField(this, 160, 68, 260, 38, LanguageBag::getWords(kTitle), 30, 0xFFE27A, true);
    UiFactory::creatTextField(this, 160, 102, 420, 26, LanguageBag::getWords(kSubtitle), 18, 0xCFE0FF);
    clock_ = UiFactory::creatTextField(this, 560, 76, 170, 44, "00:00", 32, 0xFFFFFF, true, "center");
    clock_->setName("clock");
    chances_ = UiFactory::creatTextField(this, 760, 82, 220, 34, "", 24, 0xFFFFFF, true, "right");
    chances_->setName("chances");
    UiFactory::creatButton(this, 990, 76, UiFactory::texture("mainaddBtn"),
                           ButtonL::Click::bind(this, [this] { offerChances(); }), "", Value(1))
        ->setName("addChances");

    home_ = ImageL::getInstance();
    home_->setShownSize(110, 110);
    home_->setPosition(112, 150);
    addChild(home_);
    away_ = ImageL::getInstance();
    away_->setShownSize(kCrestSize, kCrestSize);
    away_->setPosition(kAwayX, 150);
    addChild(away_);
    UiFactory::creatImage(this, 318, 170, UiFactory::texture("wcavs"), false, 80, 64);

    tip_ = UiFactory::creatTextField(this, 96, 272, 520, 34, LanguageBag::getWords(kNotStarted), 24, 0xFFE27A, true,
                                     "center");
    tip_->setName("tip");
    countdown_ = UiFactory::creatTextField(this, 96, 306, 520, 30, "", 20, 0x9FE6FF, false, "center");
    countdown_->setName("countdown");
    countdown_->setVisible(false);
    question_ = UiFactory::creatTextField(this, 116, 340, 480, 96, "", 24, 0xFFFFFF, true, "center");
    question_->setName("question");
    question_->setWordWrap(true);
    question_->setAutoScale(true);
    question_->setVisible(false);
    yes_ = UiFactory::creatButton(this, 200, 446, UiFactory::texture("wcarightbtn_up"),
                                  ButtonL::Click::bind(this, [this] { answer(true); }), "", Value(2));
    yes_->setName("yes");
    no_ = UiFactory::creatButton(this, 396, 446, UiFactory::texture("wcaclosebtn_up"),
                                 ButtonL::Click::bind(this, [this] { answer(false); }), "", Value(3));
    no_->setName("no");
    // Both buttons stay shut until showQuest has a question that the club may still answer.
    setAnswerButtons(false);

    // The table, laid out from its own top left.
    table_ = std::make_shared<Sprite>();
    table_->setName("ranks");
    table_->setPosition(kRanksX, kTableTop);
    addChild(table_);
    UiFactory::creatImage(table_.get(), 0, 0, UiFactory::texture("wcarankbg"), false, kTableW, kTableH);
    // Splitting at blanks means that a title cannot itself contain one. With fewer than five words
    // the remaining columns get no heading.
    std::istringstream titles(LanguageBag::getWords(kColumns));
    std::string column;
    for (int c = 0; c < 5 && titles >> column; ++c)
        UiFactory::creatTextField(table_.get(), kColumnX[c], kRanksY - kTableTop, kColumnW[c], 28, column, 18, 0xFFE27A,
                                  true, "center");
    // The first three rows have backgrounds of their own, the other seven share wcatop_4. Tops run
    // from 172 in steps of 31 to 451; the own row stands at 490, 8 more than the next step would
    // give.
    for (int i = 0; i < kTopRows; ++i)
        addRankRow(i, kRanksY + 32 + i * kRowPitch, i < 3 ? "wcatop_" + std::to_string(i + 1) : "wcatop_4");
    addRankRow(kTopRows, kRanksY + 40 + kTopRows * kRowPitch, "wcatop_0");
    // A window that cuts the stage's sides would cut the table's right column and bring the chat button
    // onto its foot: the table then stands just right of the away crest and shrinks to end before the button.
    if (kRanksX + kTableW > Game::leftOfSpeaker(0)) {
        // The table's new left edge is 492 + 110 + 8 = 610. If the button's left side were at 988,
        // the width would allow 378 / 420 = 0.9. The height above the button is measured in the
        // same way, and the smaller scale wins, so that the table keeps its proportions and fits
        // both ways.
        const double left = kAwayX + kCrestSize + 8;
        const double scale = std::min(1.0, (Game::leftOfSpeaker(0) - left) / kTableW);
        table_->setX(left);
        table_->setScale(std::min(scale, (Game::aboveSpeaker() - kTableTop) / kTableH));
    }

    auto share = UiFactory::creatButton(this, 1136 - 100 - 20, kBarY - 4, UiFactory::texture("wcasharebtn"),
                                        ButtonL::Click::bind(this,
                                                             [this] {
                                                                 if (gm.sdkManger) gm.sdkManger->share(true);
                                                             }),
                                        "", Value(4));
    share->setName("share");
    const bool social = gm.sdkManger && gm.sdkManger->notGuestState(false);
    share->setVisible(social);
    share->setTouchable(social);

    UiFactory::creatQuad(this, 0, kBarY - 6, 1136, 90, 0.5, 0x050B18);
    UiFactory::creatButton(this, Core::leftEdge(20), kBarY, UiFactory::texture("funBtn_back"),
                           ButtonL::Click::bind(this, [this] { closeBtnHandler(UIType::ACTIVITY_CENTER); }))
        ->setName("back");
    UiFactory::creatTextField(this, Core::leftEdge(120), kBarY + 24, 760, 30, LanguageBag::getWords(kFooter), 20,
                              0xCFE0FF);
    // The dark band was added after the share button and would cover it. Taking the button out and
    // adding it again puts it in front; the local pointer keeps it alive in between.
    share->removeFromParent();
    addChild(share);

    auto bar = TeamInfoFace::getInstance();
    bar->setPosition(0, 0);
    addChild(bar);
    bar->update();
    // Shows the starting 0 of answerTimes until the match reply brings the real number.
    showChances();
    readMatch();
}

// Builds one hidden row with empty cells and keeps both in rows_ and cells_ under the same index,
// so onRanks only has to set texts. `y` is given in view coordinates and turned into an offset
// from the table's top, which lets the row move and shrink with the table.
void WorldCupAnswerView::addRankRow(int index, double y, const std::string& bg) {
    auto row = std::make_shared<Sprite>();
    row->setName("rank" + std::to_string(index));
    row->setPosition(0, y - kTableTop);
    UiFactory::creatImage(row.get(), 0, 0, UiFactory::texture(bg), false, 420, 29);
    for (int c = 0; c < 5; ++c) {
        auto cell =
            UiFactory::creatTextField(row.get(), kColumnX[c], 2, kColumnW[c], 26, "", 18, 0xFFFFFF, c == 0, "center");
        cell->setAutoScale(true);
        cells_[static_cast<std::size_t>(index)][static_cast<std::size_t>(c)] = cell;
    }
    row->setVisible(false);
    table_->addChild(row);
    rows_[static_cast<std::size_t>(index)] = row;
}

Sprite& WorldCupAnswerView::rankRow(int index) {
    return *rows_[static_cast<std::size_t>(index)];
}

// Used for the first read, for the one at kick-off and for the one after each window. onMatch
// tells them apart by boundary_.
void WorldCupAnswerView::readMatch() {
    if (NetManager::worldCupAnswerService)
        NetManager::worldCupAnswerService->getWorldCupAnswerInfo(
            ServiceManager::Reply(this, &WorldCupAnswerView::onMatch),
            ServiceManager::Reply::bind(this, [this](const Value& message) {
                // Refused: the toast, and the next tick past the window's end asks again.
                NetManager::globalExceptionHandler(message);
                rereading_ = false;
            }));
}

// The only place that renews match_, so a change of status, such as open to over, reaches the
// screen with the read after a window.
void WorldCupAnswerView::onMatch(const Value& reply) {
    rereading_ = false;
    // A reply that arrives after noMatch must not bring the quiz back behind the message.
    if (ended_) return;
    const Value& rsp = reply["rsp"];
    if (!rsp["result"].isObject()) {
        noMatch();
        return;
    }
    WorldCupAnswer::resetData(match_, rsp["result"]);
    answeredId_ = rsp["answerInfos"].asInt();
    answerTimes = rsp["answerTimes"].asInt();
    showChances();
    home_->updateTextureByUrl(PictureName::url(PictureName::crest(match_.homeId)));
    away_->updateTextureByUrl(PictureName::url(PictureName::crest(match_.awayId)));
    // Zero means that no window has been entered yet: the first read, or the one at kick-off.
    // updateShow then chooses the tick, and a later re-read skips it, so that getNewData is not
    // registered again and the questions are not fetched twice.
    if (boundary_ == 0) {
        updateShow();
        return;
    }
    // A re-read at a window's end: the next window, the same questions.
    boundary_ = nextBoundary(Core::getServerTime(), match_.startTime);
    showQuest();
}

// The message has an ok button only, since the cancel label is empty, and that button leaves the
// same way as the back button.
void WorldCupAnswerView::noMatch() {
    // Nothing more to ask about: no tick reads the match again behind the message.
    ended_ = true;
    stopTicks();
    setAnswerButtons(false);
    Alert::show(kNoMatch, Callback<>::bind(this, [this] { closeBtnHandler(UIType::ACTIVITY_CENTER); }), "确定", "");
}

// Picks one of two ticks by server time. Before the start only the countdown runs and boundary_
// stays 0; from the start on the window tick runs and the questions are fetched.
void WorldCupAnswerView::updateShow() {
    const std::int64_t now = Core::getServerTime();
    if (match_.startTime > now) {
        clock_->setText(StringUtil::getTimeHMS(match_.startTime - now));
        EventDrive::registerEvent(TimerManager::SECOND, EventHandler(this, &WorldCupAnswerView::timehandler));
        return;
    }
    EventDrive::registerEvent(TimerManager::SECOND, EventHandler(this, &WorldCupAnswerView::getNewData));
    // Set before the questions are asked for, because their reply leads to showQuest, which works
    // out the index from it.
    boundary_ = nextBoundary(now, match_.startTime);
    showWindowClock(now);
    if (NetManager::worldCupAnswerService)
        NetManager::worldCupAnswerService->getOpenQuestion(
            ServiceManager::Reply(this, &WorldCupAnswerView::onQuestions));
}

// The list's order matters: the element at index n is the question of the window with index n. It
// is replaced as a whole, so nothing is left of an earlier list.
void WorldCupAnswerView::onQuestions(const Value& reply) {
    questions_.clear();
    for (const auto& q : reply["rsp"]["result"].elements()) questions_.push_back(QuestionBank::getData(q));
    showQuest();
}

void WorldCupAnswerView::timehandler(const std::any&) {
    const std::int64_t now = Core::getServerTime();
    if (match_.startTime > now) {
        clock_->setText(StringUtil::getTimeHMS(match_.startTime - now));
        return;
    }
    // Removed before the read. Otherwise each second until the reply, and after it, would send
    // another request. The reply then finds the start passed and updateShow takes its other
    // branch.
    EventDrive::removeEvent(TimerManager::SECOND, EventHandler(this, &WorldCupAnswerView::timehandler));
    clock_->setText("00:00");
    readMatch();
}

// Once the match has begun the header clock counts down the question's five minutes, beside the line that
// says the seconds left of them; held at 00:00 for the whole match it read as a clock that had stopped.
void WorldCupAnswerView::showWindowClock(std::int64_t now) {
    clock_->setText(StringUtil::getTimeHMS(std::max<std::int64_t>(0, boundary_ - now), false));
}

void WorldCupAnswerView::getNewData(const std::any&) {
    const std::int64_t now = Core::getServerTime();
    // A tick exactly on the boundary still shows 0 seconds, and the first one past it asks for the
    // match. The division drops part seconds, so 1999 milliseconds left show as 1.
    if (now <= boundary_) {
        countdown_->setText(LanguageBag::getWords(kSecondsLeft, {Value((boundary_ - now) / 1000)}));
        showWindowClock(now);
        return;
    }
    // One re-read at a time: ticks past the boundary wait for the reply already asked for.
    if (rereading_) return;
    rereading_ = true;
    readMatch();
}

// Needs match_, boundary_ and questions_ to be current. It asks for the ranks whatever the status,
// so the table is renewed once per window.
void WorldCupAnswerView::showQuest() {
    getnewranks();
    switch (match_.status) {
        case WorldCupAnswer::STATUS_OPEN: {
            tip_->setText(LanguageBag::getWords(kAnswerNow));
            // Stands in until the next tick of getNewData writes the real number of seconds.
            countdown_->setText(LanguageBag::getWords(kSecondsLeft, {Value(0)}));
            const std::int64_t index = questionIndex(boundary_, match_.startTime);
            if (index < 0) {
                hideQuestion(kNotStarted);
                return;
            }
            // More windows have passed than there are questions: with 18 questions, index 17 is
            // the last one shown.
            if (index >= static_cast<std::int64_t>(questions_.size())) {
                hideQuestion(kQuizOver);
                return;
            }
            const auto& q = questions_[static_cast<std::size_t>(index)];
            // Question ids grow through the match, so one comparison with the server's answeredId_
            // is enough. With 41 there, question 42 can be answered; once the server reports 42,
            // the buttons stay shut for it.
            setAnswerButtons(answeredId_ < q.questionId);
            question_->setText(q.content);
            // An index into questions_, not a question id; answer() looks the id up through it.
            answerID = static_cast<int>(index);
            countdown_->setVisible(true);
            question_->setVisible(true);
            break;
        }
        // A pause shows the same line as a quiz that has not begun.
        case WorldCupAnswer::STATUS_PAUSE: hideQuestion(kNotStarted); break;
        case WorldCupAnswer::STATUS_OVER: hideQuestion(kQuizOver); break;
        // With STATUS_READY, or a status not listed here, the lines and buttons stay as they are.
        default: break;
    }
}

void WorldCupAnswerView::hideQuestion(TextId tipText) {
    tip_->setText(LanguageBag::getWords(tipText));
    if (tipText.id == kQuizOver.id) countdown_->setText(LanguageBag::getWords(kNextMatch));
    countdown_->setVisible(false);
    question_->setVisible(false);
    // No answer to a question that is not on show.
    setAnswerButtons(false);
}

void WorldCupAnswerView::setAnswerButtons(bool on) {
    yes_->setEnabled(on);
    no_->setEnabled(on);
}

void WorldCupAnswerView::getnewranks() {
    if (NetManager::worldCupAnswerService)
        NetManager::worldCupAnswerService->getRanks(ServiceManager::Reply(this, &WorldCupAnswerView::onRanks));
}

// Unused top rows are hidden each time, since a later list may fill fewer of them. The own row is
// only filled, so a list without one leaves it unchanged.
void WorldCupAnswerView::onRanks(const Value& reply) {
    std::vector<TeamWorldCupAnswer> list;
    for (const auto& e : reply["rsp"]["ranks"].elements()) list.push_back(TeamWorldCupAnswer::getdata(e));
    const Ranking ranking = layRanks(list);
    auto fill = [this](std::size_t index, const RankRow& r) {
        auto& c = cells_[index];
        c[0]->setText(r.rank);
        c[1]->setText(r.teamName);
        c[2]->setText(r.rightTimes);
        c[3]->setText(r.continuousTimes);
        c[4]->setText(r.rewardNum);
        rows_[index]->setVisible(true);
    };
    for (std::size_t i = 0; i < kTopRows; ++i) {
        if (ranking.top[i])
            fill(i, *ranking.top[i]);
        else
            rows_[i]->setVisible(false);
    }
    if (ranking.own) fill(kTopRows, *ranking.own);
}

void WorldCupAnswerView::showChances() {
    chances_->setText(LanguageBag::getWords(kChances) + std::to_string(answerTimes) + "/" + std::to_string(alltimes));
}

// Both buttons of the box are offers, so its cancel callback buys too and is no refusal. That is
// why the close button is switched on with the last argument: it is the way out without choosing
// either.
void WorldCupAnswerView::offerChances() {
    Alert::show(LanguageBag::getWords(kOffer), Callback<>::bind(this, [this] { addAnswerTimes(kOfferFirst); }),
                LanguageBag::getWords(kOfferSmall), LanguageBag::getWords(kOfferLarge), 0, true, "SimHei",
                Callback<>::bind(this, [this] { addAnswerTimes(kOfferSecond); }), true);
}

void WorldCupAnswerView::addAnswerTimes(int type) {
    if (!NetManager::worldCupAnswerService) return;
    NetManager::worldCupAnswerService->addAnswerTimes(Value(type),
                                                      ServiceManager::Reply::bind(this, [this](const Value& r) {
                                                          // The reply carries the new total, not the number
                                                          // added, so it replaces the old value.
                                                          answerTimes = r["rsp"]["result"].asInt();
                                                          showChances();
                                                      }));
}

// With no chances left a tap opens the offers instead and sends nothing; the question stays open
// for another tap.
void WorldCupAnswerView::answer(bool yes) {
    if (answerTimes == 0) {
        offerChances();
        return;
    }
    if (answerID < 0 || answerID >= static_cast<int>(questions_.size()) || !NetManager::worldCupAnswerService) return;
    // Shut before sending, so that a second tap cannot answer the same question twice. Nothing
    // here opens the buttons again; that is left to showQuest.
    setAnswerButtons(false);
    NetManager::worldCupAnswerService->answer(Value(questions_[static_cast<std::size_t>(answerID)].questionId),
                                              Value(yes), ServiceManager::Reply::bind(this, [this] {
                                                  // A chance is taken off only when the reply arrives,
                                                  // and the next match reply overwrites the count with
                                                  // the server's. The test keeps the subtraction from
                                                  // overflowing, which is undefined for a signed int.
                                                  if (answerTimes > std::numeric_limits<int>::min()) --answerTimes;
                                                  showChances();
                                              }));
}

// Removes both ticks without asking which one is registered. Each handler is built anew from the
// same object and method, which is how it is matched to the registered one.
void WorldCupAnswerView::stopTicks() {
    EventDrive::removeEvent(TimerManager::SECOND, EventHandler(this, &WorldCupAnswerView::timehandler));
    EventDrive::removeEvent(TimerManager::SECOND, EventHandler(this, &WorldCupAnswerView::getNewData));
}

// The ticks go first, since they write to this view's text fields. The crests are null if initView
// has not run, hence the tests.
void WorldCupAnswerView::close() {
    stopTicks();
    if (home_) home_->clear();
    if (away_) away_->clear();
    BaseView::close();
}

}  // namespace dugout
