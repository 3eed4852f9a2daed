// A frame animation that plays a given number of passes and then disposes itself (or only stops), and
// tells its owner.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/MovieClip.h"

namespace dugout {

class MovieClipL : public MovieClip {
public:
    MovieClipL(std::vector<std::shared_ptr<Texture>> textures, double fps = 12, bool autoDestroy = true);

    // Called with the clip once its last pass has ended.
    std::function<void(MovieClipL&)> playerOverFun;

    // Plays `time` passes; 0 or less loops until stopped.
    void playL(int time = 1);
    // Pauses on the current frame and stops counting passes.
    void stopL();
    // The clip's frames become these, in order, and it shows the first.
    void updateTextures(const std::vector<std::shared_ptr<Texture>>& textures);

    int playTime() const { return playTime_; }

private:
    void onPass();
    int playTime_ = 0;
    bool autoDestroy_;
    bool counting_ = false;
    bool listening_ = false;
};

}  // namespace dugout
