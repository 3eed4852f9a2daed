// Owns the game server lists of a login: fetches them after the platform login, keeps the addresses and
// versions that the reply names, splits the entries into the main, special and recommended lists, and
// answers which entries a tab or region shows and whether a server takes players.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/modules/view/login/ServerInfoVO.h"

namespace dugout {

class SelectManager : public BaseManager {
public:
    static constexpr int MANAGE_STATUS_HIDDEN = 0, MANAGE_STATUS_ACTIVE = 1, MANAGE_STATUS_NEW = 2,
                         MANAGE_STATUS_TEST = 3, MANAGE_STATUS_COMBINE_NEW = 4, MANAGE_STATUS_COMBINE_OLD = 5;
    static constexpr int RUN_STATUS_FLUENT = 1, RUN_STATUS_BUSY = 2, RUN_STATUS_FULL = 3;
    static constexpr std::string_view SELECT_SERVER_EVENT = "SELECT_SERVER_EVENT";
    static constexpr std::size_t kSlots = 10;

    // How the lists reach the web server and the player. Set by the connection and the dialogs; without
    // httpPost the request goes to the web server itself.
    struct Ports {
        std::function<void(const std::string& url, std::function<void(const std::string&)> done,
                           std::function<void()> failed)>
            httpPost;
        // The retry box of a list that did not come; `canQuit` adds the quit button.
        std::function<void(bool canQuit)> showRetry;
        // Runs once the list is in and checked; unset, the server screen opens.
        std::function<void()> listReady;
        // The list holds no server; unset, the platform login is undone and the player is told.
        std::function<void()> noServer;
    };
    Ports ports;

    std::vector<std::shared_ptr<ServerInfoVO>> serverList, worldCupList, suggestList;
    std::shared_ptr<ServerInfoVO> myServerInfo;
    std::string lastLoginServerId;
    int maxRegion = 0;
    bool isGetserverList = false;

    // The platform login has succeeded: fetch a fresh list.
    void goSelect();
    void getServerList();
    // The web server's answer, as text. False when it is no usable list (the retry box is shown).
    bool receiveServerList(std::string_view text);
    void setServerListData(const Value& reply);
    // After the version check: the server screen when the list holds servers, else the player is told.
    void inSelectView();
    void destroy() override { serverList.clear(); }

    // The entries a region button shows: those of the region that are neither hidden nor merged away,
    // at most ten; a region where none is left shows the ten entries at its place in the list.
    std::vector<std::shared_ptr<ServerInfoVO>> regionEntries(int region) const;
    // The number of region buttons.
    int regionCount() const;
    // The region button label, "1区-10区".
    static std::string regionLabel(int region);
    // The text of the merged-server panel of a region, or nothing when the panel is not shown.
    std::optional<std::string> combinePanelText(int region) const;
    // The first ten entries of a list.
    static std::vector<std::shared_ptr<ServerInfoVO>> firstSlots(
        const std::vector<std::shared_ptr<ServerInfoVO>>& list);

private:
    void onListText(const std::string& text);
    void onListFailed();
};

}  // namespace dugout
