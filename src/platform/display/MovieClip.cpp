/*
 * Steps a list of textures through an Image at a fixed rate. A juggler is expected to call
 * advanceTime, which adds the passed seconds to elapsed_, moves current_ on for each full frame
 * time and lets showFrame put that frame's texture on the Image. The frame setters go through the
 * same showFrame, so picture and index stay together.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Juggler.h"

namespace dugout {

namespace {
const std::shared_ptr<Texture> kNone;
}

// The Image base is built before frames_, so frames.front() is read while the parameter still
// holds its list.
MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)) {
    setFps(fps);
}

void MovieClip::setFps(double fps) {
    // Zero, negative, infinite and NaN rates become 12, which keeps 1 / fps_ from dividing by
    // zero.
    fps_ = std::isfinite(fps) && fps > 0 ? fps : 12;
}

void MovieClip::setCurrentFrame(int frame) {
    // std::clamp needs its upper bound at or above the lower, and an empty clip would give it -1.
    if (frames_.empty()) return;
    current_ = std::clamp(frame, 0, numFrames() - 1);
    elapsed_ = 0;
    showFrame();
}

bool MovieClip::isComplete() const {
    return !loop_ && !frames_.empty() && current_ == numFrames() - 1 && elapsed_ >= 1 / fps_;
}

void MovieClip::play() {
    playing_ = true;
    if (!juggler() && !isDisposed())
        Juggler::main().add(std::static_pointer_cast<MovieClip>(sharedFrom(static_cast<DisplayObject*>(this))));
}

void MovieClip::pause() {
    // The clip stays in its juggler; advanceTime returns early until play() is called.
    playing_ = false;
}

void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

void MovieClip::addFrame(std::shared_ptr<Texture> texture, int index) {
    // The default of -1, like any index out of range, appends.
    if (index < 0 || index > numFrames()) index = numFrames();
    frames_.insert(frames_.begin() + index, std::move(texture));
    if (numFrames() == 1) setCurrentFrame(0);
}

void MovieClip::removeFrameAt(int index) {
    if (index < 0 || index >= numFrames()) return;
    frames_.erase(frames_.begin() + index);
    // With three frames and current_ at 2, removing one moves current_ to 1; an emptied clip rests
    // at 0.
    if (current_ >= numFrames()) current_ = std::max(0, numFrames() - 1);
    showFrame();
}

void MovieClip::setFrameTexture(int index, std::shared_ptr<Texture> texture) {
    if (index < 0 || index >= numFrames()) return;
    frames_[static_cast<std::size_t>(index)] = std::move(texture);
    if (index == current_) showFrame();
}

const std::shared_ptr<Texture>& MovieClip::frameTexture(int index) const {
    if (index < 0 || index >= numFrames()) return kNone;
    return frames_[static_cast<std::size_t>(index)];
}

void MovieClip::showFrame() {
    if (frames_.empty()) return;
    const auto& t = frames_[static_cast<std::size_t>(current_)];
    if (t != texture()) {
        setTexture(t);
        readjustSize();
    }
}

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || frames_.empty() || seconds <= 0 || isDisposed()) return;
    // Listeners may drop the last outside reference, so this one keeps the clip alive until the
    // method returns.
    auto keep = sharedFrom(static_cast<DisplayObject*>(this));
    const double frameTime = 1 / fps_;
    elapsed_ += seconds;
    // A long frame of the loop may cover several frames of the clip, and even several passes.
    int guard = 0;
    // At 10 fps, 0.35 s from the start of a looping three-frame clip passes frames 1 and 2, wraps
    // to 0, reports one pass and leaves about 0.05 s.
    while (elapsed_ >= frameTime && playing_ && !isDisposed() && guard++ < 10000) {
        if (current_ < numFrames() - 1) {
            elapsed_ -= frameTime;
            ++current_;
            continue;
        }
        // The last frame has had its time: a pass is over.
        if (loop_) {
            elapsed_ -= frameTime;
            current_ = 0;
        } else {
            // Holding exactly one frame time is what makes isComplete() true.
            elapsed_ = frameTime;
            playing_ = false;
        }
        showFrame();
        onComplete.emit();
        if (!isDisposed()) dispatchEventWith(Event::kComplete);
    }
    if (!isDisposed()) showFrame();
}

void MovieClip::onDispose() {
    playing_ = false;
    onComplete.clear();
    if (juggler()) juggler()->remove(this);
    Image::onDispose();
}

}  // namespace dugout
