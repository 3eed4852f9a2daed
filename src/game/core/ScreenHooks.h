// What opening and closing screens asks of the feature gate and the tutorial, which are built on top of
// the screens: the feature and tutorial managers install these at start-up. Until then every screen may
// open and no tutorial step shows.
#pragma once

#include <functional>

namespace dugout {

struct ScreenHooks {
    // The feature gate: false refuses the screen (the gate has told the player why).
    static inline std::function<bool(int viewId)> isCanOpenView;
    // The tutorial: its overlay cleared at every opening, told of every close, and of every screen made
    // ready.
    static inline std::function<void()> guideDestroy;
    static inline std::function<void(int viewId)> guideCloseView;
    static inline std::function<void()> guideOpenFun;
    static inline std::function<void(int viewId)> guideUpdateGuide;
    // Records a tutorial group as completed, ending the tutorial when asked.
    static inline std::function<void(int group, bool destroy)> guideSetCurrentStep;
    // Whether the tutorial has already announced a feature.
    static inline std::function<bool(int featureId)> guideAnnounced;
    // The view id that the tutorial's current step belongs to; 0 when no step is running.
    static inline std::function<int()> guideViewId;
    // Whether the client has a screen of that id. The tutorial passes over a step or an announcement that
    // would lead the player to a screen it lacks.
    static inline std::function<bool(int viewId)> screenExists;
    // The level of the player's team; 0 before a team has loaded.
    static inline std::function<int()> teamGrade;

    static int grade() { return teamGrade ? teamGrade() : 0; }
    static int currentGuideViewId() { return guideViewId ? guideViewId() : 0; }
    static bool isScreenBuilt(int viewId) { return !screenExists || screenExists(viewId); }
    static void reset() {
        isCanOpenView = nullptr;
        guideDestroy = nullptr;
        guideCloseView = nullptr;
        guideOpenFun = nullptr;
        guideUpdateGuide = nullptr;
        guideSetCurrentStep = nullptr;
        guideAnnounced = nullptr;
        guideViewId = nullptr;
        screenExists = nullptr;
        teamGrade = nullptr;
    }
};

}  // namespace dugout
