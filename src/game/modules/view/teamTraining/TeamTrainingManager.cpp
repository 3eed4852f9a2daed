/*
 * Computes the limits, prices and gains of training periods and turns the player's choices into
 * server requests. startTraining() and quickFinishPrctice() first store the card and the kind of
 * operation, which the confirm dialog reads when it opens. The batch operations gather cards from
 * the squad through onField() and ended(), add up a price and send all the ids in one text. The
 * completion handler sets a flag for the other screens and has to be registered again after each
 * session.
 */
#include "game/modules/view/teamTraining/TeamTrainingManager.h"

#include <cmath>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/PlayerConfigData.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"

namespace dugout {

namespace {
constexpr std::int64_t kTextOverLimit = 50000264;
// Period ends and server time are handled here in milliseconds.
constexpr double kMinute = 60000;

// The growth row of a quality; null when the table has none.
const Value& growthRow(int quality) {
    // Static because the function returns a reference, which must outlive the call even when the
    // table has no row.
    static const Value kNone;
    auto it = PlayerConfigCofobj::dataHash.find(quality);
    return it != PlayerConfigCofobj::dataHash.end() && it->second ? it->second->baseData : kNone;
}

// Rounds halves upwards: 2.4 gives 2 and 2.5 gives 3.
int halfUp(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

// The end moment itself already counts as ended.
bool hasEnded(const DataModules::TeamPlayer& c, std::int64_t now) {
    return static_cast<double>(now) >= c.finishPracticeTime;
}
}  // namespace

void TeamTrainingManager::listen() {
    EventDrive::registerEvent(DataModules::TeamPlayer::TRAINING_COMPLETED,
                              EventHandler(this, &TeamTrainingManager::onCompleted));
}

// Drops the old session's flag and card before the handler is registered anew.
void TeamTrainingManager::sessionEnded() {
    isShowTrainingCompleted = false;
    currentTeamPlayer.reset();
    listen();
}

// A period ending while the field screen is open raises no flag; opening that screen clears it.
void TeamTrainingManager::onCompleted(const EventPayload&) {
    if (gm.viewManager && !gm.viewManager->isOpenView(UIType::TEAM_TRAINING)) isShowTrainingCompleted = true;
}

int TeamTrainingManager::spotProperty(int spot) {
    const int p = ConfigCofObj::getTariningAddPropertyType(spot);
    // A spot whose row names no trainable property trains nothing.
    return p >= 0 && p <= 3 ? p : -1;
}

// An index outside 0 to 3 yields 0 instead of reading past the four counters.
int TeamTrainingManager::timesOf(const DataModules::TeamPlayer& card, int property) {
    return property >= 0 && property <= 3 ? card.practiceTimes[static_cast<std::size_t>(property)] : 0;
}

int TeamTrainingManager::trainingLimit(const DataModules::TeamPlayer& card, int property) {
    if (property < 0 || property > 3) return 0;
    const int maxGrade = growthRow(card.quality())["maxGrade"].asInt();
    const int ratio = ConfigCofObj::getTariningTimes(card.position, property);
    // With a maxGrade of 50, 2 breaks and a ratio of 33 this is 60 × 33 / 100 = 19.8, so 20
    // periods.
    return halfUp((maxGrade + 5.0 * card.breakCount) * ratio / 100.0);
}

// One minute left costs 1, exactly six cost floor(1) + 1 = 2, and thirteen cost 3; at or past the
// end the price is 0.
int TeamTrainingManager::quickFinishPrice(double finishTime, std::int64_t now) {
    const double minutes = (finishTime - static_cast<double>(now)) / kMinute;
    if (minutes <= 0) return 0;
    return static_cast<int>(std::floor(minutes / 6)) + 1;
}

int TeamTrainingManager::gainPreview(const DataModules::TeamPlayer& card) {
    const Value& row = growthRow(card.quality());
    const int maxGrade = row["maxGrade"].asInt();
    // A quality whose cards cannot grow gains nothing (and divides by nothing).
    if (maxGrade <= 1) return 0;
    auto p = card.player();
    const double base = p ? p->getTrainingProperty() : 0;
    // A ratio of 1500, a base of 200 and a maxGrade of 51 give 0.5 × 200 / 50 = 2. A card without
    // player data has base 0 and so gains 0.
    return halfUp((row["upgradeCapRatio"].asNumber() / 1000 - 1) * base / (maxGrade - 1));
}

bool TeamTrainingManager::spotOpen(int spot, int grade, int initPositionType) {
    return ConfigCofObj::getTariningOpenLevel(spot, initPositionType) <= grade;
}

// Commas go before every id but the first; an empty list gives "[]".
std::string TeamTrainingManager::idsText(const std::vector<Card>& cards) {
    std::string out = "[";
    for (std::size_t i = 0; i < cards.size(); ++i) out += (i ? "," : "") + std::to_string(cards[i]->id);
    return out + "]";
}

// An empty second key means that value2 is ignored and the object has one entry.
Value TeamTrainingManager::param(std::string_view key, const Value& value, std::string_view key2, const Value& value2) {
    Value out = Value::object();
    out.set(key, value);
    if (!key2.empty()) out.set(key2, value2);
    return out;
}

// The selection is stored before any test, because the dialog reads it from here rather than
// receiving it as arguments.
void TeamTrainingManager::startTraining(const Card& teamPlayer, int id) {
    currentId = id;
    operatingType = kStart;
    currentTeamPlayer = teamPlayer;
    if (!teamPlayer) return;
    const int p = spotProperty(id);
    // A card that has reached its limit is refused: 20 periods taken of 20 fails the test. So does
    // a spot that trains nothing.
    if (p >= 0 && timesOf(*teamPlayer, p) < trainingLimit(*teamPlayer, p)) {
        gm.viewManager->openView(UIType::TEAM_TRAINING_CLEW, false);
        return;
    }
    Alert::show(LanguageBag::getWords(kTextOverLimit, {Value(LanguageBag::getTrainingPropertyName(std::max(p, 0)))}));
}

// Leaves currentId as it was. A period that has already ended is finished at once, with no dialog
// and no price.
void TeamTrainingManager::quickFinishPrctice(const Card& teamPlayer) {
    operatingType = kQuickFinish;
    currentTeamPlayer = teamPlayer;
    if (!teamPlayer) return;
    if (hasEnded(*teamPlayer, Core::getServerTime())) {
        if (send) send("PracticeService.finishPrcticeTeamPlayer", param("playerId", Value(double(teamPlayer->id))));
        return;
    }
    gm.viewManager->openView(UIType::TEAM_TRAINING_CLEW, false);
}

std::vector<TeamTrainingManager::Card> TeamTrainingManager::onField() const {
    std::vector<Card> out;
    for (const auto& c : gm.playerManager->teamPlayerList)
        if (c && c->practicePosition > 0) out.push_back(c);
    return out;
}

std::vector<TeamTrainingManager::Card> TeamTrainingManager::ended() const {
    // The time is read once, so all cards are judged against the same moment.
    const auto now = Core::getServerTime();
    std::vector<Card> out;
    for (const auto& c : onField())
        if (hasEnded(*c, now)) out.push_back(c);
    return out;
}

void TeamTrainingManager::akeyOver() {
    const auto cards = ended();
    if (cards.empty()) {
        UpClew::addClew("当前训练场上没有已完成的球员");
        return;
    }
    if (send) send("PracticeService.batchFinishPrctice", param("ids", Value(idsText(cards))));
}

// Asks for confirmation only when the next periods cost something. The request carries all ended
// cards, including those that add nothing to the total.
void TeamTrainingManager::akeyGoOn() {
    const auto cards = ended();
    if (cards.empty()) {
        UpClew::addClew("当前训练场上没有已完成的球员");
        return;
    }
    int total = 0;
    for (const auto& c : cards) {
        const int p = spotProperty(c->practicePosition);
        if (p < 0) continue;
        // With 7 periods recorded and a limit of 8, n becomes 8 and the card adds no cost; with a
        // limit of 9 the price for 8 is added.
        const int n = timesOf(*c, p) + 1;  // the ended period counted
        if (n < trainingLimit(*c, p)) total += ConfigCofObj::getTariningExpend(n);
    }
    Value params = param("ids", Value(idsText(cards)));
    if (total <= 0) {
        if (send) send("PracticeService.batchContinuePrctice", std::move(params));
        return;
    }
    // The server decides which cards train again and charges for them: the coins are not tested here.
    Alert::show("一键继续训练将消耗 " + std::to_string(total) + " 金钱。", Callback<>::bind(this, [this, params] {
                    // Runs after akeyGoOn() has returned, so it holds its own copy of the
                    // parameters.
                    if (send) send("PracticeService.batchContinuePrctice", params);
                }));
}

// Covers running and ended cards alike. An ended one adds 0, so a total of 0 means that there is
// nothing to pay and no question to ask.
void TeamTrainingManager::akeyFastOver() {
    const auto cards = onField();
    if (cards.empty()) {
        UpClew::addClew("当前训练场上没有球员");
        return;
    }
    const auto now = Core::getServerTime();
    int total = 0;
    for (const auto& c : cards) total += quickFinishPrice(c->finishPracticeTime, now);
    Value params = param("ids", Value(idsText(cards)));
    if (total <= 0) {
        if (send) send("PracticeService.batchQuickFinishPrctice", std::move(params));
        return;
    }
    Alert::show("一键快速完成训练将消耗 " + std::to_string(total) + " 点券。",
                Callback<>::bind(this, [this, params, total] {
                    // Tests the total named in the question, as captured when the alert was
                    // opened.
                    if (!gm.playerManager->judgeFK(total)) return;
                    if (send) send("PracticeService.batchQuickFinishPrctice", params);
                }));
}

}  // namespace dugout
