/*
 * Keeps the friends as a strength ranking with the club's own row inserted, and compares the
 * club's strength with the last recorded one to find friends it has passed. A refresh rebuilds the
 * list and stamps the time; the overtaking check uses that stamp to choose between the held list
 * and a new query. Both read the club through the global player manager, which must hold a team by
 * then.
 */
#include "game/manager/FriendManager.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "platform/io/Clock.h"

namespace dugout {

namespace {
constexpr TextId kFriendRemoved{100200};
}  // namespace

FriendManager::FriendManager() : clock(steadyMillis) {}

// Uses the keys of the server's rows, so one parser reads both kinds. The rank of 1 is provisional
// until refresh works out the real one.
Value FriendManager::ownRow() const {
    const auto& team = *gm.playerManager->team;
    Value row = Value::object();
    row.set("capRank", 1);
    row.set("logoId", team.logoId);
    row.set("teamName", team.teamName);
    row.set("friendId", team.teamId);
    row.set("nickName", team.nickName);
    row.set("grade", team.grade);
    row.set("maxCap", team.maxCap);
    row.set("figureurl", team.figureurl);
    return row;
}

void FriendManager::refresh(Value* list) {
    auto& team = *gm.playerManager->team;
    Value own = ownRow();
    Value::Array rows;
    if (list && list->isArray()) rows = list->elements();
    std::size_t at = 0;
    int rank = 1;
    // Relies on rows sorted strongest first. The own row goes before the first weaker row and
    // takes its rank, so a tie leaves the club behind. With strengths 900, 700, 500 ranked 1 to 3
    // and the club at 700, it stops at index 2 with rank 3, and the 500 row then moves to rank 4.
    // With no weaker row the club goes last; an empty list gives rank 1.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]["maxCap"].asInt() < team.maxCap) {
            at = i;
            rank = rows[i]["capRank"].asInt();
            break;
        }
        at = i + 1;
        rank = rows[i]["capRank"].asInt() + 1;
    }
    own.set("capRank", rank);
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), own);
    for (std::size_t i = at + 1; i < rows.size(); ++i) rows[i].set("capRank", rows[i]["capRank"].asInt() + 1);

    friendList.clear();
    for (const auto& row : rows) {
        Friend f = Friend::createFriend(row);
        if (f.isMySelf(team.teamId)) team.capRank = f.capRank;
        friendList.push_back(std::move(f));
    }
    if (list) *list = Value(std::move(rows));
    refreshedAt_ = clock();
}

// Type 1 adds and type 2 removes; other types are ignored. Added friends go to the end, outside
// the strength order, until the next refresh.
void FriendManager::updateFriendList(const Value& friends) {
    for (const auto& entry : friends.elements()) {
        Friend f = Friend::createFriend(entry);
        if (f.updateType == 1) {
            addFriend(f);
        } else if (f.updateType == 2) {
            deleteFriendFromLocal(f.friendId);
        }
    }
}

bool FriendManager::isFriend(int teamId) const {
    return std::any_of(friendList.begin(), friendList.end(),
                       [teamId](const Friend& f) { return f.friendId == teamId; });
}

bool FriendManager::isBrioFriend(int teamId) const {
    if (ports.isGuest && ports.isGuest()) return false;
    auto it =
        std::find_if(friendList.begin(), friendList.end(), [teamId](const Friend& f) { return f.friendId == teamId; });
    return it != friendList.end() && it->BrioFriend;
}

void FriendManager::addFriend(const Friend& f) {
    if (!isFriend(f.friendId)) friendList.push_back(f);
}

void FriendManager::deleteFriendFromLocal(int friendId) {
    auto it = std::find_if(friendList.begin(), friendList.end(),
                           [friendId](const Friend& f) { return f.friendId == friendId; });
    if (it != friendList.end()) friendList.erase(it);
}

void FriendManager::deleteFriendFriendServer(int friendId, Reply deleteSucceed) {
    if (!ports.send) return;
    Value params = Value::object();
    params.set("friendId", friendId);
    params.set("tipsState", 1);
    ports.send("FriendService.deleteFriend", std::move(params), [this, friendId, deleteSucceed](const Value& rsp) {
        if (!deleteSucceed) return;
        if (ports.toast) ports.toast(LanguageBag::getWords(kFriendRemoved));
        // The friend is removed before the callback runs, so a screen that redraws in it no longer
        // finds the row.
        deleteFriendFromLocal(friendId);
        deleteSucceed(rsp);
    });
}

// Acts only on a strength above the recorded one and never lowers the record: falling from 800 to
// 700 and climbing back to 800 announces nothing. The first check, with 0 recorded, only sets the
// starting point.
void FriendManager::showBeyondFriend() {
    const int now = gm.playerManager->team->maxCap;
    if (lastMaxCap == 0) {
        lastMaxCap = now;
        return;
    }
    if (lastMaxCap >= now) return;
    if (clock() - refreshedAt_ > REFRESH_INTERVAL_MS && ports.send) {
        // An error reply never reaches here, so the strength stays unrecorded and the next check repeats.
        ports.send("FriendService.queryFriendList", Value::object(), [this](const Value& rsp) {
            Value rows = rsp["list"];
            refresh(rows.isNull() ? nullptr : &rows);
            pickOvertaken();
        });
        return;
    }
    pickOvertaken();
}

void FriendManager::pickOvertaken() {
    const auto& team = *gm.playerManager->team;
    std::vector<const Friend*> overtaken;
    for (const auto& f : friendList) {
        // At most two are taken, in list order. Both bounds are strict: going from 500 to 800
        // picks a friend at 700 but not one at 500 or 800.
        if (overtaken.size() == 2) break;
        if (f.isMySelf(team.teamId) || !f.BrioFriend) continue;
        if (f.maxCap > lastMaxCap && f.maxCap < team.maxCap) overtaken.push_back(&f);
    }
    lastMaxCap = team.maxCap;
    // The pointers lead into friendList, so the receiver must be done with them before the list
    // changes.
    if (!overtaken.empty() && ports.showBeyond) {
        ports.showBeyond(overtaken[0], overtaken.size() > 1 ? overtaken[1] : nullptr);
    }
}

void FriendManager::destroy() {
    // The next club must not be compared with the strength of the club that logged out.
    friendList.clear();
    lastMaxCap = 0;
    refreshedAt_ = 0;
}

}  // namespace dugout
