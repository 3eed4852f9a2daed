// The friends' records: a friend, a stamina gift a friend sent, and a friend's card offered as help.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/data/Value.h"

namespace dugout {

struct Friend {
    int teamId = 0, friendId = 0;
    std::string friendName;
    int type = 0;
    std::string summary;
    int vip = 0;
    bool isSaffraVip = false, isSaffraYearVip = false;
    int saffraVipLevel = 0, grade = 0;
    std::string figureurl;
    int maxCap = 0, pkCount = 0, teamScore = 0, friendScore = 0;
    bool isOnline = false;
    std::string teamName;
    int teamLogoId = 0;  // wire key logoId
    int updateType = 0;
    std::string nickName;
    bool BrioFriend = false;
    int capRank = 0;

    static Friend createFriend(const Value& obj);
    // The club's own entry, by which the friend manager ranks it among its friends.
    bool isMySelf(int ownTeamId) const { return friendId == ownTeamId; }
};

struct GiftRequest {
    static constexpr int TYPE_POWER = 1;
    static constexpr int STATUS_NEW = 1, STATUS_RECEIVED = 2;
    static constexpr std::int64_t KEEP_TIME = 604800000;

    int id = 0, senderId = 0;
    std::string teamName, nickName;
    int logoId = 0;
    std::string figureurl;
    int receiverId = 0, type = 0, goodsId = 0, goodsNum = 0;
    bool status = false;
    double createTime = 0, updateTime = 0;

    static GiftRequest getData(const Value& obj) {
        GiftRequest g;
        reset(g, obj);
        return g;
    }
    static void reset(GiftRequest& ci, const Value& obj) {
        ci.id = obj["id"].asInt();
        ci.senderId = obj["senderId"].asInt();
        ci.teamName = obj["teamName"].asString();
        ci.nickName = obj["nickName"].asString();
        ci.logoId = obj["logoId"].asInt();
        ci.figureurl = obj["figureurl"].asString();
        ci.receiverId = obj["receiverId"].asInt();
        ci.type = obj["type"].asInt();
        ci.goodsId = obj["goodsId"].asInt();
        ci.goodsNum = obj["goodsNum"].asInt();
        ci.status = obj["status"].asBool();
        ci.createTime = obj["createTime"].asNumber();
        ci.updateTime = obj["updateTime"].asNumber();
    }
    // Days left to claim the gift, rounded up.
    int daysLeft(std::int64_t nowMs) const {
        return static_cast<int>(std::ceil((createTime + KEEP_TIME - static_cast<double>(nowMs)) / 86400000.0));
    }
};

struct PKFriendVo {
    int id = 0, cap = 0;
    int frId = 0;
    std::string frNm;
    int lv = 0;
    int plyCap = 0;  // shown strength: the wire value over 100, truncated
    int plyGrd = 0, plyId = 0, logoId = 0;
    int lnType = 0, lnLv = 0;
    int frCap = 0;  // the lending club's strength, when the server sends it; 0 otherwise

    static PKFriendVo getData(const Value& obj) {
        PKFriendVo p;
        reset(p, obj);
        return p;
    }
    static void reset(PKFriendVo& p, const Value& obj) {
        p.id = obj["id"].asInt();
        p.cap = obj["cap"].asInt();
        p.frId = obj["frId"].asInt();
        p.frNm = obj["frNm"].asString();
        p.lv = obj["lv"].asInt();
        p.plyCap = obj["plyCap"].asInt() / 100;
        p.plyGrd = obj["plyGrd"].asInt();
        p.plyId = obj["plyId"].asInt();
        p.logoId = obj["logoId"].asInt();
        p.lnType = obj["lnType"].asInt();
        p.lnLv = obj["lnLv"].asInt();
        p.frCap = obj["frCap"].asInt();
    }
    // The strength the befriend offer shows beside the club's name and level: the club's own when it is
    // known, else the offer's `cap` (the lent card's placing value, on another scale).
    int clubStrength() const { return frCap > 0 ? frCap : cap; }
};

}  // namespace dugout
