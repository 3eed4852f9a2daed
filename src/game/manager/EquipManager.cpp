/*
 * Holds the club's equipment in two places, worn pieces by card and unworn pieces in one list, and
 * sends the player's orders about them. Orders do not move pieces themselves: the lists change
 * when server data is filed, through the login list, a replacement of the unworn list or
 * updateEquip, which then raises events for the screens. Orders that need consent go through
 * alert, which sends the request only once the player agrees or has muted that kind of question.
 */
#include "game/manager/EquipManager.h"

#include <algorithm>
#include <tuple>

#include "game/core/GameManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/EquipCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/DataModules/TeamPlayer.h"

namespace dugout {

namespace {

constexpr TextId kStorageFull{102460};
constexpr TextId kGoTidy{102461};
constexpr TextId kStorageCancel{102462};
constexpr TextId kExtendStorage{102480};
constexpr TextId kMakeBagFull{102481};
constexpr TextId kSpecialMake{102483};
constexpr TextId kSpecialMakeOk{102484};
constexpr TextId kCancel{100355};
constexpr TextId kMergeAllAsk{102486};
constexpr TextId kNothingToMerge{50000205};
constexpr TextId kTopGrade{50000206};
constexpr TextId kMergeTwoAsk{50000207};
constexpr TextId kNoMaterial{600000110};

template <class... A>
std::string words(TextId id, const A&... values) {
    std::vector<Value> args;
    (args.emplace_back(values), ...);
    return LanguageBag::getWords(id, args);
}

}  // namespace

EquipManager::EquipManager() {
    // A card's attributes count the pieces it wears, as held here.
    DataModules::TeamPlayer::wornEquipment = [this](int cardId) { return getPlayerEquipsById(cardId); };
}

EquipManager::~EquipManager() {
    // The hook is static and its function captures this manager, so it must not outlive it.
    DataModules::TeamPlayer::wornEquipment = nullptr;
}

void EquipManager::toast(const std::string& text) const {
    if (ports.toast) ports.toast(text);
}

// A muted kind counts as agreed and runs onOk at once, before this returns. Kind 0 cannot be
// muted, so its question is put whenever the alert port is set.
void EquipManager::alert(PlayerManager::Offer offer) const {
    if (offer.kind != 0 && ports.isMuted && ports.isMuted(offer.kind)) {
        if (offer.onOk) offer.onOk();
        return;
    }
    if (ports.alert) ports.alert(std::move(offer));
}

void EquipManager::request(std::string_view serviceId, Value params, Reply reply, Reply onError) const {
    if (ports.send) ports.send(serviceId, std::move(params), std::move(reply), std::move(onError));
}

// What a piece is worth when merged into another: the amount listed for its quality plus the
// experience it has gathered. With amounts 10, 20 and 40, quality 2 and 15 gathered, it gives 55.
// A quality outside the list adds nothing of its own.
int EquipManager::provideExp(const UserEquipment& piece) {
    const auto& exps = piece.propertyProvideExps;
    const int own = piece.quality >= 0 && static_cast<std::size_t>(piece.quality) < exps.size()
                        ? exps[static_cast<std::size_t>(piece.quality)]
                        : 0;
    return own + piece.exp;
}

void EquipManager::file(const Piece& piece) {
    if (piece->playerId > 0) {
        playerEquipmentList[piece->playerId].push_back(piece);
    } else {
        userEquipmentList.push_back(piece);
    }
}

EquipManager::Piece EquipManager::take(Pieces& list, int id) {
    auto it = std::find_if(list.begin(), list.end(), [id](const Piece& p) { return p->id == id; });
    if (it == list.end()) return nullptr;
    // The shared pointer is copied before the erase, so the piece stays alive for the caller to
    // refile or announce. Null means that the id was not in this list.
    Piece piece = *it;
    list.erase(it);
    return piece;
}

void EquipManager::receiveLogin(const Value& list) {
    for (const auto& obj : list.elements()) file(UserEquipment::getData(obj));
}

void EquipManager::replaceUnworn(const Value& list) {
    // Only the unworn list is rebuilt; worn pieces stay with their cards.
    userEquipmentList.clear();
    for (const auto& obj : list.elements()) userEquipmentList.push_back(UserEquipment::getData(obj));
}

// Applies a list of changes in order: 1 adds a piece, 2 removes one, 3 alters one in place and
// moves it if its wearer changed. A change or removal of an id that is not held is skipped without
// an event.
void EquipManager::updateEquip(const Value& list) {
    for (const auto& entry : list.elements()) {
        const int id = entry["id"].asInt();
        switch (entry["updateType"].asInt()) {
            case 1: {
                Piece piece = UserEquipment::getData(entry);
                if (piece->state == UserEquipment::STATE_EQUIP_OVER) {
                    playerEquipmentList[piece->playerId].push_back(piece);
                } else {
                    userEquipmentList.push_back(piece);
                }
                EventDrive::doEvent(FLAY_EQUIP_ITEM, piece);
                EventDrive::doEvent(UPDATE_EQUIP, piece);
                break;
            }
            case 2: {
                const int wearer = entry["playerId"].asInt();
                Piece piece;
                // The entry's wearer selects the list to search. The find avoids creating an empty
                // list for a card that wears nothing.
                if (wearer > 0) {
                    auto it = playerEquipmentList.find(wearer);
                    if (it != playerEquipmentList.end()) piece = take(it->second, id);
                } else {
                    piece = take(userEquipmentList, id);
                }
                if (!piece) break;
                // Listeners receive the piece after it has left the list, and this mark tells them
                // that it was removed.
                piece->updateType = 2;
                EventDrive::doEvent(UPDATE_EQUIP, piece);
                break;
            }
            case 3: {
                Pieces* home = &userEquipmentList;
                auto found = std::find_if(home->begin(), home->end(), [id](const Piece& p) { return p->id == id; });
                if (found == home->end()) {
                    home = nullptr;
                    for (auto& [card, worn] : playerEquipmentList) {
                        found = std::find_if(worn.begin(), worn.end(), [id](const Piece& p) { return p->id == id; });
                        if (found != worn.end()) {
                            home = &worn;
                            break;
                        }
                    }
                }
                if (!home) break;
                Piece piece = *found;
                // The piece is altered in place, so everyone who holds its pointer sees the new
                // values. Its old home had to be found first, because this may change the wearer.
                UserEquipment::reset(*piece, entry);
                const bool unworn = home == &userEquipmentList;
                if (piece->playerId > 0) {
                    Pieces& target = playerEquipmentList[piece->playerId];
                    // Comparing the lists themselves keeps a piece that stays on its card at its
                    // place in the order; only a change of card moves it.
                    if (home != &target) {
                        take(*home, id);
                        target.push_back(piece);
                    }
                } else if (!unworn) {
                    take(*home, id);
                    userEquipmentList.push_back(piece);
                }
                EventDrive::doEvent(UPDATE_EQUIP, piece);
                break;
            }
            default: break;
        }
    }
}

EquipManager::Pieces EquipManager::getMakeBagEquip() const {
    Pieces out;
    for (const auto& p : userEquipmentList) {
        if (p->state == UserEquipment::STATE_CACHE_ING) out.push_back(p);
    }
    return out;
}

EquipManager::Pieces EquipManager::getBagEquip() const {
    Pieces out;
    for (const auto& p : userEquipmentList) {
        if (p->state == UserEquipment::STATE_BACK_ING) out.push_back(p);
    }
    return out;
}

// A card without equipment gets a shared empty list, so the returned reference is valid either
// way. It shows the live list, not a copy, and later updates change it.
const EquipManager::Pieces& EquipManager::getPlayerEquipsById(int id) const {
    auto it = playerEquipmentList.find(id);
    return it == playerEquipmentList.end() ? none_ : it->second;
}

bool EquipManager::judgeBagNull(int need, bool clew) {
    // Only pieces in the bag state take up storage; those still in the making bag do not. With 20
    // cells and 18 such pieces 2 are free, so a need of 3 fails.
    const int free = gm.playerManager->teamStat->storageSize - static_cast<int>(getBagEquip().size());
    if (free >= need) return true;
    if (clew) {
        alert({words(kStorageFull), words(kGoTidy), words(kStorageCancel), 0, [this] {
                   auto main = gm.playerManager->getMainShowPlayer();
                   // Without a starting card the wear screen has no one to show: it leads to the list.
                   if (ports.openWear) ports.openWear(main ? main->id : 0);
               }});
    }
    return false;
}

void EquipManager::wearOrOffEquip(int id, const UserEquipment& cur, bool wear, Reply callBack) {
    Value params = Value::object();
    params.set("playerId", id);
    params.set("equipmentId", cur.id);
    request(wear ? "EquipmentService.addEquipment" : "EquipmentService.removeEquipment", std::move(params),
            std::move(callBack));
}

void EquipManager::makEquip(int id) {
    // The limit is tested before the supplier is looked at, so a full making bag stops the special
    // supplier too, before any question is asked.
    if (static_cast<int>(getMakeBagEquip().size()) >= MAX_MAKEBAG_COUNT) {
        toast(words(kMakeBagFull));
        return;
    }
    if (id == SPECIAL_SUPPLIER) {
        alert({words(kSpecialMake), words(kSpecialMakeOk), words(kCancel), SPECIALMAKE,
               [this] { request("EquipmentService.transnationalProvide", Value::object()); }});
        return;
    }
    Value params = Value::object();
    params.set("providerId", id);
    request("EquipmentService.attainEquipment", std::move(params));
}

void EquipManager::openGrid() {
    // When judgeFK refuses the cost, neither the question nor the request follows.
    if (!gm.playerManager->judgeFK(STORAGE_CELL_COUPONS)) return;
    alert({words(kExtendStorage), "", "", 0, [this] {
               Value params = Value::object();
               params.set("size", 1);
               request("EquipmentService.extendStorage", std::move(params));
           }});
}

void EquipManager::compositeAllEquip(Reply callback) {
    if (userEquipmentList.size() < 2) {
        toast(words(kNothingToMerge));
        return;
    }
    // The check above counts all unworn pieces, while merging takes only those in the bag state,
    // so this smaller list can still be empty or hold a single piece.
    const Pieces bag = getBagEquip();
    if (bag.empty()) {
        toast(words(kNothingToMerge));
        return;
    }
    Piece kept = bag.front();
    for (const auto& p : bag) {
        // Predicts the piece that will be kept, for the question's text. Quality decides first,
        // then grade, then experience, then the lower equipmentId: quality 3 at grade 1 beats
        // quality 2 at grade 9. On a full tie the earlier piece stays.
        auto rank = [](const UserEquipment& e) { return std::tuple(e.quality, e.grade, e.exp, -e.equipmentId); };
        if (rank(*p) > rank(*kept)) kept = p;
    }
    int gain = 0;
    int counted = 0;
    for (const auto& p : bag) {
        if (p == kept) continue;
        gain += provideExp(*p);
        ++counted;
    }
    if (counted == 0) {
        toast(words(kNoMaterial));
        return;
    }
    // The request carries no ids, so the name and the gain serve only the question. The callback
    // runs only from the request, not when there is nothing to merge or the player declines.
    alert({words(kMergeAllAsk, kept->name, gain), "", "", 0,
           [this, callback] { request("EquipmentService.combineAll", Value::object(), callback); }});
}

int EquipManager::moveEquipToEquip(const UserEquipment& cur, const UserEquipment& target, Reply callBack) {
    // The higher quality is kept, and on equal quality cur is. The id of the kept piece is
    // returned at once, before the player has answered, so it does not tell that a merge took
    // place.
    const bool keepTarget = target.quality > cur.quality;
    const UserEquipment& kept = keepTarget ? target : cur;
    const UserEquipment& eaten = keepTarget ? cur : target;
    if (kept.grade >= EquipCofObj::maxLevel(kept.type)) {
        toast(words(kTopGrade));
        return kept.id;
    }
    // The ids are copied because the question may be answered long after this returns, when the
    // references may no longer be valid.
    const int curId = cur.id;
    const int targetId = target.id;
    alert({words(kMergeTwoAsk, kept.name, eaten.name, provideExp(eaten)), "", "", 0, [this, curId, targetId, callBack] {
               Value params = Value::object();
               // The active id is cur's even when target is the piece to be kept; the choice above
               // shapes only the question, the grade check and the result.
               params.set("activeId", curId);
               params.set("inActiveId", targetId);
               request("EquipmentService.combineEquipments", std::move(params), callBack);
           }});
    return kept.id;
}

void EquipManager::composeExclusiveEquipment(int id, Reply success, Reply errorCallback) {
    Value params = Value::object();
    params.set("activeId", id);
    request("EquipmentService.combExclusiveEquipment", std::move(params), std::move(success), std::move(errorCallback));
}

void EquipManager::destroy() {
    // The catalogue map belongs to its table, which the next session's load reuses: let go of it only.
    allEquipmentList = &empty_;
    // The worn-equipment hook stays installed, so after this it answers with the empty list for
    // each card.
    playerEquipmentList.clear();
    userEquipmentList.clear();
}

}  // namespace dugout
