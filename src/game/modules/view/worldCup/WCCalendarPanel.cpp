/*
 * Redraws the header on each show(), while the fixture row and its cards stay and are refilled.
 * show() hands the run's match entries to showItem(), which fills up the row and scrolls to the
 * next match; each card draws itself in initData(). The countdown is a chain of tick() calls,
 * booked with the Juggler a second apart until the time is up. The panel must be on the stage when
 * show() is called, or the first tick ends that chain.
 */
#include "game/modules/view/worldCup/WCCalendarPanel.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/WCCalendarCofObj.h"
#include "game/gameConfigData/WCTeamCofObj.h"
#include "game/manager/WorldCupManager.h"
#include "game/modules/view/worldCup/WCCommon.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "game/utils/DateUtil.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

namespace {
constexpr TextId kTeamLabel{50000042}, kStrengthLabel{101544}, kStageLabel{50000043}, kTimeLabel{50000044},
    kVsPrefix{50000245}, kDifficultySuffix{50000246}, kOpenOpponent{50000247}, kOpenDifficulty{50000248},
    kNotStarted{50000249}, kPending{50000250}, kLost{50000251}, kDrawn{50000252}, kChallenge{102222};
// The text of a won fixture: the id the fixture list names carries another wording in the language table.
constexpr TextId kWon{50000327};
// The fixture cards name their month in the three English letters of a match calendar ("Jun 14"), as the
// calendar has always been drawn; the rest of the card is Chinese.
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::uint32_t kYellow = 0xFFF600, kGrey = 0xA2A29C, kGreen = 0x658812;
constexpr int kDue = 3;  // a match entry that is to be played now
}  // namespace

// The background is child 0 and is made once; initData() clears from child 1 up, so it stays when
// the card is reused.
WCCalendarItem::WCCalendarItem() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("wc_calendar_bg"));
}

void WCCalendarItem::initData(const std::map<int, int>&, const Value& entry, int position, int cj) {
    removeChildren(1, -1, true);
    // Only state 3 makes a play button, so the one of the card's last use must go, or playButton()
    // would still hand it out.
    play_.reset();
    entry_ = entry;
    const auto fixture = WCCalendarCofObj::getCalendarById(entry["id"].asInt());
    const auto opponent = WCTeamCofObj::getTeamByTeamId(entry["npc"].asInt());
    month_ = UiFactory::creatTextField(this, 0, 10, WIDTH, 28, "?", 24, 0x9FE6FF, true, "center");
    if (fixture) {
        const std::tm date = DateUtil::localDate(fixture->time);
        // tm_mon counts from 0, so June is 5 and picks "Jun"; the clamp keeps the index inside the
        // twelve names.
        month_->setText(kMonths[std::clamp(date.tm_mon, 0, 11)]);
        day_ = UiFactory::creatTextField(this, 0, 34, WIDTH, 60, std::to_string(date.tm_mday), 52, 0xFFE27A, true,
                                         "center");
    } else {
        UiFactory::creatImage(this, (WIDTH - 60) / 2, 36, UiFactory::texture("wc_calendar_question"));
    }
    label_ = UiFactory::creatTextField(this, 0, 96, WIDTH, 26, WorldCupManager::getPkCounts(position, cj), 20, 0xDFE8F5,
                                       true, "center");

    UiFactory::creatImage(this, 14, 148, UiFactory::texture("wc_calendar_vs"));
    UiFactory::creatImage(this, 94, 128, UiFactory::texture("wc_calendar_question_frame"));
    if (opponent)
        worldcup::teamImage(this, opponent->teamId, 0, 100, 134, 84, 64);
    else
        UiFactory::creatImage(this, 112, 136, UiFactory::texture("wc_calendar_question"));

    // Both lines stay empty for a fixture whose opponent the team table lacks.
    std::string vs, level;
    if (fixture && opponent) {
        vs = LanguageBag::getWords(kVsPrefix) + opponent->name;
        level = gm.worldCupManager
                    ? WorldCupManager::getDifficultyStr(gm.worldCupManager->getCurDifficulty(opponent->difficulty)) +
                          LanguageBag::getWords(kDifficultySuffix)
                    : std::string();
    } else if (!fixture) {
        vs = LanguageBag::getWords(kOpenOpponent);
        level = LanguageBag::getWords(kOpenDifficulty);
        // A fixture of the run that the table lacks is drawn as the open item, its state still applied.
        if (opponent) vs = LanguageBag::getWords(kVsPrefix) + opponent->name;
    }
    opponent_ = UiFactory::creatTextField(this, 8, 212, WIDTH - 16, 26, vs, 20, 0xFFFFFF, true, "center");
    opponent_->setAutoScale(true);
    difficulty_ = UiFactory::creatTextField(this, 8, 240, WIDTH - 16, 24, level, 18, 0x9FB4D6, false, "center");

    // An entry without a state gets -1, which falls to the default branch below just as the
    // placeholder's 5 does, so both read as not started.
    const bool played = entry.has("state");
    const int state = played ? entry["state"].asInt() : -1;
    auto status = [this](TextId text, std::uint32_t color, float size = 24) {
        status_ = UiFactory::creatTextField(this, 0, 282, WIDTH, 34, LanguageBag::getWords(text), size, color, true,
                                            "center");
        status_->setName("wc_fixture_status");
    };
    // A due card has a button and no status text; without this reset, status() would still return
    // the text of an earlier use.
    status_.reset();
    // States 0, 2 and 4 are finished matches: their score replaces the opponent's name, so
    // opponent_ must be made before this switch.
    switch (state) {
        case 0:
            status(kWon, kYellow);
            opponent_->setText(entry["score"].asString());
            break;
        case 1: status(kPending, kYellow); break;
        case 2:
            status(kLost, kGrey);
            opponent_->setText(entry["score"].asString());
            break;
        case 3:
            UiFactory::creatImage(this, 0, 0, UiFactory::texture("wc_calendar_frame"));
            play_ = UiFactory::creatButton(
                this, (WIDTH - 190) / 2, 272, UiFactory::texture("wc_calendar_btn"),
                ButtonL::Click::bind(this, [this](const Value&) { worldcup::raise(*this, ENTER_PK, 1); }),
                LanguageBag::getWords(kChallenge), UiFactory::noId(), 0xFFFFFF, 28);
            play_->setName("wc_fixture_play");
            break;
        case 4:
            status(kDrawn, kYellow);
            opponent_->setText(entry["score"].asString());
            break;
        default: status(kNotStarted, kGreen, 20); break;
    }
    setName("wc_fixture" + std::to_string(position));
}

void WCCalendarItem::onDispose() {
    removeChildren(1, -1, true);
    BaseSprint::onDispose();
}

WCCalendarPanel::WCCalendarPanel() {
    list_ = ScrollSprint::create(960, 345, true, 0, 0, PITCH, -1, false);
    list_->setPosition(88, 190);
    list_->setName("wc_fixtures");
    addChild(list_);
}

// Cards are pooled: the vector grows to index i and is emptied only on disposal, so items_ can
// hold more cards than the shown_ in use.
std::shared_ptr<WCCalendarItem> WCCalendarPanel::itemAt(std::size_t i) {
    while (items_.size() <= i) items_.push_back(std::make_shared<WCCalendarItem>());
    return items_[i];
}

void WCCalendarPanel::show(const Value& run, const std::map<int, int>& winNum, int teamId, bool buy) {
    // Everything but the fixture row goes; the countdown of an earlier showing ends with its text.
    for (int i = numChildren() - 1; i >= 0; --i) {
        if (childAt(i) != list_) removeChildAt(i, true);
    }
    countdown_.reset();
    gwBtn.reset();
    // A call left over from an earlier show() would find the new countdown_ in place and run a
    // second chain on it with the old time.
    if (timer_) Juggler::main().remove(timer_.get());
    timer_.reset();
    cj_ = run["cj"].asInt();

    // A label keeps to one line in its box: broken, only its first two characters showed ("当前").
    auto label = [this](double x, double y, double w, const std::string& text) {
        auto field = UiFactory::creatTextField(this, x, y, w, 34, text, 22, 0xDFE8F5, true);
        field->setWordWrap(false);
        field->setAutoScale(true);
        return field;
    };
    label(270, 70, 110, LanguageBag::getWords(kTeamLabel));
    if (auto team = WCTeamCofObj::getTeamByTeamId(run["id"].asInt())) {
        worldcup::teamImage(this, team->teamId, 0, iconxx, iconyy, ICON_W, ICON_H);
        UiFactory::creatTextField(this, 424, 70, 110, 34, team->name, 24, 0xFFE27A, true)->setName("wc_run_team");
    }
    label(530, 70, 124, LanguageBag::getWords(kStrengthLabel) + "：");
    UiFactory::creatTextField(this, 652, 70, 96, 34, run["zl"].asString(), 24, 0xFFE27A, true)
        ->setName("wc_run_strength");
    label(750, 70, 110, LanguageBag::getWords(kStageLabel));
    UiFactory::creatTextField(this, 860, 70, 160, 34, WorldCupManager::headerStage(run["cj"].asInt()).value_or(""), 24,
                              0xFFE27A, true)
        ->setName("wc_run_stage");

    // Milliseconds. A bought entry, or a run with no time left, gets no countdown text, and so no
    // tick() and no MATCH_TIMEOUT from here.
    const double left = run["time"].asNumber();
    if (!buy && left > 0) {
        label(270, 116, 110, LanguageBag::getWords(kTimeLabel));
        countdown_ = UiFactory::creatTextField(this, 380, 116, 200, 34, "", 24, 0x7CFC8A, true);
        countdown_->setName("wc_countdown");
    }
    // gwBtn was reset above, so it stays null when the run's gw is 1 or more.
    if (run["gw"].asInt() < 1) {
        gwBtn = UiFactory::creatButton(
            this, 740, 120, UiFactory::texture("wc_calendar_cheer"),
            ButtonL::Click::bind(this, [this](const Value&) { worldcup::raise(*this, ENCOURAGE, -1); }));
        gwBtn->setName("wc_cheer");
    }
    // Up to three entries the button opens the scoreboard, from the fourth on the knockout tree.
    // The lambda copies the flag, so picture, name and event stay in step.
    const bool knockout = run["info"].size() > 3;
    table_ = UiFactory::creatButton(this, 896, 120,
                                    UiFactory::texture(knockout ? "wc_calendar_tree" : "wc_calendar_scoreboard"),
                                    ButtonL::Click::bind(this, [this, knockout](const Value&) {
                                        worldcup::raise(*this, knockout ? SEE_KONCKOUTMATH : SEE_SCOREBOARD, -1);
                                    }));
    table_->setName(knockout ? "wc_tree" : "wc_scoreboard");
    showItem(run["info"], winNum, teamId);
    // Comes last because tick() raises MATCH_TIMEOUT at once when under a second is left; by then
    // the panel is fully built.
    if (countdown_) tick(static_cast<std::int64_t>(left));
}

// Shows the time left and books itself again with 1000 ms less. From 3500 it shows 3500, 2500 and
// 1500, and the call with 500 raises MATCH_TIMEOUT, three seconds after the first.
void WCCalendarPanel::tick(std::int64_t left) {
    if (left < 1000) {
        worldcup::raise(*this, MATCH_TIMEOUT, 1);
        return;
    }
    // Taken off the screen, the countdown ends quietly.
    if (!countdown_ || !countdown_->stage()) return;
    countdown_->setText(DateUtil::transformDateToHMS(left));
    const std::int64_t next = left - 1000;
    timer_ = Juggler::main().delayCall(Callback<>::bind(this, [this, next] { tick(next); }), 1.0);
}

// Builds the row from the run's own entries, then placeholders up to three matches, then one open
// card. Two entries in info make 2 + 1 + 1 = 4 cards if the table has the team's fixtures.
void WCCalendarPanel::showItem(const Value& info, const std::map<int, int>& winNum, int teamId) {
    list_->clear(true, false);
    std::vector<Value> entries;
    for (const auto& e : info.elements()) entries.push_back(e);
    if (entries.size() < 3) {
        // The unlocked team plays the fixtures of the team it stands in for.
        const int of = teamId == WCTeamCofObj::chinaId ? WCTeamCofObj::glbyId : teamId;
        const auto fixtures = WCCalendarCofObj::getCalendar(of);
        if (fixtures.size() >= 3) {
            // The run's entries stand for the first fixtures of the table's list, so filling
            // starts at the next: with one entry, fixtures[1] and fixtures[2] are added.
            for (std::size_t p = entries.size(); p < 3; ++p) {
                const auto& f = *fixtures[p];
                entries.push_back(
                    Value::object({{"state", 5}, {"id", f.id}, {"npc", f.team1 == of ? f.team2 : f.team1}}));
            }
        }
    }
    // Tests info, not the padded list: a run shorter than seven entries ends in an open card. This
    // also keeps the list from being empty, which entries.size() - 1 below relies on.
    if (info.size() < 7) entries.push_back(Value::object());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto item = itemAt(i);
        item->initData(winNum, entries[i], static_cast<int>(i) + 1, cj_);
        item->setPosition(static_cast<double>(i) * PITCH, 0);
        list_->addItem(item);
    }
    shown_ = static_cast<int>(entries.size());
    list_->setScrollSize(shown_);
    // The row opens on the match to come: the one due, else the open item, else the last played.
    std::size_t next = entries.size() - 1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]["state"].asInt() == kDue) {
            next = i;
            break;
        }
    }
    // A due match at index 2 brings the stretch from 480 to 720 into view.
    list_->bringIntoView(static_cast<double>(next) * PITCH, PITCH);
}

void WCCalendarPanel::onDispose() {
    // The pending tick is taken out before the cards go. The pool is then disposed card by card,
    // since cards beyond shown_ may not be in the list.
    if (timer_) Juggler::main().remove(timer_.get());
    timer_.reset();
    for (auto& item : items_) item->dispose();
    items_.clear();
    BaseSprint::onDispose();
}

}  // namespace dugout
