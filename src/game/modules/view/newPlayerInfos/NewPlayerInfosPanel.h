// One page of a player's details: the card or details sheet on the left, the title on the right, and the
// card, details and level-up buttons.
#pragma once

#include <memory>

#include "game/events/EventDrive.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/uiComponent/pageList/PageBaseItem.h"

namespace dugout {

class CenterRegion;
class LeftRegion;
class Scale3ButtonL;
class TitleRegion;

class NewPlayerInfosPanel : public PageBaseItem {
public:
    enum Button { CARD = 1, PROPERTY = 2, LEVEL_UP = 3 };
    static constexpr double PAGE_W = 860, PAGE_H = 520;

    NewPlayerInfosPanel();
    void update(const std::any& value) override;
    const std::shared_ptr<DataModules::TeamPlayer>& teamPlayer() const { return player_; }
    void setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card);
    void onButton(int id);

    LeftRegion& left() { return *left_; }
    TitleRegion& title() { return *title_; }
    CenterRegion& center() { return *center_; }
    Scale3ButtonL& cardButton() { return *cardBtn_; }
    Scale3ButtonL& propertyButton() { return *propBtn_; }
    Scale3ButtonL& levelUpButton() { return *levelBtn_; }
    // The level-up button's face: "playerBreakBtn" or "playerLevelUpBtn".
    const std::string& levelUpFace() const { return levelFace_; }

protected:
    void onDispose() override;

private:
    void build();
    void onLeftRegion(const EventPayload& payload);
    void showMode(bool card);

    std::shared_ptr<DataModules::TeamPlayer> player_;
    std::shared_ptr<LeftRegion> left_;
    std::shared_ptr<TitleRegion> title_;
    std::shared_ptr<CenterRegion> center_;
    std::shared_ptr<Scale3ButtonL> cardBtn_, propBtn_, levelBtn_;
    std::string levelFace_;
    bool built_ = false;
};

}  // namespace dugout
