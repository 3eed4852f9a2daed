// A club for the lineup screens: the game's root on a headless stage with the real pack, texts and tables, a
// squad of catalogue footballers with the three formations stored, and a recorder of what the lineup manager
// sends. Screens open as the view manager opens them and are driven by touches through hit-testing.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StagedPicture.h"
#include "VeteranClub.h"
#include "game/core/BaseView.h"
#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/ConfigManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "platform/text/TextField.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout::test {

class LineupFixture : public UiKit {
protected:
    struct Sent {
        std::string service;
        Value params;
        LineUpManager::Reply reply;
    };
    using CardPtr = std::shared_ptr<DataModules::TeamPlayer>;

    void SetUp() override {
        UiKit::SetUp();
        Config::setInstallDirectory(DUGOUT_PACK_DIR);
        // Absolute, so that portraits read by path find the pack as the atlases do.
        Config::resourceUrl = std::string(DUGOUT_PACK_DIR) + "/assets";
        LanguageBag::initStaticString();
        for (const char* table : {"t_player", "t_player_group_config", "t_logo_rule"}) {
            auto report = tables.getGameCof(table, packedFile(std::string("dynamicAssets/config/") + table + ".dp"));
            ASSERT_TRUE(report.readable) << table;
        }
        gm.playerManager = std::make_shared<PlayerManager>();
        gm.playerManager->ports.toast = [this](const std::string& t) { toasts.push_back(t); };
        gm.lineupManager = std::make_shared<LineUpManager>();
        gm.lineupManager->send = [this](std::string_view id, Value params, LineUpManager::Reply reply) {
            sent.push_back({std::string(id), std::move(params), std::move(reply)});
        };
        auto& t = team();
        test::veteran::seat(t);
        t.currLineup = 1;
        t.totalSalaryCap = 100000;
        t.tacticalIntegral = 3000;
        // The bar across the top shows the club as the game's wiring would.
        TeamInfoFace::services.team = [] {
            const auto& c = *GameManager::getInstance().playerManager->team;
            return std::optional<TeamRecord>(
                TeamRecord{c.teamId, c.teamName, c.logoId, c.grade, c.fp, c.fk, c.exp, c.maxExp});
        };
    }
    void TearDown() override {
        if (view) view->close();
        view.reset();
        run(0.5);
        gm.lineupManager.reset();
        gm.playerManager.reset();
        TeamInfoFace::services = {};
        UiKit::TearDown();
    }

    DataModules::Team& team() { return *gm.playerManager->team; }

    // Catalogue footballers of a role (ordinary cards only), in table order.
    static std::vector<int> footballers(int role, std::size_t count, std::size_t skip = 0) {
        std::vector<int> out;
        for (const auto& [id, p] : PlayerCofObj::dataHash) {
            if (p->position != role || p->type != Player::TYPE_General) continue;
            if (skip > 0) {
                --skip;
                continue;
            }
            out.push_back(id);
            if (out.size() == count) break;
        }
        return out;
    }
    CardPtr addCard(int id, int playerId, int salary, int cap = -1) {
        auto c = DataModules::TeamPlayer::getTeamPlayerByPlayerId(playerId);
        c->id = id;
        c->teamId = test::veteran::kTeamId;
        c->grade = 20;
        c->salary = salary;
        if (cap >= 0) c->cap = cap;
        gm.playerManager->teamPlayerList.push_back(c);
        return c;
    }
    // Stores formation `type` on the "server": slot -> card id.
    void store(int type, const std::vector<std::pair<int, int>>& slots, int grade = 1) {
        Value position = Value::object();
        for (auto [slot, cardId] : slots) position.set(std::to_string(cardId), slot);
        gm.lineupManager->mergeLineups(Value::array({Value::object(
            {{"teamId", test::veteran::kTeamId}, {"type", type}, {"grade", grade}, {"playerPosition", position}})}));
    }

    void show(const std::shared_ptr<BaseView>& screen) {
        view = screen;
        view->open();
        for (int i = 0; i < 300 && !view->isInit; ++i) app->step(1.0 / 30);
        ASSERT_TRUE(view->isInit);
        if (!view->parent()) game->viewContainer->addChild(view);
        run(0.4);
    }
    DisplayObject* find(std::string_view name) { return findIn(app->stage(), name); }
    Point centreOf(std::string_view name) {
        DisplayObject* o = find(name);
        EXPECT_NE(o, nullptr) << name;
        if (!o) return {};
        Rectangle r = o->bounds(&app->stage());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void tapOn(std::string_view name) {
        Point p = centreOf(name);
        tap(p.x, p.y);
        run(0.1);
    }
    void tapOn(DisplayObject& target) {
        Rectangle r = target.bounds(&app->stage());
        tap(r.x + r.width / 2, r.y + r.height / 2);
        run(0.1);
    }
    // A drag along a few steps, as a finger moves.
    void drag(Point from, Point to, bool press = true) {
        if (press) touch(TouchPhase::Began, from.x, from.y);
        constexpr int kSteps = 6;
        for (int i = 1; i <= kSteps; ++i) {
            touch(TouchPhase::Moved, from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps);
        }
        touch(TouchPhase::Ended, to.x, to.y);
        run(0.3);
    }
    // A card pulled out of a list: straight up first, as a finger pulls, then on to `to`.
    void pull(Point from, Point to) {
        touch(TouchPhase::Began, from.x, from.y);
        touch(TouchPhase::Moved, from.x, from.y - 30);
        touch(TouchPhase::Moved, from.x, from.y - 60);
        drag({from.x, from.y - 60}, to, false);
    }
    // Whether a visible text on the stage contains `text`.
    bool shows(std::string_view text) { return showsIn(app->stage(), text); }
    void shoot(const std::string& name) {
        const char* dir = std::getenv("DUGOUT_SCREENS_DIR");
        if (!dir) return;
        Bitmap shot = dugout::test::stagedPicture(*app);
        EXPECT_TRUE(shot.writePng((std::filesystem::path(dir) / (name + ".png")).string())) << name;
    }

    GameManager& gm = GameManager::getInstance();
    ConfigManager tables;
    std::shared_ptr<BaseView> view;
    std::vector<Sent> sent;
    std::vector<std::string> toasts;

private:
    static DisplayObject* findIn(DisplayObject& at, std::string_view name) {
        if (!at.visible()) return nullptr;
        if (at.name() == name) return &at;
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(&at)) {
            for (const auto& child : c->children())
                if (auto* hit = findIn(*child, name)) return hit;
        }
        return nullptr;
    }
    static bool showsIn(DisplayObject& at, std::string_view text) {
        if (!at.visible()) return false;
        if (auto* tf = dynamic_cast<TextField*>(&at); tf && tf->text().find(text) != std::string::npos) return true;
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(&at)) {
            for (const auto& child : c->children())
                if (showsIn(*child, text)) return true;
        }
        return false;
    }
};

}  // namespace dugout::test
