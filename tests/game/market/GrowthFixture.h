// The stage for the market and training screens: the game's root on a headless stage with the packed
// texts, tables and atlases, the club manager and the market and training rules, and a real connection to
// a loopback server that the test answers itself. Toasts are recorded as well as shown.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "VeteranClub.h"
#include "game/core/Config.h"
#include "game/core/CoreSeams.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/ConfigManager.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/PlayerMarketManager.h"
#include "game/manager/PlayersTrainingManager.h"
#include "game/modules/view/transfer/PlayerMarketView.h"
#include "game/net/NetManager.h"
#include "game/net/NetUi.h"
#include "game/utils/LocalStorage.h"
#include "gameConfigData/FreshTables.h"
#include "net/LoopbackServer.h"
#include "net/ServiceManager.h"
#include "platform/data/Json.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout::test {

class QuietUi : public NetUi {
public:
    void showWait(const std::string&) override {}
    void hideWait() override {}
    void toast(const std::string& text) override { toasts.push_back(text); }
    void alert(const std::string&, const std::string&, Callback<>) override {}
    void openLogin() override {}
    std::vector<std::string> toasts;
};

class GrowthScreens : public UiKit {
protected:
    void SetUp() override {
        UiKit::SetUp();
        // Local settings of this test alone, so first-use prompts start unseen.
        storage =
            std::filesystem::temp_directory_path() / ("dugout-growth-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(storage);
        std::filesystem::create_directories(storage);
        LocalStorage::open(storage, "growth");
        Config::setInstallDirectory(DUGOUT_PACK_DIR);
        Config::resourceUrl = "assets";
        test::usePackedTables([&] {
            ConfigManager registry;
            for (const auto& name : registry.fileNames())
                registry.getGameCof(name, packedFile("dynamicAssets/config/" + name + ".dp"));
        });
        // The draw prices and the copy prices, as the server sends its settings.
        ConfigCofObj::recevie(json::parse(R"([
            {"id": 16, "value": "{\"normalCard\":2000,\"sutraCard\":100,\"extremeCard\":280,\"chipCard\":50,\"extremeCardCount\":10}"},
            {"id": 39, "value": "{\"quality\":{\"4\":400,\"5\":800,\"6\":1200},\"player\":{}}"},
            {"id": 40, "value": "{\"quality\":{\"4\":40,\"5\":80,\"6\":120},\"player\":{}}"}])")
                                  .value);
        auto& gm = GameManager::getInstance();
        gm.viewManager = std::make_shared<ViewManager>();
        gm.playerManager = std::make_shared<PlayerManager>();
        gm.playersTrainingManager = std::make_shared<PlayersTrainingManager>(*gm.playerManager);
        gm.playerMarketManager = std::make_shared<PlayerMarketManager>(*gm.playerManager);
        gm.playerManager->ports.toast = [this](const std::string& t) { toasts.push_back(t); };
        PlayerMarketView::connect(gm);
        auto& team = *gm.playerManager->team;
        veteran::seat(team);
        team.substituteCount = 30;
        team.babyMaxCount = 20;
        team.totalSalaryCap = 100000;
        CoreSeams::installTeamBar();

        ui = std::make_shared<QuietUi>();
        Config::message_type = 1;
        Config::login_ip = "127.0.0.1";
        Config::login_port = server.port();
        NetManager::init(Callback<>::unowned([this] { ++connects; }), ui);
        NetManager::connectToServer();
        ASSERT_TRUE(pollUntil([&] { return server.accept(); }));
        ASSERT_TRUE(pollUntil([&] { return connects > 0; }));
    }
    void TearDown() override {
        auto& gm = GameManager::getInstance();
        if (gm.viewManager) gm.viewManager->destroy();
        run(0.1);
        NetManager::shutdown();
        gm.playerMarketManager.reset();
        gm.playersTrainingManager.reset();
        gm.playerManager.reset();
        gm.viewManager.reset();
        UiKit::TearDown();
        std::filesystem::remove_all(storage);
    }
    GameManager& gm() { return GameManager::getInstance(); }

    // A card of a catalogue player, as the server sends one.
    std::shared_ptr<DataModules::TeamPlayer> card(int id, int playerId, int grade = 1) {
        auto c = DataModules::TeamPlayer::getTeamPlayerByPlayerId(playerId);
        EXPECT_TRUE(c) << playerId;
        if (!c) return std::make_shared<DataModules::TeamPlayer>();
        c->id = id;
        c->grade = grade;
        c->exp = 100 * (grade - 1);
        c->maxExp = 100 * grade;
        c->maxLevel = 30;
        return c;
    }
    // The first catalogue players of a quality and type, in id order.
    static std::vector<int> catalogue(int quality, int type, std::size_t count) {
        std::vector<int> ids;
        for (const auto& [id, p] : PlayerCofObj::dataHash) {
            if (p->quality == quality && p->type == type && ids.size() < count) ids.push_back(id);
        }
        return ids;
    }

    // Opens a screen and runs frames until it is built.
    template <class View>
    std::shared_ptr<View> open(int id, bool closeOther = true) {
        auto view = std::dynamic_pointer_cast<View>(gm().viewManager->openView(id, closeOther));
        EXPECT_TRUE(view) << id;
        for (int i = 0; i < 300 && view && !view->isInit; ++i) app->step(1.0 / 30);
        EXPECT_TRUE(view && view->isInit) << id;
        return view;
    }

    // The next request the client sent, and the reply to it.
    Value request() {
        Value r;
        EXPECT_TRUE(pollUntil([&] {
            server.pump();
            return takeRequest(server.received(), 1, r);
        })) << "no request arrived";
        return r;
    }
    // Whether a request is waiting, without waiting long for one.
    bool requestPending(Value& r) {
        return pollUntil(
            [&] {
                server.pump();
                return takeRequest(server.received(), 1, r);
            },
            100);
    }
    void answer(const Value& req, Value rsp) {
        server.send(wire(Value::object({{"t", "response"},
                                        {"si", req["si"]},
                                        {"ri", req["ri"]},
                                        {"sc", 0},
                                        {"d", 1700000000000},
                                        {"rsp", std::move(rsp)}}),
                         1));
        pollUntil([] { return false; }, 60);
    }

    // Every visible text on the stage.
    std::set<std::string> texts() {
        std::set<std::string> out;
        std::function<void(DisplayObject&)> walk = [&](DisplayObject& o) {
            if (!o.visible() || o.alpha() <= 0) return;
            if (auto* t = dynamic_cast<TextField*>(&o); t && !t->text().empty()) out.insert(t->text());
            if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o)) {
                for (const auto& child : c->children()) walk(*child);
            }
        };
        walk(app->root());
        return out;
    }

    std::vector<std::string> toasts;
    std::filesystem::path storage;
    LoopbackServer server;
    std::shared_ptr<QuietUi> ui;
    int connects = 0;
};

}  // namespace dugout::test
