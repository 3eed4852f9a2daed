// The left column of a player detail page: the player card, or his details sheet, switched with a flip
// about the column's centre line when the page's card or details button is pressed.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/TeamPlayer.h"

namespace dugout {

class NewPlayerCardPanel;
class PlayerPropertysPanel;

class LeftRegion : public BaseSprint {
public:
    static constexpr std::string_view TYPE_CARD_LEFT_REGION = "TYPE_CARD_LEFT_REGION";
    static constexpr std::string_view TYPE_PROPERTY_LEFT_REGION = "TYPE_PROPERTY_LEFT_REGION";
    static constexpr double WIDTH = 304;
    static constexpr double FLIP_SECONDS = 0.1;

    static std::shared_ptr<LeftRegion> create();
    // Shows the card in card mode at once, without the flip.
    void setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card);
    const std::string& type() const { return type_; }
    NewPlayerCardPanel& card() { return *card_; }
    PlayerPropertysPanel* sheet() { return sheet_.get(); }
    DisplayObject* shown() const { return shown_; }

protected:
    void onDispose() override;

private:
    void update(const EventPayload& payload);
    void selectPanel();

    std::shared_ptr<DataModules::TeamPlayer> player_;
    std::shared_ptr<NewPlayerCardPanel> card_;
    std::shared_ptr<PlayerPropertysPanel> sheet_;
    DisplayObject* shown_ = nullptr;
    std::string type_ = std::string(TYPE_CARD_LEFT_REGION);
};

}  // namespace dugout
