/*
 * Fetches the server list as JSON, sorts its entries into lists and passes on through the version
 * check to the server screen. goSelect() empties the list and asks; the answer ends in
 * receiveServerList() or onListFailed(), whose retry leads back to getServerList(). A readable
 * answer fills Config first, then the lists, and then reaches inSelectView(). The lists share the
 * same ServerInfoVO objects, so a change to an entry shows wherever it is listed. The region
 * methods only read what setServerListData() left.
 */
#include "game/modules/view/login/SelectManager.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/SystemUtil.h"
#include "game/manager/VersionManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/login/LoginManager.h"
#include "net/HttpSocket.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

constexpr TextId kNoServer{50000400};
constexpr TextId kListFailed{50000309};
constexpr TextId kRetry{50010104};
constexpr TextId kQuit{50010105};
constexpr TextId kBackToLogin{100321};
constexpr int kRaisedAbove = 100;
constexpr int kCountRaise = 200;
constexpr int kSpecialSortMax = 10;

bool isMerged(const ServerInfoVO& s) {
    return s.manageStatus == SelectManager::MANAGE_STATUS_COMBINE_NEW ||
           s.manageStatus == SelectManager::MANAGE_STATUS_COMBINE_OLD;
}

}  // namespace

void SelectManager::goSelect() {
    if (Game::waitContainer) Game::waitContainer->hide();
    // Must come before the request: receiveServerList() drops an answer that finds serverList
    // already filled.
    serverList.clear();
    getServerList();
}

void SelectManager::getServerList() {
    if (isGetserverList && !serverList.empty()) return;
    isGetserverList = true;
    if (Game::waitContainer) Game::waitContainer->show("请求服务器列表");
    std::string url = Config::rootUrl +
                      "/game/data/getServerList?version=" + HttpSocket::urlEncode(Config::gameVersion) +
                      "&openId=" + HttpSocket::urlEncode(Core::userName);
    // Both routes end in the same two handlers, so the rest of the class need not know which
    // transport carried the request.
    if (!ports.httpPost) {
        // The request lives until it ends; the answer reaches this manager only while it exists.
        HttpSocket(url, HttpSocket::OnData(this, &SelectManager::onListText),
                   HttpSocket::OnError(this, &SelectManager::onListFailed));
        return;
    }
    ports.httpPost(
        url,
        [self = weakFrom(this)](const std::string& text) {
            // The closures hold the manager weakly, so a pending request does not keep it alive,
            // and an answer that outlives it is dropped.
            if (auto me = self.lock()) me->receiveServerList(text);
        },
        [self = weakFrom(this)] {
            if (auto me = self.lock()) me->onListFailed();
        });
}

void SelectManager::onListText(const std::string& text) {
    receiveServerList(text);
}

// Reached both from a failed request and from an answer that does not parse. The wait box goes
// first, so that it does not stand over the retry box. On iOS the player is offered only the
// retry.
void SelectManager::onListFailed() {
    isGetserverList = false;
    if (Game::waitContainer) Game::waitContainer->hide();
    bool canQuit = Core::systemType != Core::SYSTEMTYPE_IOS;
    if (ports.showRetry) {
        ports.showRetry(canQuit);
    } else if (canQuit) {
        // Where the system lets an application end itself, the box also offers to leave the game.
        Alert::show(LanguageBag::getWords(kListFailed), Callback<>(this, &SelectManager::getServerList),
                    LanguageBag::getWords(kRetry), LanguageBag::getWords(kQuit), 0, true, "SimHei",
                    Callback<>::unowned([] { SystemUtil::closeApp(); }));
    } else if (gm.loginManager) {
        gm.loginManager->ask(LanguageBag::getWords(kListFailed), LanguageBag::getWords(kRetry),
                             Callback<>(this, &SelectManager::getServerList));
    }
}

bool SelectManager::receiveServerList(std::string_view text) {
    isGetserverList = false;
    if (Game::waitContainer) Game::waitContainer->hide();
    if (!serverList.empty()) return true;  // an answer to a request made before this list came
    auto parsed = json::parse(text);
    // An empty or unreadable answer is a list that did not come: the player may ask again.
    if (!parsed || !parsed.value.isObject() || !parsed.value["list"].isArray()) {
        log::warn("SelectManager", "the server list does not read: {}", parsed ? "no list" : parsed.error);
        onListFailed();
        return false;
    }
    const Value& reply = parsed.value;
    Config::last_code_version = reply["code_version"].asString();
    Config::res_version = reply["res_version"].asString();
    Config::dynamicAssetsUrl = reply["res_url"].asString();
    Config::codeUrl = reply["code_url"].asString();
    Config::GAMEWEB = reply["web_url"].asString();
    Config::GAMESHAREICON = reply["assistant_url"].asString();
    // An answer without the key keeps the id known so far. It has to be set before
    // setServerListData(), which looks for that id among the entries.
    if (reply.has("last_server")) lastLoginServerId = reply["last_server"].asString();
    setServerListData(reply);
    // The version check may hold the player at an update box, or bring the resources up to the server's
    // version first; it opens the server screen when it is done.
    if (gm.versionManager) {
        // Config already holds both versions and the asset addresses here, and the lists are
        // filled, so inSelectView() can run as soon as the check calls back.
        gm.versionManager->updateVersion(Callback<>(this, &SelectManager::inSelectView), Config::last_code_version,
                                         Config::res_version);
    } else {
        inSelectView();
    }
    return true;
}

// The ports come first in both cases; the built-in dialogs and screen are used only where a port
// is unset.
void SelectManager::inSelectView() {
    if (serverList.empty()) {
        if (ports.noServer) {
            ports.noServer();
        } else if (gm.loginManager) {
            if (gm.loginManager->platform.logout) gm.loginManager->platform.logout();
            gm.loginManager->ask(LanguageBag::getWords(kNoServer), LanguageBag::getWords(kBackToLogin), {});
        }
    } else if (ports.listReady) {
        ports.listReady();
    } else if (gm.viewManager) {
        gm.viewManager->openView(UIType::SELECT_VIEW);
    }
}

void SelectManager::setServerListData(const Value& reply) {
    serverList.clear();
    suggestList.clear();
    worldCupList.clear();
    for (const auto& entry : reply["list"].elements()) {
        auto server = ServerInfoVO::getData(entry);
        maxRegion = std::max(maxRegion, server->region);
        // An entry with sort 1 to 10 goes to worldCupList alone; sort 0, the default, or 11 goes
        // to serverList. The region methods read only serverList, so special entries do not appear
        // there.
        if (server->sort >= 1 && server->sort <= kSpecialSortMax) {
            worldCupList.push_back(server);
        } else {
            serverList.push_back(server);
        }
        if (server->isSuggest && !isMerged(*server)) suggestList.push_back(server);
        // The player's last server keeps its true count, so the raise cannot shut him out of it.
        // Another server with maxCount 1000 and 850 online becomes 1050, which isFull() reports as
        // full; one with exactly 100 online stays at 100.
        if (!lastLoginServerId.empty() && server->id == lastLoginServerId) {
            myServerInfo = server;
        } else if (server->onlineCount > kRaisedAbove) {
            // Busy servers count as full a little before they are: newcomers go where there is room.
            server->onlineCount += kCountRaise;
        }
    }
}

std::vector<std::shared_ptr<ServerInfoVO>> SelectManager::regionEntries(int region) const {
    std::vector<std::shared_ptr<ServerInfoVO>> shown;
    for (const auto& s : serverList) {
        if (s->region != region || s->manageStatus == MANAGE_STATUS_HIDDEN ||
            s->manageStatus == MANAGE_STATUS_COMBINE_OLD) {
            continue;
        }
        shown.push_back(s);
        if (shown.size() == kSlots) return shown;
    }
    // The fallback below goes by position: region 3 takes indexes 20 to 29, or fewer at the end of
    // the list. A region below 1 must return here, since region - 1 would turn into a huge
    // unsigned index.
    if (!shown.empty() || region < 1) return shown;
    std::size_t from = static_cast<std::size_t>(region - 1) * kSlots;
    for (std::size_t i = from; i < serverList.size() && i < from + kSlots; ++i) shown.push_back(serverList[i]);
    return shown;
}

int SelectManager::regionCount() const {
    if (maxRegion > 0) return maxRegion;
    // With no region numbers in the entries, the buttons follow the list length, rounded up: 23
    // servers give (23 + 9) / 10 = 3 buttons. An empty list gives 0.
    return static_cast<int>((serverList.size() + kSlots - 1) / kSlots);
}

std::string SelectManager::regionLabel(int region) {
    // Region 2 gives "11区-20区".
    return std::to_string((region - 1) * 10 + 1) + "区-" + std::to_string(region * 10) + "区";
}

std::optional<std::string> SelectManager::combinePanelText(int region) const {
    int absorbing = 0;
    int absorbed = 0;
    int listed = 0;
    std::string text;
    const std::string gap(12, ' ');
    for (const auto& s : serverList) {
        if (s->region != region || !isMerged(*s)) continue;
        bool isNew = s->manageStatus == MANAGE_STATUS_COMBINE_NEW;
        (isNew ? absorbing : absorbed) += 1;
        // Three names to a line: the break goes in before the fourth, the seventh and so on, so
        // the text never starts or ends with one.
        if (listed > 0 && listed % 3 == 0) text += "\n";
        text += (isNew ? s->oldName : s->name) + gap;
        ++listed;
    }
    // The panel needs at least two absorbed servers and at most eight absorbing ones in the
    // region. The counts are known only after the loop, so the text is built first and dropped
    // here if they do not fit.
    if (absorbing >= 9 || absorbed < 2) return std::nullopt;
    return text;
}

std::vector<std::shared_ptr<ServerInfoVO>> SelectManager::firstSlots(
    const std::vector<std::shared_ptr<ServerInfoVO>>& list) {
    // The smaller of the two lengths keeps the end iterator inside the list: 4 entries give 4, 25
    // give 10.
    return {list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(list.size(), kSlots))};
}

}  // namespace dugout
