// Plays a Movie: its frames at its frame rate, each frame's pictures placed as the file says.
//
// The player decodes its pictures once and reuses one image per layer position. It plays once and
// stops on its last frame, emitting onComplete, unless told to loop. setSize() scales the movie to a
// box (the stage, for a full-screen movie).
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/anim/Animatable.h"
#include "platform/core/Signal.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Movie.h"
#include "platform/display/Quad.h"

namespace dugout {

class MoviePlayer : public DisplayObjectContainer, public Animatable {
public:
    MoviePlayer();

    // Decodes a movie file; false with the reason in `error` for a damaged one (nothing is shown then).
    bool load(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    bool load(Movie movie, std::string* error = nullptr);

    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    int numFrames() const { return static_cast<int>(movie_.frames.size()); }
    int currentFrame() const { return current_; }
    void gotoFrame(int frame);
    double fps() const { return movie_.fps; }
    // Scales the movie's own size to fill the box.
    void setSize(double width, double height);

    Signal<> onComplete;

    void advanceTime(double seconds) override;

protected:
    void onDispose() override;

private:
    void showFrame();
    Movie movie_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> pictures_;
    std::shared_ptr<Quad> background_;
    std::shared_ptr<Sprite> layers_;
    std::vector<std::shared_ptr<Image>> images_;
    double elapsed_ = 0;
    int current_ = 0;
    bool playing_ = false;
    bool loop_ = false;
};

}  // namespace dugout
