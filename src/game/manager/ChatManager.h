// The chat store: files every chat push by channel, hands loudspeaker lines to the scrolling banner,
// turns system messages into display text and announces them; also builds the message and friend records
// that the notice and mail handlers use.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/Friend.h"
#include "game/modules/DataModules/Mail.h"
#include "platform/data/Value.h"

namespace dugout {

class ChatManager : public BaseManager {
public:
    static constexpr int MAXCHATNUM = 50;
    static constexpr int MAX_SPEAKERS = 30;
    static constexpr int MAX_LEAGUE = 30;
    static constexpr std::string_view UPDATE_NEW_CHAT_MESSAGE = "UPDATE_NEW_CHAT_MESSAGE";
    static constexpr std::string_view UPDATE_NEW_LEAGUE_MESSAGE = "UPDATE_NEW_LEAGUE_MESSAGE";
    static constexpr std::string_view UPDATE_SYSTEM_MESSAGE_LIST = "UPDATE_SYSTEM_MESSAGE_LIST";
    static constexpr std::string_view UPDATE_SHOW_SYSTEM_MESSAGE_LIST = "UPDATE_SHOW_SYSTEM_MESSAGE_LIST";
    // The key as the screens register it, spelling included.
    static constexpr std::string_view UPDATE_CHAT_SHOW_LIST = "UPDATE_CHAT_SHOW_LIAST";
    static constexpr std::string_view SHOW_MAIL_VIEW_LIST = "SHOW_MAIL_VIEW_LIST";
    static constexpr std::string_view SHOW_FRIEND_VIEW_LIST = "SHOW_FRIEND_VIEW_LIST";
    static constexpr std::string_view UPDATE_MAIL_VIEW_LIST = "UPDATE_MAIL_VIEW_LIST";

    // What the system-message list shows: a notice (formatted system messages become one) or a mail.
    using Display = std::variant<ServerAdminMessage, Mail>;
    using Reply = std::function<void(const Value& rsp)>;

    struct Ports {
        std::function<void(const std::string& teamName, const std::string& content)> addSpeaker;  // the banner
        std::function<void(const std::string& text)> toast;
        std::function<void(std::string_view serviceId, Value params, Reply reply)> send;
        std::function<void(const Value& rsp)> getPkData;  // fetches the friend match and opens its screens
    };
    Ports ports;

    std::deque<ChatInfo> speakers;
    std::deque<ChatInfo> chatList;
    std::deque<ChatInfo> chatLeagueList;
    std::deque<Display> sysMessageList;
    std::vector<Friend> friendList;

    ChatManager();
    // Registers the three push handlers; run once the manager is held by a shared pointer, and by destroy.
    void listen();

    static ServerAdminMessage createServerAdminMessage(const Value& obj);
    static SystemMessage createsSystemMessage(const Value& obj);
    static Mail createMail(const Value& obj);
    static Friend createFriend(const Value& obj);

    // The text of a system message from its type's template and parameters; empty for an unknown type.
    // An equipment (type 21) or prop (type 66) id in the second parameter is replaced by its name.
    std::string getSystemMessgeContent(SystemMessage& message) const;

    void getfreindInfo();
    const Friend* getMyFriendInfo(int id) const;
    void addFriend(int friendId);
    void deletFriend(int friendId);
    void pkFriend(int friendId);

    void destroy() override;

private:
    void updateChatInfo(const EventPayload& par);
    void updateLeagueInfo(const EventPayload& par);
    void updateSysInfo(const EventPayload& par);
    void request(std::string_view serviceId, Value params, Reply reply);
};

// The templates of the system messages, one a type, named after it ("MSG_21") and read from the language
// table when first asked for, which is always after the table has loaded.
struct SystemMessageLanguage {
    // The template of a type, or nothing for a type without one.
    static const std::string* get(int type);
};

// The message store: the first page of the received mail box.
class SystemMessageManger : public BaseManager {
public:
    static constexpr int MAXCHATNUM = 50;
    static constexpr std::string_view UPDATE_SYSTEM_MESSAGE_LIST = ChatManager::UPDATE_SYSTEM_MESSAGE_LIST;
    static constexpr std::string_view UPDATE_SHOW_SYSTEM_MESSAGE_LIST = ChatManager::UPDATE_SHOW_SYSTEM_MESSAGE_LIST;
    static constexpr std::string_view SHOW_MAIL_VIEW_LIST = ChatManager::SHOW_MAIL_VIEW_LIST;

    std::function<void(std::string_view serviceId, Value params, ChatManager::Reply reply)> send;
    std::vector<Mail> mailList;

    void getMailInfo();
};

}  // namespace dugout
