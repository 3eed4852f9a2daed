// The stages of one all-star group: a card per stage with the day's plays, the stars won, the stamina it
// costs and the rival's strength. A card hands its stage to the challenge dialog while plays are left.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class TextField;
struct Circuit;

class GameStarCircuitView : public BaseView {
public:
    GameStarCircuitView();

    // Where card i of a group of n stages stands: two stages stand centred.
    static constexpr double kPitch = 300, kCardW = 260;
    static double cardX(std::size_t i, std::size_t n);
    const std::vector<std::shared_ptr<ButtonL>>& cards() const { return cards_; }
    TextField* playsText(std::size_t i) const { return plays_[i].get(); }

    void close() override;

protected:
    void initView() override;

private:
    void build();
    void onCard(const Value& id);
    void onBottom(const Value& id);
    int type_ = 0;
    std::vector<std::shared_ptr<Circuit>> stages_;
    std::vector<std::shared_ptr<ButtonL>> cards_;
    std::vector<std::shared_ptr<TextField>> plays_;
    StaminaTexts stamina_;
};

}  // namespace dugout
