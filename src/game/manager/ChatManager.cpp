/*
 * Collects pushed messages and service replies into lists and announces changes to several of them
 * on the event bus. listen subscribes the three update handlers; each checks the payload type,
 * appends to a bounded list and drops the oldest entries. Friend calls go out through request, and
 * their replies reload the friend list or are passed to a port. SystemMessageManger fetches mail
 * through its own send. System messages arrive as a type with parameters and are turned into text
 * before they are stored.
 */
#include "game/manager/ChatManager.h"

#include <algorithm>
#include <map>

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/EquipManager.h"
#include "game/manager/ItemManager.h"
#include "game/utils/StringUtil.h"

namespace dugout {

namespace {

constexpr TextId kFriendRemoved{100200};
constexpr TextId kFriendAdded{100201};
// Message types whose second parameter is a catalogue id that getSystemMessgeContent replaces with
// the item's name.
constexpr int kTypeEquipment = 21;
constexpr int kTypeProp = 66;

// Runs after an append, with the oldest entry at the front: a bound of 3 turns 1, 2, 3, 4 into 2,
// 3, 4.
template <class T>
void keepNewest(std::deque<T>& list, std::size_t bound) {
    while (list.size() > bound) list.pop_front();
}

}  // namespace

ChatManager::ChatManager() = default;

void ChatManager::listen() {
    EventDrive::registerEvent(UPDATE_NEW_CHAT_MESSAGE, EventHandler(this, &ChatManager::updateChatInfo));
    EventDrive::registerEvent(UPDATE_SYSTEM_MESSAGE_LIST, EventHandler(this, &ChatManager::updateSysInfo));
    EventDrive::registerEvent(UPDATE_NEW_LEAGUE_MESSAGE, EventHandler(this, &ChatManager::updateLeagueInfo));
}

ServerAdminMessage ChatManager::createServerAdminMessage(const Value& obj) {
    ServerAdminMessage m;
    m.id = obj["id"].asInt();
    m.serverId = obj["serverId"].asString();
    m.adminName = obj["adminName"].asString();
    m.content = obj["content"].asString();
    m.displayType = obj["displayType"].asInt();
    m.subject = obj["subject"].asString();
    m.targetURL = obj["targetURL"].asString();
    return m;
}

SystemMessage ChatManager::createsSystemMessage(const Value& obj) {
    return SystemMessage{obj["type"].asInt(), obj["params"]};
}

Mail ChatManager::createMail(const Value& obj) {
    Mail m;
    m.boxType = obj["boxType"].asInt();
    m.id = obj["id"].asInt();
    m.isRead = obj["isRead"].asInt();
    m.receiveLogoUrl = obj["receiveLogoUrl"].asString();
    m.receiveTeamName = obj["receiveTeamName"].asString();
    m.senderLogoUrl = obj["senderLogoUrl"].asString();
    m.senderNickName = obj["senderNickName"].asString();
    m.senderTeamId = obj["senderTeamId"].asInt();
    m.senderTeamName = obj["senderTeamName"].asString();
    m.title = obj["title"].asString();
    m.type = obj["type"].asInt();
    m.content = obj["content"];
    m.senderTeamLogoId = obj["senderTeamLogoId"].asInt();
    m.receiverTeamLogoId = obj["receiverTeamLogoId"].asInt();
    m.createTime = obj["createTime"].asInt64();
    m.sendTime = obj["sendTime"].asInt64();
    m.updateTime = obj["updateTime"].asInt64();
    m.senderUnionName = obj["senderUnionName"].isNull() ? std::string() : obj["senderUnionName"].asString();
    return m;
}

Friend ChatManager::createFriend(const Value& obj) {
    Friend f = Friend::createFriend(obj);
    // These three members end up 0 or empty whatever Friend::createFriend put in them.
    f.updateType = 0;
    f.nickName.clear();
    f.capRank = 0;
    return f;
}

const std::string* SystemMessageLanguage::get(int type) {
    // Built on the first call and kept, so the words must be in LanguageBag by then and later
    // changes to them are not seen. Type 11 looks up MSG_11, which is text 102100; a type outside
    // the table gives null. The ids do not follow the type numbers (70 has 102118, 69 has 102119),
    // hence the explicit table.
    static const std::map<std::string, std::string> texts = [] {
        static const std::pair<const char*, int> ids[] = {
            {"MSG_11", 102100}, {"MSG_12", 102101}, {"MSG_13", 102102}, {"MSG_21", 102103}, {"MSG_31", 102104},
            {"MSG_32", 102105}, {"MSG_33", 102106}, {"MSG_41", 102107}, {"MSG_51", 102108}, {"MSG_52", 102109},
            {"MSG_61", 102110}, {"MSG_62", 102111}, {"MSG_63", 102112}, {"MSG_64", 102113}, {"MSG_65", 102114},
            {"MSG_66", 102115}, {"MSG_67", 102116}, {"MSG_68", 102117}, {"MSG_70", 102118}, {"MSG_69", 102119}};
        std::map<std::string, std::string> read;
        for (auto [name, id] : ids) read[name] = LanguageBag::getWords(TextId{id});
        return read;
    }();
    auto it = texts.find("MSG_" + std::to_string(type));
    return it == texts.end() ? nullptr : &it->second;
}

// Changes the message it is given: params[1] is swapped for the item's name and written back, so a
// caller that needs the raw id must pass a copy. A type 21 message with params [x, 305] and a
// catalogue entry 305 named Boots fills its text with x and Boots. An unknown type returns empty
// text and leaves params alone.
std::string ChatManager::getSystemMessgeContent(SystemMessage& message) const {
    const std::string* text = SystemMessageLanguage::get(message.type);
    if (!text) return {};
    std::vector<Value> params = message.params.isArray() ? message.params.elements() : std::vector<Value>{};
    // An id missing from its catalogue stays as the number it was sent as.
    if (params.size() > 1 && message.type == kTypeEquipment && gm.equipManager) {
        // InitManager::loadTables sets this pointer, so it must have run before such a message is
        // expanded.
        const auto& catalogue = *gm.equipManager->allEquipmentList;
        if (auto it = catalogue.find(params[1].asInt()); it != catalogue.end()) params[1] = it->second->name;
    }
    if (params.size() > 1 && message.type == kTypeProp && gm.itemManager) {
        const auto& catalogue = *gm.itemManager->propList;
        if (auto it = catalogue.find(params[1].asInt()); it != catalogue.end()) params[1] = it->second->name;
    }
    if (message.params.isArray()) message.params = Value(params);
    return StringUtil::substitute(*text, params);
}

void ChatManager::updateChatInfo(const EventPayload& par) {
    const auto* chat = std::any_cast<ChatInfo>(&par);
    if (!chat) return;
    // Loudspeaker lines return early: they get no chatList entry and raise no
    // UPDATE_CHAT_SHOW_LIST event.
    if (chat->channel == ChatInfo::CHANNEL_LOUNDSPEAK) {
        if (ports.addSpeaker) ports.addSpeaker(chat->userTeamName, chat->content);
        speakers.push_back(*chat);
        keepNewest(speakers, MAX_SPEAKERS);
        return;
    }
    chatList.push_back(*chat);
    keepNewest(chatList, MAXCHATNUM);
    EventDrive::doEvent(UPDATE_CHAT_SHOW_LIST);
}

void ChatManager::updateLeagueInfo(const EventPayload& par) {
    const auto* chat = std::any_cast<ChatInfo>(&par);
    // Lines of other channels are ignored here, and no event announces a stored one.
    if (!chat || chat->channel != ChatInfo::CHANNEL_LEAGUE) return;
    chatLeagueList.push_back(*chat);
    keepNewest(chatLeagueList, MAX_LEAGUE);
}

void ChatManager::updateSysInfo(const EventPayload& par) {
    Display shown;
    if (const auto* sys = std::any_cast<SystemMessage>(&par)) {
        // A copy, because getSystemMessgeContent writes to params and the payload is const. A type
        // without a text is still listed, with empty content.
        SystemMessage message = *sys;
        ServerAdminMessage notice;
        notice.content = getSystemMessgeContent(message);
        shown = notice;
    } else if (const auto* notice = std::any_cast<ServerAdminMessage>(&par)) {
        shown = *notice;
    } else if (const auto* mail = std::any_cast<Mail>(&par)) {
        shown = *mail;
    } else {
        return;
    }
    sysMessageList.push_back(shown);
    keepNewest(sysMessageList, MAXCHATNUM);
    // visit hands over the record itself, so listeners receive a ServerAdminMessage or a Mail and
    // not the variant around it.
    std::visit([](const auto& record) { EventDrive::doEvent(UPDATE_SHOW_SYSTEM_MESSAGE_LIST, record); }, shown);
}

// Without a send port the call is dropped and reply never runs.
void ChatManager::request(std::string_view serviceId, Value params, Reply reply) {
    if (ports.send) ports.send(serviceId, std::move(params), std::move(reply));
}

void ChatManager::getfreindInfo() {
    // Emptied at once, so getMyFriendInfo returns null until the reply has refilled the list.
    friendList.clear();
    request("FriendService.queryFriendList", Value::object(), [this](const Value& rsp) {
        for (const auto& row : rsp["list"].elements()) friendList.push_back(createFriend(row));
        EventDrive::doEvent(SHOW_FRIEND_VIEW_LIST);
    });
}

// The pointer refers to an element of friendList and becomes invalid with the next getfreindInfo,
// so use it at once and do not store it.
const Friend* ChatManager::getMyFriendInfo(int id) const {
    auto it = std::find_if(friendList.begin(), friendList.end(), [id](const Friend& f) { return f.friendId == id; });
    return it == friendList.end() ? nullptr : &*it;
}

void ChatManager::addFriend(int friendId) {
    Value params = Value::object();
    params.set("friendId", friendId);
    request("FriendService.addFriend", std::move(params), [this](const Value&) {
        if (ports.toast) ports.toast(LanguageBag::getWords(kFriendAdded));
        // The list is fetched again instead of being edited here, so it follows what the server
        // returns.
        getfreindInfo();
    });
}

void ChatManager::deletFriend(int friendId) {
    Value params = Value::object();
    params.set("friendId", friendId);
    params.set("tipsState", 1);
    request("FriendService.deleteFriend", std::move(params), [this](const Value&) {
        if (ports.toast) ports.toast(LanguageBag::getWords(kFriendRemoved));
        getfreindInfo();
    });
}

void ChatManager::pkFriend(int friendId) {
    Value params = Value::object();
    params.set("friendId", friendId);
    request("PKService.startFriendPK", std::move(params), [this](const Value& rsp) {
        if (ports.getPkData) ports.getPkData(rsp);
    });
}

void ChatManager::destroy() {
    // The teardown emptied the bus: pushes after the next login must still reach the store.
    listen();
    // chatList, sysMessageList and friendList are not emptied here and keep their entries.
    speakers.clear();
    chatLeagueList.clear();
}

void SystemMessageManger::getMailInfo() {
    if (!send) return;
    Value params = Value::object();
    params.set("mailBoxType", Mail::MAIL_BOX_REC);
    params.set("pageIndex", 1);
    params.set("pageSize", MAXCHATNUM);
    send("MailService.getEmailTitleList", std::move(params), [this](const Value& rsp) {
        // Cleared only when the reply has come, so the former mails stay readable until then. The
        // request asks for page 1 alone, and its rows replace the whole list.
        mailList.clear();
        for (const auto& row : rsp["mailTitleList"].elements()) mailList.push_back(ChatManager::createMail(row));
        EventDrive::doEvent(SHOW_MAIL_VIEW_LIST);
    });
}

}  // namespace dugout
