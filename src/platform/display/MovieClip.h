// A frame animation: textures shown in turn at a frame rate, looping by default.
//
// It runs while it is in a juggler (play() adds it to the loop's juggler when it is in none). At the
// end of every pass it emits onComplete and dispatches Event::kComplete; a clip that does not loop
// then stops on its last frame.
#pragma once

#include <memory>
#include <vector>

#include "platform/anim/Animatable.h"
#include "platform/core/Signal.h"
#include "platform/display/Image.h"

namespace dugout {

class MovieClip : public Image, public Animatable {
public:
    MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps = 12);

    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return current_; }
    void setCurrentFrame(int frame);
    double fps() const { return fps_; }
    void setFps(double fps);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool isPlaying() const { return playing_; }
    // The last frame of a clip that does not loop has been shown for its whole time.
    bool isComplete() const;

    void play();
    void pause();
    // Pauses and goes back to the first frame.
    void stop();

    void addFrame(std::shared_ptr<Texture> texture, int index = -1);
    void removeFrameAt(int index);
    void setFrameTexture(int index, std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& frameTexture(int index) const;

    Signal<> onComplete;

    void advanceTime(double seconds) override;

protected:
    void onDispose() override;

private:
    void showFrame();
    std::vector<std::shared_ptr<Texture>> frames_;
    double fps_;
    double elapsed_ = 0;  // within the current frame
    int current_ = 0;
    bool loop_ = true;
    bool playing_ = true;
};

}  // namespace dugout
