// The feature gate: whether a feature screen may open for the club as it stands (its grade, its union,
// its coach, the server hour) and, when not, why. Screens ask it before they open a feature and to draw
// lock badges with the unlock grade.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/core/BaseManager.h"

namespace dugout {

class FunManager : public BaseManager {
public:
    // Feature view id to its unlock grade, written by the tutorial tables at every login. Ids missing
    // here are not gated by grade, so before the first login nothing is.
    static inline std::map<int, int> openLevel;

    // How the refusal reaches the player; the toast band once the dialogs are up.
    std::function<void(const std::string& text)> toast;

    // Why the view may not open now, or nothing when it may.
    std::optional<std::string> getNotOpenReason(int viewId) const;
    // True when the view may open; otherwise tells the player why and answers false.
    bool isCanOpenView(int viewId) const;
    // The unlock grade of the view, 0 when it has none.
    static int getOpenLevel(int viewId);

private:
    int teamGrade() const;
};

}  // namespace dugout
