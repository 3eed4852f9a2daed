// A club in the middle of its career on the headless stage: the real screen manager and career
// managers, a stage table of every league type with stronger rivals as it goes on, and the requests
// the screens send caught for the test to answer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StagedPicture.h"
#include "VeteranClub.h"
#include "VeteranWorld.h"
#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ConfigManager.h"
#include "game/gameConfigData/TeamLogoCofObj.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Lineup.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/alert/GuideSourceAlert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/gamestar/GameStarManager.h"
#include "game/modules/view/legend/LegendManager.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/wordCircuit/CareerWiring.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/utils/GoViewUtil.h"
#include "platform/text/TextField.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout::test {

struct SentRequest {
    std::string serviceId;
    Value params;
    CircuitManager::Reply reply;
};

class Career : public UiKit {
protected:
    // Stages per league type: few enough to read, the leagues ending on ids 8, 16, 24, 32 and 40.
    static constexpr int kStagesPerType = 8;

    void SetUp() override {
        UiKit::SetUp();
        Config::setInstallDirectory(DUGOUT_PACK_DIR);
        Config::resourceUrl = "assets";
        auto& gm = GameManager::getInstance();
        gm.viewManager = std::make_shared<ViewManager>();
        gm.playerManager = std::make_shared<PlayerManager>();
        gm.circuitManager = std::make_shared<CircuitManager>();
        gm.legendManager = std::make_shared<LegendManager>();
        gm.lineupManager = std::make_shared<LineUpManager>();
        gm.pkManager = std::make_shared<PKManager>();
        gm.gameStarManager = std::make_shared<GameStarManager>();
        CareerWiring::wire(gm);
        gm.circuitManager->ports.teamStat = [] { return GameManager::getInstance().playerManager->teamStat.get(); };
        // The links into the legend copies, as the client core installs them.
        GoViewUtil::routes.inEctype = [](int copy) { GameManager::getInstance().legendManager->inEctype(copy); };
        GoViewUtil::routes.setStopFbIndex = [](int stage) {
            GameManager::getInstance().legendManager->stopFbIndex = stage;
        };
        auto send = [this](std::string_view id, Value params, CircuitManager::Reply reply) {
            sent.push_back({std::string(id), std::move(params), std::move(reply)});
        };
        gm.circuitManager->ports.send = send;
        gm.legendManager->ports.send = send;
        gm.gameStarManager->ports.send = send;
        gm.lineupManager->send = [this](std::string_view id, Value params, LineUpManager::Reply) {
            sent.push_back({std::string(id), std::move(params), {}});
        };
        auto& club = *gm.playerManager->team;
        veteran::seat(club);
        club.currLineup = 1;
        club.substituteCount = 30;
        club.babyMaxCount = 30;
        auto& stat = *gm.playerManager->teamStat;
        stat.power = veteran::kStamina;
        stat.maxPower = veteran::kMaxStamina;
        stat.nextRecoverPowertime = 0;
        stat.circuitSchedule = 20;
        stat.circuitWorldSchedule = 0;
        stat.circuitSuperSchedule = 0;
        for (int type = 1; type <= 3; ++type) {
            auto l = std::make_shared<Lineup>();
            l->type = type;
            l->grade = type == 1 ? 5 : 2;
            gm.lineupManager->lineupList[type] = l;
        }
        // The crest table, as the session has it: a screen that names a catalogue footballer still draws the
        // club's crest.
        ConfigManager tables;
        tables.getGameCof("t_logo_rule", packedFile("dynamicAssets/config/t_logo_rule.dp"));
        TeamInfoFace::services.team = [] {
            auto& t = *GameManager::getInstance().playerManager->team;
            return std::optional<TeamRecord>(
                TeamRecord{t.teamId, t.teamName, t.logoId, t.grade, t.fp, t.fk, t.exp, t.maxExp});
        };
        loadCareer();
    }
    void TearDown() override {
        auto& gm = GameManager::getInstance();
        gm.viewManager->destroy();
        gm.circuitManager->destroy();
        gm.legendManager->destroy();
        GuideSourceAlert::shutdown();
        gm.viewManager.reset();
        gm.pkManager.reset();
        gm.gameStarManager.reset();
        gm.lineupManager.reset();
        gm.legendManager.reset();
        gm.circuitManager.reset();
        gm.playerManager.reset();
        TeamInfoFace::services = {};
        GoViewUtil::routes = {};
        Circuit::clearData();
        TeamLogoCofObj::dataHash.clear();
        ImageLAssets::destroy();
        UiKit::TearDown();
    }

    // The sandbox's stage of that id, as its stage table gives it to every club.
    static const Value& sandboxStage(int id) {
        static const Value table = test::veteran::answer("CircuitService.queryCircuitData");
        for (const auto& row : table["list"].elements())
            if (row["circuitId"].asInt() == id) return row;
        static const Value none;
        return none;
    }
    // A stage of the fixture's career, met by the rival the sandbox's stage of that id meets (its name, crest
    // and strength, so that a club's name is one club wherever a picture shows it) and paying what it pays.
    static Value stage(int id, int mode, int type, int order) {
        const Value& rival = sandboxStage(id);
        return Value::object({{"circuitId", id},
                              // What the stage pays, as the sandbox words it.
                              {"circuitInfo", rival["circuitInfo"]},
                              {"teamId", 900000 + id},
                              {"teamName", rival["teamName"]},
                              {"clubName", rival["clubName"]},
                              {"teamCap", rival["teamCap"]},
                              {"teamLogoId", rival["teamLogoId"]},
                              {"teamCurrLineup", 1 + id % 3},
                              {"teamCurrLineipGrade", 1 + order / 3},
                              {"circuitMode", mode},
                              {"circuitType", type},
                              {"circuitOrder", order},
                              {"costPower", 5},
                              {"pkCountDay", mode == 1               ? 3
                                             : mode == 0 && type > 5 ? 5
                                                                     : 0}});
    }
    // Fifteen league types of eight stages, numbered on from 1.
    void loadCareer() {
        // Whatever stages a test before this one read, the career here is this one's alone.
        Circuit::clearData();
        Value list = Value::array();
        int id = 1;
        for (int type = 1; type <= 15; ++type) {
            for (int order = 1; order <= kStagesPerType; ++order, ++id) list.push(stage(id, 0, type, order));
        }
        // Three legend copies of six stages, and two all-star groups of three and two stages.
        for (int copy = 1; copy <= 3; ++copy) {
            for (int order = 1; order <= 6; ++order) list.push(stage(copy * 1000 + order, 1, copy, order));
        }
        for (int sid = 901; sid <= 905; ++sid)
            list.push(stage(sid, 2, sid <= 903 ? 4 : 5, sid <= 903 ? sid - 900 : sid - 903));
        auto& career = *GameManager::getInstance().circuitManager;
        career.receiveCircuitInfos(
            Value::array({Value::object({{"type", 1}, {"star", 24}}), Value::object({{"type", 2}, {"star", 13}})}));
        career.receiveCircuitData(Value::object(
            {{"list", list},
             {"firstlist", Value::array({Value::object(
                               {{"circuitId", 20}, {"firstTeamName", "蓝湾猎鹰"}, {"firstTeamLogoId", 5}})})}}));
    }

    // Opens a screen through the screen manager and runs frames until it is built.
    template <class View>
    std::shared_ptr<View> openScreen(int id, bool closeOther = true) {
        GameManager::getInstance().viewManager->openView(id, closeOther);
        return waitFor<View>(id);
    }
    template <class View>
    std::shared_ptr<View> waitFor(int id) {
        auto& views = *GameManager::getInstance().viewManager;
        for (int i = 0; i < 300; ++i) {
            if (auto v = views.getView(id); v && v->isInit) return std::dynamic_pointer_cast<View>(v);
            app->step(1.0 / 30);
        }
        ADD_FAILURE() << "view " << id << " was never built";
        return nullptr;
    }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) app->step(1.0 / 30);
    }
    // Answers the last request of that service with `rsp`.
    bool answer(std::string_view serviceId, const Value& rsp) {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            if (it->serviceId == serviceId) {
                auto reply = it->reply;
                reply(Value::object({{"rsp", rsp}}));
                return true;
            }
        }
        return false;
    }
    int sentCount(std::string_view serviceId) const {
        int n = 0;
        for (const auto& s : sent) n += s.serviceId == serviceId;
        return n;
    }
    // A tap at the middle of a display object, through the stage's hit-testing.
    void tapOn(const DisplayObject& target) {
        const Rectangle b = target.bounds(&app->root());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        touch(TouchPhase::Began, x, y);
        touch(TouchPhase::Ended, x, y);
    }
    bool toasted(const std::string& text) {
        auto& layer = *game->uiContainer;
        for (int i = 0; i < layer.numChildren(); ++i) {
            auto* toast = dynamic_cast<UpClew*>(layer.childAt(i).get());
            if (toast && toast->line().text() == text) return true;
        }
        return false;
    }
    void shot(const std::string& name) {
        run(0.6);
        const char* dir = std::getenv("DUGOUT_SCREENS_DIR");
        if (!dir) return;
        Bitmap picture = dugout::test::stagedPicture(*app);
        EXPECT_TRUE(picture.writePng((std::filesystem::path(dir) / (name + ".png")).string())) << name;
    }

    // The first object of that name on the stage.
    template <class T>
    T* find(std::string_view name) {
        std::function<DisplayObject*(DisplayObject&)> walk = [&](DisplayObject& o) -> DisplayObject* {
            if (o.name() == name) return &o;
            if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o)) {
                for (int i = 0; i < c->numChildren(); ++i)
                    if (auto* hit = walk(*c->childAt(i))) return hit;
            }
            return nullptr;
        };
        auto* hit = dynamic_cast<T*>(walk(app->root()));
        EXPECT_NE(hit, nullptr) << name;
        return hit;
    }

    TeamStat& stat() { return *GameManager::getInstance().playerManager->teamStat; }
    DataModules::Team& club() { return *GameManager::getInstance().playerManager->team; }
    CircuitManager& career() { return *GameManager::getInstance().circuitManager; }
    ViewManager& views() { return *GameManager::getInstance().viewManager; }

    std::vector<SentRequest> sent;
};

class CareerScreens : public Career {};

}  // namespace dugout::test
