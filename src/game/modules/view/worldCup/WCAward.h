// The rewards of the world cup. A run that wins the cup brings the title prize of its prize step, the
// number of the title with that national team: a club logo, a second logo, a player card, then fragments of
// a player every time after. Any other end brings the prize of the stage reached. WCAward describes both;
// the award panel shows the one a run has just earned, and closing it collects it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/WCTeamInfo.h"

namespace dugout {

class WCAward {
public:
    // A title prize as a picture (a downloaded image's name, drawn at `scale`) and two lines.
    struct Prize {
        std::string picture;
        double scale = 1;
        std::string line1, line2;
    };
    // A stage prize: the player's portrait, name and count (absent for a player outside the catalogue),
    // the coin icon, its caption and the coins.
    struct StagePrize {
        std::optional<std::string> portrait, playerName;
        std::optional<int> count;
        std::string coinIcon, coinCaption;
        int coins = 0;
    };
    // The fragments of the fourth and later titles: the player and the count.
    struct Fragments {
        std::shared_ptr<Player> player;
        int count = 0;
    };

    static int getLogoId(int logoRowId);
    static std::optional<Prize> getChampionAward(const WCTeamInfo& team, int number);
    static std::string getChampionAward2(const WCTeamInfo& team, int number);
    static StagePrize getAward(int cj);
    // The player and count of the team's fourth award value, "[player id,count]"; no player when the
    // catalogue lacks him.
    static Fragments fragments(const WCTeamInfo& team);
    // A fragment card of the player, 100 design px high, with the name and "碎片x" + count below it.
    static void addFragmentCard(DisplayObjectContainer& into, const Fragments& f, double centreX, double top);
};

class WCAwardPanel : public BaseSprint {
public:
    explicit WCAwardPanel(std::function<void()> close);
    // The title prize of prize step `number` for the cup just won with `team`.
    void show(const WCTeamInfo& team, int number);
    // The prize of stage code `cj` for a run that ended without the cup.
    void show2(const WCTeamInfo& team, int cj);

    bool showsChampion() const { return champion_ && champion_->parent().get() == this; }
    bool showsStage() const { return stage_ && stage_->parent().get() == this; }
    DisplayObjectContainer* championLayer() const { return champion_.get(); }
    DisplayObjectContainer* stageLayer() const { return stage_.get(); }

protected:
    void onDispose() override;

private:
    std::function<void()> close_;
    std::shared_ptr<Sprite> champion_, stage_;
};

}  // namespace dugout
