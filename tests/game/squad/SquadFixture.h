// The kit's headless stage with what the squad's widgets read: the packed tables, the card atlas, the
// pack as the resource root (portraits and crests load as in the game), and cards made from catalogue rows.
#pragma once

#include <string>
#include <vector>

#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/ConfigManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/manager/EquipManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "gameConfigData/FreshTables.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout::test {

class SquadKit : public UiKit {
protected:
    void SetUp() override {
        UiKit::SetUp();
        // A picture or text the squad's screens ask for and the pack lacks fails the test.
        log::setMissingHandler(
            [](std::string_view kind, std::string_view name) { ADD_FAILURE() << "missing " << kind << ": " << name; });
        Config::setInstallDirectory(DUGOUT_PACK_DIR);
        Config::resourceUrl = "assets";
        test::usePackedTables([&] {
            ConfigManager tables;
            for (const auto& name : tables.fileNames())
                tables.getGameCof(name, packedFile("dynamicAssets/config/" + name + ".dp"));
        });
        LanguageBag::initStaticString();
        loadAtlas("newCard");
        auto& g = GameManager::getInstance();
        g.playerManager = std::make_shared<PlayerManager>();
        g.playerManager->playerBaseData = &PlayerCofObj::dataHash;
        g.equipManager = std::make_shared<EquipManager>();
        DataModules::TeamPlayer::lineupList = [] { return std::vector<std::shared_ptr<Lineup>>{}; };
    }
    void TearDown() override {
        log::setMissingHandler(nullptr);
        auto& g = GameManager::getInstance();
        g.playerManager.reset();
        g.equipManager.reset();
        DataModules::TeamPlayer::lineupList = nullptr;
        ImageL::destroyImages();
        ImageLAssets::destroy();
        UiKit::TearDown();
    }
    // The first catalogue footballer of that quality (and position, unless -1) and catalogue type.
    static const Player* footballer(int quality, int position = -1, int type = Player::TYPE_General) {
        for (const auto& [id, p] : PlayerCofObj::dataHash)
            if (p->quality == quality && p->type == type && (position < 0 || p->position == position)) return p.get();
        return nullptr;
    }
    // An owned card of a catalogue footballer; `extra` is JSON members laid over the catalogue's.
    static std::shared_ptr<DataModules::TeamPlayer> card(const Player& p, int id, const std::string& extra = "") {
        std::string body = R"({"id":)" + std::to_string(id) + R"(,"playerId":)" + std::to_string(p.playerId) +
                           R"(,"position":)" + std::to_string(p.position) + R"(,"logoId":)" + std::to_string(p.logoId) +
                           R"(,"name":")" + p.name + R"(","grade":12,"cap":)" +
                           std::to_string(9000 + p.quality * 1000) + (extra.empty() ? "" : "," + extra) + "}";
        auto tp = DataModules::TeamPlayer::getData(json::parse(body).value);
        return tp;
    }
    // Frames until every URL image has its picture (or two seconds have passed).
    void loadPictures() {
        for (int i = 0; i < 60; ++i) {
            app->step(1.0 / 30);
            bool waiting = false;
            for (auto& img : ImageL::images())
                if (!img->url().empty() && ImageLAssets::waiting(img->url())) waiting = true;
            if (!waiting) return;
        }
    }
};

}  // namespace dugout::test
