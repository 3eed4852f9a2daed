// A player's details sheet: his portrait, shirt number and personal data, then his twelve attributes with
// what his equipment adds. The player drags the sheet between its top and bottom rests.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

class PlayerPropertysPanel : public BaseSprint {
public:
    static constexpr double REST_RANGE = 230, SNAP = 20;

    static std::shared_ptr<PlayerPropertysPanel> create();
    void setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card);

    Sprite& content() { return *content_; }
    // The personal rows' values and the attribute rows' values and bonuses, top to bottom.
    const std::vector<std::shared_ptr<TextField>>& personalValues() const { return personal_; }
    const std::vector<std::shared_ptr<TextField>>& attributeValues() const { return values_; }
    const std::vector<std::shared_ptr<TextField>>& attributeBonuses() const { return bonuses_; }
    Image& flag() { return *flag_; }

protected:
    void onDispose() override;

private:
    void build();
    void onTouch(Event& event);
    void autoBack();

    std::shared_ptr<DataModules::TeamPlayer> card_;
    std::shared_ptr<Sprite> window_, content_, number_;
    std::shared_ptr<ImageL> portrait_;
    std::shared_ptr<Image> flag_;
    std::vector<std::shared_ptr<TextField>> personalLabels_, personal_, labels_, values_, bonuses_;
    bool undecided_ = true, horizontal_ = false, snapping_ = false;
    double moved_ = 0;
};

}  // namespace dugout
