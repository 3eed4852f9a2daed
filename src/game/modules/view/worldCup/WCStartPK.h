// The start of a world-cup match: the run's national team against the next opponent, both line-ups, the
// stake of the match (the prize of the stage reached and of the one a win brings) and the start button,
// which raises "pk" once the benches have room for what the match may bring.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class ImageL;
class TextField;

class WCStartPK : public BaseSprint {
public:
    static constexpr const char* PK = "pk";
    static constexpr int kFreeBenchNeeded = 5;

    WCStartPK();
    // Fills the panel from the match-start reply (its teamId is the opponent) for the run's team `my` at
    // stage code `cj`; `add` is the cheer's bonus and `winNum` the titles already won with `my`.
    void initData(const Value& obj, int my, int cj, int zl, int add, int winNum);
    void close();

    // The stake line: the prize of the stage reached and, four spaces on, of the stage a win brings.
    static std::string stakeLine(int cj, int my, int winNum);
    // The strength shown against an opponent's line-up: less the restraint's share, with the cheer's bonus.
    static std::string fightText(int cap, double restrain, int add);

    int add = 0;
    int npcLineupType = 0, npcLineupGrade = 0;
    std::vector<std::shared_ptr<ButtonL>> lineUpList;
    TextField* rewardTxt() const { return rewardTxt_.get(); }
    TextField* fightNum() const { return fight_.get(); }
    TextField* npcFigure() const { return npcFigure_.get(); }

private:
    void build();
    void updateFightNum(const EventPayload& = {});
    void markMine(int type);
    void markNpc();
    void onLineup(int type);
    void start();
    std::shared_ptr<ImageL> myLogo_, npcLogo_;
    std::shared_ptr<TextField> myName_, npcName_, fight_, npcFigure_, rewardTxt_;
    bool built_ = false, listening_ = false;
};

}  // namespace dugout
