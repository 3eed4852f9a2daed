/*
 * Turns server records into owned cards and answers questions about them: colour, strength,
 * lineups, worn equipment and price trend. A card enters through getData or reset, which fill the
 * wire members from the field table, drop the kept catalogue entry and may start a training watch
 * on the one-second timer. Later methods combine those members with the catalogue entry from
 * player() and with lineups and equipment fetched through the static hooks, which other code has
 * to set. Without a lineup or equipment hook the card counts as unplaced and wearing nothing.
 */
#include "game/modules/DataModules/TeamPlayer.h"

#include <algorithm>
#include <cmath>

#include "game/core/Core.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/modules/DataModules/FieldTable.h"
#include "game/modules/DataModules/PlayerUtile.h"
#include "game/utils/DateUtil.h"

namespace dugout::DataModules {

namespace {

using F = TeamPlayerFields;

// Built once, on the first call. The wire key "name" fills storedName, because name() may put a
// mark before it. practiceTimes is an array and has no row, so reset reads it by hand.
const FieldTable<F>& fields() {
    static const FieldTable<F> table = {
        {"updateType", &F::updateType},
        {"id", &F::id},
        {"playerId", &F::playerId},
        {"teamId", &F::teamId},
        {"position", &F::position},
        {"currPosition", &F::currPosition},
        {"grade", &F::grade},
        {"exp", &F::exp},
        {"maxExp", &F::maxExp},
        {"maxLevel", &F::maxLevel},
        {"breakCount", &F::breakCount},
        {"attack", &F::attack},
        {"organize", &F::organize},
        {"defense", &F::defense},
        {"goalkeep", &F::goalkeep},
        {"shoot", &F::shoot},
        {"breakThrough", &F::breakThrough},
        {"pass", &F::pass},
        {"velocity", &F::velocity},
        {"interception", &F::interception},
        {"slideTackle", &F::slideTackle},
        {"save", &F::save},
        {"hitOut", &F::hitOut},
        {"maxAttack", &F::maxAttack},
        {"maxBreakThrough", &F::maxBreakThrough},
        {"maxShoot", &F::maxShoot},
        {"maxOrganize", &F::maxOrganize},
        {"maxVelocity", &F::maxVelocity},
        {"maxPass", &F::maxPass},
        {"maxDefense", &F::maxDefense},
        {"maxInterception", &F::maxInterception},
        {"maxSlideTackle", &F::maxSlideTackle},
        {"maxGoalkeep", &F::maxGoalkeep},
        {"maxSave", &F::maxSave},
        {"maxHitOut", &F::maxHitOut},
        {"cap", &F::cap},
        {"maxCap", &F::maxCap},
        {"salary", &F::salary},
        {"price", &F::price},
        {"outExp", &F::outExp},
        {"trainPoint", &F::trainPoint},
        {"isHold", &F::isHold},
        {"createTime", &F::createTime},
        {"name", &F::storedName},
        {"height", &F::height},
        {"weight", &F::weight},
        {"age", &F::age},
        {"number", &F::number},
        {"logoId", &F::logoId},
        {"shootSkill", &F::shootSkill},
        {"maxShootSkill", &F::maxShootSkill},
        {"practicePosition", &F::practicePosition},
        {"finishPracticeTime", &F::finishPracticeTime},
        {"replaceStatus", &F::replaceStatus},
    };
    return table;
}

// Indexed by quality or colour: 3 gives 3 stars, while 5 and 6 both give 5. Index 0 still gives
// one star, so a card without a catalogue entry and without breaks shows one.
constexpr int kStars[] = {1, 1, 2, 3, 4, 5, 5, 6, 7};

// The attribute that a piece adds, by name.
int equipValue(const UserEquipment& e, std::string_view name) {
    if (name == "shoot") return e.shoot;
    if (name == "breakThrough") return e.breakThrough;
    if (name == "pass") return e.pass;
    if (name == "velocity") return e.velocity;
    if (name == "interception") return e.interception;
    if (name == "slideTackle") return e.slideTackle;
    if (name == "save") return e.save;
    if (name == "hitOut") return e.hitOut;
    // Names outside the list above, such as attack, add nothing.
    return 0;
}

// Calling an empty std::function throws, so an unset hook is answered with an empty list. Pointers
// in the list must not be null, since the methods reading a piece dereference them directly.
std::vector<std::shared_ptr<UserEquipment>> worn(int cardId) {
    return TeamPlayer::wornEquipment ? TeamPlayer::wornEquipment(cardId)
                                     : std::vector<std::shared_ptr<UserEquipment>>{};
}

}  // namespace

std::shared_ptr<TeamPlayer> TeamPlayer::getData(const Value& obj) {
    auto tp = std::make_shared<TeamPlayer>();
    reset(*tp, obj);
    return tp;
}

void TeamPlayer::reset(TeamPlayer& tp, const Value& obj) {
    if (obj.isNull()) return;
    fields().assignAll(tp, obj);
    // Cleared first, so a shorter list leaves zeros instead of old values: two sent times give two
    // values and two zeros. Entries past the fourth are ignored.
    tp.practiceTimes = {};
    const Value& times = obj["practiceTimes"];
    for (std::size_t i = 0; i < tp.practiceTimes.size() && i < times.size(); ++i)
        tp.practiceTimes[i] = times[i].asInt();
    // playerId may have changed, so the kept entry is dropped and player() looks it up again.
    tp.player_.reset();
    // Comes last because it reads the finishPracticeTime just assigned.
    tp.watchTraining();
}

std::shared_ptr<TeamPlayer> TeamPlayer::copy() const {
    auto c = std::make_shared<TeamPlayer>();
    // Assigns only the wire members. The watch flag and the kept trend stay at their defaults, so
    // the copy neither listens to the timer nor holds a price list.
    static_cast<TeamPlayerFields&>(*c) = *this;
    c->player_ = player_;
    return c;
}

std::shared_ptr<TeamPlayer> TeamPlayer::getTeamPlayerByPlayerId(int playerId) {
    auto tp = std::make_shared<TeamPlayer>();
    auto p = PlayerCofObj::get(playerId);
    // The preview has no server id, so the catalogue id stands in for both. An unknown footballer
    // still yields a card, with just these ids and grade 1 set.
    tp->id = tp->playerId = playerId;
    tp->grade = 1;
    if (!p) return tp;
    tp->attack = p->attack;
    tp->organize = p->organize;
    tp->defense = p->defense;
    tp->goalkeep = p->goalkeep;
    tp->shoot = p->shoot;
    tp->breakThrough = p->breakThrough;
    tp->pass = p->pass;
    tp->velocity = p->velocity;
    tp->interception = p->interception;
    tp->slideTackle = p->slideTackle;
    tp->save = p->save;
    tp->hitOut = p->hitOut;
    tp->position = p->position;
    tp->storedName = p->name;
    tp->logoId = p->logoId;
    tp->teamId = p->teamid;
    tp->player_ = p;
    // Computed after the attributes and the position are filled in, because the whole card is
    // handed over.
    tp->cap = PlayerUtile::getBaseCap(*tp);
    return tp;
}

int TeamPlayer::getStarCount(int quality) {
    return quality >= 0 && quality < static_cast<int>(std::size(kStars)) ? kStars[quality] : 0;
}

// Only whether the card was broken through matters: one break and three give the same colour.
int TeamPlayer::getColorByBreakCount(int quality, int breakCount) {
    return breakCount > 0 ? PlayerConfigCofobj::getBreakColor(quality) : quality;
}

std::shared_ptr<Player> TeamPlayer::player() const {
    // A failed lookup leaves player_ null, so the next call tries again.
    if (!player_) player_ = PlayerCofObj::get(playerId);
    return player_;
}

int TeamPlayer::quality() const {
    auto p = player();
    return p ? p->quality : 0;
}

int TeamPlayer::displayCapValue() const {
    // Rounds hundredths to the nearest whole, halves up: 6549 shows as 65 and 6550 as 66.
    return static_cast<int>(std::floor(cap / 100.0 + 0.5));
}

bool TeamPlayer::isMainPlayer() const {
    if (!lineupList) return false;
    for (const auto& l : lineupList()) {
        if (l && l->holds(id)) return true;
    }
    return false;
}

bool TeamPlayer::isInLineup(int linupType) const {
    if (!lineupList) return false;
    for (const auto& l : lineupList()) {
        // The first lineup of the type decides, even when the card is not in it.
        if (l && l->type == linupType) return l->holds(id);
    }
    return false;
}

bool TeamPlayer::isHaveEqup() const {
    return !worn(id).empty();
}

int TeamPlayer::getTrainingProperty(int type) const {
    switch (type) {
        case 0: return save;
        case 1: return interception;
        case 2: return pass;
        case 3: return shoot;
        default: return 0;
    }
}

// Sums over all worn pieces, whereas getEquipPropertyByType reads just the first piece of its
// type.
int TeamPlayer::getEquipPropertyByName(std::string_view propertyName) const {
    int sum = 0;
    for (const auto& e : worn(id)) sum += equipValue(*e, propertyName);
    return sum;
}

int TeamPlayer::getEquipPropertyByOrder(int order) const {
    return getEquipPropertyByType(UserEquipment::getEquipmentTypeByPropertyOrder(order));
}

int TeamPlayer::getEquipPropertyByType(int type) const {
    for (const auto& e : worn(id)) {
        if (e->type == type) return e->getProperty();
    }
    return 0;
}

int TeamPlayer::getTeamPlayerBreakCap(const TeamPlayer& tp) {
    auto base = tp.player();
    // Reads one catalogue attribute through a member pointer, or 0 when the footballer is unknown.
    // A break-through is counted as a fifth of the catalogue value on top of the card's own.
    auto catalogue = [&](int Player::*field) { return base ? static_cast<double>((*base).*field) : 0.0; };
    double shoot = tp.shoot + 0.2 * catalogue(&Player::shoot);
    double brk = tp.breakThrough + 0.2 * catalogue(&Player::breakThrough);
    double pass = tp.pass + 0.2 * catalogue(&Player::pass);
    double vel = tp.velocity + 0.2 * catalogue(&Player::velocity);
    // Interception is kept as a whole number throughout, as the server counts it.
    double inter = std::trunc(tp.interception + 0.2 * catalogue(&Player::interception));
    double slide = tp.slideTackle + 0.2 * catalogue(&Player::slideTackle);
    double save = tp.save + 0.2 * catalogue(&Player::save);
    double hit = tp.hitOut + 0.2 * catalogue(&Player::hitOut);
    for (const auto& e : worn(tp.id)) {
        // The weight is in thousandths, so 1000 counts a piece once. A piece exclusive to this
        // footballer takes the configured rate if there is one: at 1200, a shoot of 50 adds 60.
        double weight = 1000;
        if (e->exclusivePlayerId == tp.playerId && ConfigCofObj::dataHash.contains(ConfigData::EXCLUSIVE_RATE))
            weight = ConfigCofObj::getExclusiveRate();
        shoot += e->shoot * weight / 1000;
        brk += e->breakThrough * weight / 1000;
        pass += e->pass * weight / 1000;
        vel += e->velocity * weight / 1000;
        // Cut after each piece, not once at the end: 102 plus 12.5 becomes 114 before the next
        // piece is added.
        inter = std::trunc(inter + e->interception * weight / 1000);
        slide += e->slideTackle * weight / 1000;
        save += e->save * weight / 1000;
        hit += e->hitOut * weight / 1000;
    }
    double A = shoot + brk + tp.attack * 1.2;
    double O = pass + vel + tp.organize * 1.2;
    double D = inter + slide + tp.defense * 1.2;
    double G = save + hit + tp.goalkeep * 1.2;
    double cap = 0;
    // The group matching the position weighs 0.3. For position 3 with A 20000, O 10000, D 8000 and
    // G 2000 the sum is 100 + 6000 + 1800 = 7900, shown as 79. Other positions give 0.
    switch (tp.position) {
        case 0: cap = std::ceil(A * 0.05 + G * 0.3 + (D + O) * 0.1); break;
        case 1: cap = std::ceil(G * 0.05 + D * 0.3 + (A + O) * 0.1); break;
        case 2: cap = std::ceil(G * 0.05 + O * 0.3 + (D + A) * 0.1); break;
        case 3: cap = std::ceil(G * 0.05 + A * 0.3 + (D + O) * 0.1); break;
        default: return 0;
    }
    return static_cast<int>(std::floor(cap / 100 + 0.5));
}

void TeamPlayer::getTrendListByPlayerId(std::function<void(const Value&)> fun, std::int64_t deviceNowMs) {
    auto p = player();
    if (!p || p->type != Player::TYPE_General) {
        if (fun) fun(trendList_);
        return;
    }
    // The whole date counts: the same day of another month is another day.
    if (haveTrend_ && DateUtil::sameLocalDate(trendTime_, deviceNowMs)) {
        if (fun) fun(trendList_);
        return;
    }
    // Without a query hook fun is not called.
    if (!queryPlayerTrend) return;
    // The pending query holds the card weakly and so does not keep it alive; if the card is gone
    // when the reply comes, fun is not called either. shared_from_this needs a card owned by a
    // shared_ptr.
    std::weak_ptr<TeamPlayer> self = std::static_pointer_cast<TeamPlayer>(shared_from_this());
    queryPlayerTrend(playerId, [self, fun, deviceNowMs](const Value& list) {
        auto card = self.lock();
        if (!card) return;
        card->trendList_ = list;
        card->haveTrend_ = true;
        // The day of the request is kept, not that of the reply.
        card->trendTime_ = deviceNowMs;
        if (fun) fun(list);
    });
}

void TeamPlayer::watchTraining() {
    // The flag keeps repeated resets from registering the handler twice. A running watch needs no
    // restart, as onSecond reads finishPracticeTime afresh on each tick.
    if (watching_ || std::isnan(finishPracticeTime)) return;
    if (finishPracticeTime <= static_cast<double>(Core::getServerTime())) return;
    if (weak_from_this().expired()) return;  // a card on the stack has no watch
    watching_ = true;
    EventDrive::registerEvent("timer_second", EventHandler(this, &TeamPlayer::onSecond));
}

void TeamPlayer::onSecond(const EventPayload&) {
    if (finishPracticeTime > static_cast<double>(Core::getServerTime())) return;
    EventDrive::removeEvent("timer_second", EventHandler(this, &TeamPlayer::onSecond));
    // The watch is ended before the event goes out, so a listener that resets the card with a new
    // future end can start another.
    watching_ = false;
    EventDrive::doEvent(TRAINING_COMPLETED);
}

}  // namespace dugout::DataModules
