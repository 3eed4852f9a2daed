// A player's details sheet: his portrait, shirt number and personal data, then his twelve attributes with
// what his equipment adds. The player drags the sheet between its top and bottom rests.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/newPlayerInfos/PlayerPersonalInfos.h"
#include "game/modules/view/newPlayerInfos/PlayerPropertysInfo.h"
#include "game/uiComponent/imgTobren/ImageL.h"

namespace dugout {

class PlayerPropertysPanel : public BaseSprint {
public:
    static constexpr double REST_RANGE = 230, SNAP = 20;

    static std::shared_ptr<PlayerPropertysPanel> create();
    void setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card);

    Sprite& content() { return *content_; }
    Sprite& window() { return *window_; }
    newPlayerInfos::PlayerPersonalInfos& personal() { return *personal_; }
    newPlayerInfos::PlayerPropertysInfo& attributes() { return *attributes_; }

protected:
    void onDispose() override;

private:
    void build();
    void onTouch(Event& event);
    void onRemoved(Event& event);
    void autoBack();

    std::shared_ptr<DataModules::TeamPlayer> card_;
    std::shared_ptr<Sprite> window_, content_, number_;
    std::shared_ptr<ImageL> portrait_;
    std::shared_ptr<newPlayerInfos::PlayerPersonalInfos> personal_;
    std::shared_ptr<newPlayerInfos::PlayerPropertysInfo> attributes_;
    // The sheet's pictures, named so that they can take their textures again on every fill.
    std::vector<std::pair<std::shared_ptr<Image>, std::string>> art_;
    bool undecided_ = true, horizontal_ = false, snapping_ = false;
    double moved_ = 0;
};

}  // namespace dugout
