// A match between the user's club (home, id 100) and a weaker opponent (id 200), with the client's
// links replaced by recorders: requests, opened screens, sounds and toasts.
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "VeteranWorld.h"
#include "game/core/Core.h"
#include "game/events/EventDrive.h"
#include "game/modules/view/pk/PKCenter.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKManager.h"
#include "platform/anim/Juggler.h"
#include "platform/data/Json.h"
#include "soccerengine/main/SoccerPitch.h"
#include "soccerengine/main/SoccerTeam.h"

namespace dugout::test {

// The veteran's strength as the sandbox counts it, and a rival half as strong (the ratio the engine's tests
// play at).
inline constexpr int kVeteranStrength = 209032, kRivalStrength = 104516;

// The veteran's eleven as the sandbox fields them in his league match, in match order: who they are, their
// quality, level, portrait and card strength.
inline const Value& veteransEleven() {
    static const Value eleven =
        veteran::answers({{"PKService.startCircuit", R"({"circuitId": "60"})"}, {"PKService.pkMain", "{}"}})
            .elements()
            .back()["pkMain"]["homeClub"]["playerList"];
    return eleven;
}

// The fixture's description as the server would send it: the veteran's club at home, his own eleven by name,
// quality, level and portrait, against one of its friends' clubs, each player named as the catalogue names him.
// Every man's attributes are the same plain figures, which the engine's timings here are set by; each holds a
// share of his club's strength, or, at the veteran's own strength, his card's.
inline std::string clubText(int id, const std::string& name, int strength, int firstPlayerId) {
    static const char* const kAway[11] = {"维克多·德伦",       "尼科·蒙兹",       "费利佩·多皮兹", "早乙女拓海",
                                          "亚历克斯·巴加斯基", "塞尔吉·马奥多瓦", "丹尼尔·科卡雷", "阿尔瓦·雷诺佩",
                                          "朝比拓海",          "阿兰·费斯索",     "保罗·多图"};
    const bool home = id == 100;
    std::string players;
    for (int order = 1; order <= 11; ++order) {
        int position = order == 1 ? 0 : order < 6 ? 1 : order < 9 ? 2 : 3;
        const Value& own = veteransEleven()[static_cast<std::size_t>(order - 1)];
        const long long cap = home && strength == kVeteranStrength ? own["cap"].asInt64() : strength / 11;
        players += fmt::format(
            R"({}{{"id": {}, "playerId": {}, "order": {}, "position": {}, "name": "{}", "quality": {}, "grade": {},
               "shoot": 60, "breakThrough": 60, "pass": 60, "speed": 60, "interception": 60, "slideTackle": 60,
               "save": 60, "hitOut": 60, "cap": {}, "logoId": {}}})",
            order == 1 ? "" : ",", firstPlayerId * 10 + order, home ? own["playerId"].asInt() : firstPlayerId + order,
            order, position, home ? own["name"].asString() : kAway[order - 1], home ? own["quality"].asInt() : 1,
            home ? own["grade"].asInt() : 1, cap, home ? own["logoId"].asInt() : 1000 + order + 11);
    }
    return fmt::format(R"({{"teamId": {}, "teamName": "{}", "teamLogo": {}, "lineupModel": 1, "actualStrength": {},
        "playerList": [{}]}})",
                       id, name, home ? 9012 : 9019, strength, players);
}

inline Value matchJson(int gameType = 1, int homeStrength = 3000, int awayStrength = 1500, bool knockout = false) {
    std::string text = fmt::format(
        R"({{"gameId": 55, "gameType": {}, "knockout": {}, "homeClub": {}, "awayClub": {}}})", gameType, knockout,
        clubText(100, "夜灯竞技", homeStrength, 1000), clubText(200, "蓝湾猎鹰", awayStrength, 2000));
    return json::parse(text).value;
}

struct Request {
    std::string id;
    Value params;
    PKLinks::Reply ok;
    PKLinks::Reply error;
};

class MatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        PKLinks::reset();
        auto& l = PKLinks::get();
        l.invoke = [this](const std::string& id, const Value& params, PKLinks::Reply ok, PKLinks::Reply error, bool) {
            requests.push_back({id, params, std::move(ok), std::move(error)});
        };
        l.playSound = [this](const std::string& n) { sounds.push_back(n); };
        l.random = [] { return 0.5; };
        l.userTeamId = [] { return 100; };
        l.userGrade = [] { return 30; };
        l.isLowEnd = [] { return false; };
        l.toast = [this](const std::string& t) { toasts.push_back(t); };
        l.openView = [this](int id, bool) { opened.push_back(id); };
        l.isOpenView = [](int id) { return id == 108; };
        l.viewContainer = [](int) { return nullptr; };
        l.topLayer = [] { return nullptr; };
        l.setFrameRate = [](int) {};
        manager = std::make_shared<PKManager>();
        manager->init();
        manager->pkCenter->matchSeed = [] { return 20261228u; };
    }
    void TearDown() override {
        manager->destroy();
        Juggler::main().purge();
        EventDrive::destroy();
        PKLinks::reset();
        Core::status = GameStatus::LOGIN;
    }

    // Loads the match as the prologue leaves it and starts the driver.
    void load(const Value& match = matchJson()) {
        manager->pkMain = PKMain::getData(match);
        Core::status = GameStatus::GAME;
        manager->pkCenter->loadPkData();
    }
    // Runs the loop's clock (the step timer and every delayed action) until `done` or the match ends.
    template <class Done>
    void runUntil(Done done, double maxSeconds = 400) {
        for (double t = 0; t < maxSeconds && manager->pkCenter->startPK && !done(); t += 0.02) {
            Juggler::main().advanceTime(0.02);
        }
    }
    void playToEnd() {
        runUntil([] { return false; });
    }
    const Request* last(const std::string& id) const {
        for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
            if (it->id == id) return &*it;
        }
        return nullptr;
    }
    int count(const std::string& id) const {
        int n = 0;
        for (const auto& r : requests) n += r.id == id;
        return n;
    }
    void listen(const char* event, std::function<void(const EventPayload&)> fn) {
        EventDrive::registerEvent(event, EventHandler::unowned(std::move(fn)));
    }

    std::shared_ptr<PKManager> manager;
    std::vector<Request> requests;
    std::vector<std::string> sounds;
    std::vector<std::string> toasts;
    std::vector<int> opened;
};

}  // namespace dugout::test
