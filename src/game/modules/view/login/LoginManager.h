// Carries the client from its first load to the login screen: the language table, the loading screen,
// the main atlas, every configuration table and the game's font, each failure of the first three offering a
// retry.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/BaseManager.h"
#include "platform/core/Callback.h"
#include "platform/data/Value.h"

namespace dugout {

class LoginManager : public BaseManager {
public:
    static constexpr const char* kMainAtlas = "circuitView";

    // Which authentication the edition sends, in the order the rows are tried.
    enum class LoginKind { Guest, Brio, Tallo, OstrelVN, OstrelVNAND, OstrelTH, OstrelTHAND, Flash, NeedsPlatform };
    // What follows the authentication's answer.
    enum class AuthOutcome { AskTeams, GuestOnOtherServer, LoginAgain };
    // Where the account's team list leads.
    enum class TeamRoute { CreateTeam, EnterGame, ChooseTeam };

    // `guest`, `brio` and `tallo` are what the platform SDK says of its login; only the publisher
    // editions ask it.
    static LoginKind chooseLogin(int edition, bool guest, bool brio, bool tallo);
    // `success` is the answer's flag; no answer at all (a team just created) counts as success.
    static AuthOutcome judgeAuth(int edition, bool hasReply, bool success, bool guest);
    static TeamRoute routeTeams(std::size_t teamCount);

    LoginManager();

    // 0 nothing started, 1 main atlas loading, 2 tables loading; it only grows.
    int curLoadStep = 0;
    // The file names of the configuration tables, from the table registry.
    std::vector<std::string> gameConfig;
    int gameConfigNum = 0;
    int allLoadNum = 0;
    // The main atlas's files, as last asked for: its picture and its description.
    struct AtlasFiles {
        std::string texture;
        std::string xml;
    };
    AtlasFiles uiResource;

    // The first start-up step: the placeholder picture, then the language table.
    void startLoadInitResource();
    // The loading screen's ready callback: loads the main atlas.
    void loadResource();
    // Loads every configuration table.
    void loadConfig();
    // Opens the login screen.
    void inLogin();
    // Connects when needed, else authenticates with the edition's login; the socket's connect callback
    // and the enter button of the server screen.
    void sendUseName();
    // The authentication's answer (none once a team has just been created): asks for the teams.
    void getRoleList(const Value& reply);
    void getRoleList();
    // Creates a team; `type` is the starter squad 0 to 2.
    void creatRole(const std::string& name, int type, Callback<> callBack);

    // Where the team list leads, for the screens that take over: team creation, the session load of a
    // team, and the chooser of several.
    std::function<void()> openCreateTeam;
    std::function<void(int teamId)> enterGame;
    std::function<void(const Value& teams)> chooseTeam;
    // What the platform SDK says of its login: guest, messaging service, chat app; and its logout and
    // fresh login. Set by the SDK bridge.
    struct PlatformState {
        std::function<bool()> isGuest, isBrio, isTallo;
        std::function<void()> relogin;
        std::function<void()> logout;
    };
    PlatformState platform;

    // What the failure box's quit button does; the application's quit.
    Callback<> quitApp;
    // How the login screens tell the player something: in passing, or in a box with one button. Unset,
    // they go to the connection's screen hooks.
    std::function<void(const std::string& text)> toast;
    std::function<void(const std::string& text, const std::string& button, Callback<> onButton)> alert;
    void tell(const std::string& text) const;
    void ask(const std::string& text, const std::string& button, Callback<> onButton) const;

private:
    void onTeams(const Value& reply);
    void onTeamCreated(const Value& reply);
    void loadLanguage();
    void loadFont();
    void onFontAnswered();
    void onLanguageLoaded(double ratio);
    void onMainAtlasProgress(double ratio);
    void onConfigProgress(double ratio);
    void showLoadFailure(Callback<> retry);
    void raiseProgress(double percent);

    Callback<> createdCallBack_;
};

}  // namespace dugout
