// The challenge dialog before every campaign match: both clubs with crest, name and strength, both
// formations with their levels and the strength that the restrained side loses, the stage's rewards and
// stamina cost. From it the player switches formation, starts the match, asks a friend for help, sweeps
// a stage won with three stars, or, on a tower floor, sets the tower to play on by itself.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/Circuit.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class ImageL;
class Scale3ButtonL;
class TextField;

// The payload of "pkfriend_need_data": the currency kind (below 5 coins, else coupons) and amount asked
// for the match, and the stage; the challenge dialog asks for none.
struct PKFriendNeed {
    int kind = 0;
    int amount = 0;
    std::shared_ptr<Circuit> stage;
};

class DareView : public BaseView {
public:
    DareView();
    // Listens for the stage from the moment it opens, before its atlas is in.
    void open() override;

    // What one side loses to the other's formation: "" without a penalty, else " -N".
    static std::string penalty(int cap, int type, int level, int otherType, int otherLevel);
    // Plays left until the stage's bonus, from the club's total plays there (none: no record).
    static int playsToBonus(int every, std::optional<int> played);
    // The reward line, empty when it is hidden.
    static std::string rewardLine(const Circuit& stage, std::optional<int> played);
    static std::string formationTexture(int type, bool selected);

    const std::shared_ptr<Circuit>& stage() const { return stage_; }
    TextField* ownCapText() const { return ownCap_.get(); }
    TextField* rivalCapText() const { return rivalCap_.get(); }
    TextField* rewardText() const { return reward_.get(); }
    ButtonL* ownButton(int type) const { return own_[static_cast<std::size_t>(type - 1)].get(); }
    ButtonL* rivalButton(int type) const { return rival_[static_cast<std::size_t>(type - 1)].get(); }
    Scale3ButtonL* actionButton(int id) const;

    void setOwnRow(int type);
    void setRivalRow(int type, int level);

    void close() override;

    enum Action { CLOSE = 0, SWEEP = 1, FRIEND = 2, START = 3, AUTO = 4 };

protected:
    void loadResourceOver() override;
    void initView() override;

private:
    void onDare(const EventPayload& payload);
    void onTeam(const EventPayload&);
    void showStage();
    void updateCaps();
    void onOwn(const Value& id);
    void onAction(int id);
    // The bench and equipment checks that every action passes first.
    bool passGates();
    void sweep();

    std::shared_ptr<Circuit> stage_;
    int star_ = 0;
    bool loaded_ = false, built_ = false, listeningTeam_ = false;
    std::array<std::shared_ptr<ButtonL>, 3> own_, rival_;
    std::array<std::shared_ptr<Scale3ButtonL>, 4> actions_;
    std::shared_ptr<TextField> ownName_, ownCap_, rivalName_, rivalCap_, reward_, cost_;
    std::shared_ptr<ImageL> ownLogo_, rivalLogo_;
};

}  // namespace dugout
