// The tutorial on the live screens: when a screen has opened it shows that screen's first step that fits
// the club's grade and whose group is not done; screens mark groups done and move chains on; when the
// club reaches a grade it announces each feature that grade opens; and it runs the one-time hints inside
// a match. Completed groups are kept on the device under the team's name.
//
// A step whose chain leads on to a screen this client does not have, and the announcement of such a
// feature, are passed over, so that the player is never left under a mask that points nowhere.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/modules/view/guide/GuideCofData.h"

namespace dugout {

class GuideLayer;
class OpenFunView;
struct OpenFunCofData;

class GuideManager : public BaseManager {
public:
    // The completed groups of the logged-in team, loaded at each start.
    static inline std::vector<int> COMPLETE_GUIDE;
    // The features announced since the process started; a re-login keeps them.
    static inline std::vector<int> COMPLETE_OPENFUN;

    // A club of this grade or above has come through every lesson: the tutorial starts nothing for it, and
    // the training screen's first-use overlay counts as seen (a ready club on a new device is not taught
    // afresh).
    static constexpr int kLessonsDoneGrade = 27;

    // The in-match hint now showing.
    static constexpr int PK_GUIDE_NONE = 0, PK_GUIDE_DEFEND = 1, PK_GUIDE_SHOOT = 2, PK_GUIDE_ADDSPEED = 3;

    std::shared_ptr<GuideLayer> guideLayer;
    std::shared_ptr<OpenFunView> openFunView;
    std::shared_ptr<GuideCofData> curGuideData;
    int curGuideId = 0;
    bool isStartGuide = false;
    bool isOpenFun = false;
    int currentGuidePkType = PK_GUIDE_NONE;

    ~GuideManager() override;

    // Hooks the tutorial into the screen switch and the match; once, when the manager is made.
    void install();

    // After the session has loaded: builds the tables, reads the team's progress, makes the overlay and
    // the announcement for a team young enough to need them.
    void startGuide();
    // A screen has finished opening: shows its step, or clears the overlay.
    void updateGuide(int viewId);
    // Moves to the next step on the same screen, or clears the overlay.
    void nextGuide(int guideId);
    // Marks a group done (and saves), clearing the overlay when asked.
    void setCurrentStep(int value, bool destroy = false);
    // A screen has closed: the overlay goes with it when its step was that screen's, and a lesson held back
    // under it comes back once nothing else stands over its screen.
    void closeView(int viewId);
    // Before any screen opens: clears the overlay and closes an announcement, which looks for the next.
    void destroy() override;
    // The session ends: the overlay and any announcement go, and nothing new starts.
    void teardown();
    // One announcement pass, then the step of the current screen.
    void openFun();

    // The one-time hints inside a match; each answers whether it started.
    bool startDefendGuide();
    bool startShootGuide();
    bool startAddspeedGuide();
    bool startJumpGuide();
    bool isPkGuideing(int type) const;
    void overPkGuide();

    static bool isComplete(int group);
    // Loads the atlas of the overlay and the announcements, which stays loaded for the session; the
    // screens that borrow the overlay's panel load it here too, so that none frees it when it closes.
    static void loadPictures();

private:
    int grade() const;
    std::string teamName() const;
    bool announcing() const;
    bool leadsNowhere(const GuideCofData& step) const;
    // The feature of the club's grade to announce next, if any.
    std::shared_ptr<OpenFunCofData> dueAnnouncement() const;
    // Whether the lesson of `step` must first let the level-up or the announcement of what it teaches show.
    bool waitsForAnnouncement(const GuideCofData& step);
    bool coveredByAnother(int viewId) const;
    void clearOverlay();
    void releaseHeldMatch();
    void closeAnnouncement(bool nextPass);
    void show(const std::shared_ptr<GuideCofData>& step);
    void complete(int group);
    bool startPkGuide(int stepId, int group, int type);
    void onAnnouncementClosed();
    // The screen whose lesson waits for the screens over it to close; 0 for none.
    int heldBack_ = 0;
};

}  // namespace dugout
