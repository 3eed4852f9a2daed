// The screen on which a match is played. It loads its atlases and the portraits and crests of both
// sides, builds the pitch, the top bar, the ticker and the buttons, starts the driver, and from then on
// follows the driver's events: it adds the figures, shows or hides its parts by the match's status, and
// hands every frame to the top bar, the ticker and the buttons.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"

namespace dugout {

class DelayedCall;
class PKBtnFace;
class PKNews;
class PKScene;
class PkInfoFace;

class PKView : public BaseView {
public:
    PKView();

    std::shared_ptr<PKScene> scene;
    std::shared_ptr<PkInfoFace> infoFace;
    std::shared_ptr<PKNews> clewV;
    std::shared_ptr<PKBtnFace> pkBtnFace;
    int loadImgNum = 0;
    std::vector<std::string> imgNames;

    void close() override;
    // Its texts, and the top bar's and the action buttons, whose pictures name them.
    std::vector<Rectangle> labelAreas() override;

protected:
    void loadResourceOver() override;
    void initView() override;

private:
    void onPortraits(double ratio);
    void onAddChar(const EventPayload& payload);
    void onStatus(const EventPayload& payload);
    void onStep(const EventPayload& payload);
    void onEnergy(const EventPayload& payload);
    void applyStatus(int status);
    void cancelStatusTimer();
    // Shows the kick-off's crests and big scores for `seconds`, once no event banner crosses the band.
    void showKickOffCrests(double seconds);
    // Holds the driver's play while crests that came after a banner stand.
    void holdPlay(bool hold);
    std::shared_ptr<DelayedCall> statusTimerId;
    bool portraitsDone_ = false;
    // This kick-off's crests have taken the middle already: its banner clears them, and they do not return.
    bool kickOffCrestsStood_ = false;
};

}  // namespace dugout
