// The message records: a mail title row, a chat line, a system message and an operator notice.
#pragma once

#include <cstdint>
#include <string>

#include "platform/data/Value.h"

namespace dugout {

// The content stays a raw Value, since it holds values for the mail's text and not the text
// itself.
struct Mail {
    // These are variables, not constants, so they cannot serve as case labels or template
    // arguments, unlike the channel numbers of ChatInfo.
    static inline int MAIL_BOX_REC = 0;
    static inline int MAIL_BOX_SEND = 1;
    static inline int MAX_SIZE = 150;

    int id = 0, boxType = 0, type = 0;
    std::string title;
    Value content;  // the values put into the mail's text
    // An int here, while ChatInfo keeps its own read mark as a bool.
    int isRead = 0;
    int senderTeamId = 0;
    std::string senderTeamName;
    int senderTeamLogoId = 0;
    std::string senderNickName, senderLogoUrl, senderUnionName;
    int receiverTeamId = 0, receiverTeamLogoId = 0;
    std::string receiveTeamName, receiveLogoUrl;
    std::int64_t sendTime = 0, createTime = 0, updateTime = 0;
};

struct ChatInfo {
    static constexpr int CHANNEL_WORLD = 1, CHANNEL_RACE = 2, CHANNEL_LEAGUE = 3, CHANNEL_PRIVATE = 4,
                         CHANNEL_LOUNDSPEAK = 5;

    int channel = 0;
    std::string content;
    int userTeamId = 0, userTeamLogoId = 0;
    std::string userTeamFigureURL, userTeamName;
    std::int64_t sendTime = 0;
    std::string title;
    // Neither this mark nor the title is read from the wire: a line from getData starts unread and
    // untitled, and whoever needs them sets them afterwards.
    bool isRead = false;

    static ChatInfo getData(const Value& obj) {
        ChatInfo ci;
        reset(ci, obj);
        return ci;
    }
    // Overwrites the wire fields only; title and isRead keep what they held when an existing line
    // is refilled.
    static void reset(ChatInfo& ci, const Value& obj) {
        ci.channel = obj["channel"].asInt();
        ci.content = obj["content"].asString();
        ci.userTeamId = obj["userTeamId"].asInt();
        ci.userTeamLogoId = obj["userTeamLogoId"].asInt();
        ci.userTeamFigureURL = obj["userTeamFigureURL"].asString();
        ci.userTeamName = obj["userTeamName"].asString();
        // Read as 64 bits to match the field; a narrower read could cut off a large time value.
        ci.sendTime = obj["sendTime"].asInt64();
    }
};

struct SystemMessage {
    int type = 0;
    // Kept unparsed, so the reader has to pick the values out itself.
    Value params;
};

struct ServerAdminMessage {
    static constexpr int DISPLAY_TYPE_ROLLING = 1, DISPLAY_TYPE_POPUP = 2, DISPLAY_TYPE_POPUP3 = 3;
    static constexpr int MESSAGE_TYPE_CANCLE = 0, MESSAGE_TYPE_ACTIVE = 1;

    int id = 0;
    std::string serverId, adminName;
    int displayType = 0;
    std::string subject, content, targetURL;
};

}  // namespace dugout
