// The world cup's prompts, one form per panel: a difficulty opened by a new title, the day's attempts used
// up, the required players missing from the line-up, and the cheer. Each button calls the callback the
// screen hands over, with the button's id.
#pragma once

#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "platform/core/Callback.h"

namespace dugout {

class ButtonL;

class WCPromptInfoPanel : public BaseSprint {
public:
    using Action = Callback<int>;

    WCPromptInfoPanel();
    void openDifficult(int teamId, const std::string& currentLevelName, const std::string& nextLevelName,
                       Action cancelFunction);
    void playerDetectionTpsPkNumOver(Action cancelFunction, Action buyFunction);
    void playerDetectionTps(const std::string& stringName, Action takeoutFunction, Action formationFunction,
                            Action buyFunction);
    void worldCupInspiredTips(const std::string& percentage, int TakeRiceCard, Action CancelFunction,
                              Action InspireFunction);

private:
    void addButton(double x, const char* texture, std::int64_t text, int id, Action action, const std::string& name);
    void addAttemptsLeft(double y);
};

}  // namespace dugout
