/*
 * Shows a Movie as a Quad for the background and, above it, a Sprite holding a pool of Images, one
 * for each layer position. Loading turns the movie's pictures into textures kept by name;
 * showFrame then looks up each layer's picture and places its Image. Time arriving in advanceTime
 * moves current_ on, and the frame reached is drawn once per call. A movie has to be loaded before
 * play, gotoFrame or setSize has any effect.
 */
#include "platform/display/MoviePlayer.h"

#include <algorithm>
#include <numbers>

#include "platform/anim/Juggler.h"
#include "platform/core/Log.h"

namespace dugout {

MoviePlayer::MoviePlayer() : layers_(std::make_shared<Sprite>()) {}

bool MoviePlayer::load(std::span<const std::uint8_t> bytes, std::string* error) {
    auto movie = Movie::decode(bytes, error);
    if (!movie) return false;
    return load(std::move(*movie), error);
}

bool MoviePlayer::load(Movie movie, std::string* error) {
    removeChildren(0, -1, true);
    pictures_.clear();
    // The pool and its parent sprite are replaced together, so images_[i] stays the i-th child of
    // layers_ and pool order is drawing order.
    images_.clear();
    layers_ = std::make_shared<Sprite>();
    for (auto& p : movie.pictures) {
        std::string why;
        auto texture = Texture::fromBytes(p.bytes, &why);
        if (!texture) {
            if (error) *error = "movie picture '" + p.name + "': " + why;
            return false;
        }
        // When two pictures share a name, the later one wins.
        pictures_[p.name] = texture;
        p.bytes = {};  // decoded; the bytes are not needed again
    }
    movie_ = std::move(movie);
    if (movie_.background && movie_.width > 0 && movie_.height > 0) {
        background_ = std::make_shared<Quad>(movie_.width, movie_.height, *movie_.background);
        addChild(background_);
    }
    // Added after the background so that the layers are drawn over it.
    addChild(layers_);
    current_ = 0;
    elapsed_ = 0;
    showFrame();
    return true;
}

void MoviePlayer::play() {
    if (isDisposed() || movie_.frames.empty()) return;
    playing_ = true;
    if (!juggler())
        Juggler::main().add(std::static_pointer_cast<MoviePlayer>(sharedFrom(static_cast<DisplayObject*>(this))));
}

void MoviePlayer::stop() {
    // Keeps the frame and the time spent in it, so play() resumes there; MovieClip::stop() rewinds
    // instead.
    playing_ = false;
}

void MoviePlayer::gotoFrame(int frame) {
    if (movie_.frames.empty()) return;
    current_ = std::clamp(frame, 0, numFrames() - 1);
    elapsed_ = 0;
    showFrame();
}

void MoviePlayer::setSize(double width, double height) {
    if (movie_.width <= 0 || movie_.height <= 0) return;
    // Each axis is scaled by itself: a 1136x640 movie in a 568x640 box gets 0.5 and 1, losing its
    // proportions.
    setScaleX(width / movie_.width);
    setScaleY(height / movie_.height);
}

void MoviePlayer::showFrame() {
    if (movie_.frames.empty()) return;
    const auto& frame = movie_.frames[static_cast<std::size_t>(current_)];
    // The pool grows to the largest layer count met so far; a frame with fewer layers hides the
    // surplus below.
    while (images_.size() < frame.size()) {
        auto img = std::make_shared<Image>(nullptr);
        img->setTouchable(false);
        images_.push_back(img);
        layers_->addChild(img);
    }
    for (std::size_t i = 0; i < images_.size(); ++i) {
        auto& img = images_[i];
        if (i >= frame.size()) {
            img->setVisible(false);
            continue;
        }
        const Movie::Layer& l = frame[i];
        auto it = pictures_.find(l.picture);
        // A layer naming an unknown picture is hidden, and the rest of the frame is still drawn.
        if (it == pictures_.end()) {
            img->setVisible(false);
            continue;
        }
        if (img->texture() != it->second) {
            img->setTexture(it->second);
            img->readjustSize();
        }
        img->setVisible(true);
        // (x, y) is where the scaled picture's top left stands unturned; it turns about its own centre.
        const double w = it->second->width(), h = it->second->height();
        // The pivot is in unscaled picture units, the position in movie units. A 100x50 picture at
        // (10, 20) with scale 2 gets pivot (50, 25) and position (110, 70), so its unturned left
        // edge is at 110 - 50 * 2 = 10.
        img->setPivot(w / 2, h / 2);
        img->setPosition(l.x + w * l.scaleX / 2, l.y + h * l.scaleY / 2);
        img->setScaleX(l.scaleX);
        img->setScaleY(l.scaleY);
        img->setRotation(l.rotation * std::numbers::pi / 180);
        img->setAlpha(l.alpha);
    }
}

void MoviePlayer::advanceTime(double seconds) {
    if (!playing_ || movie_.frames.empty() || isDisposed()) return;
    auto keep = sharedFrom(static_cast<DisplayObject*>(this));
    const double frameTime = 1 / movie_.fps;
    elapsed_ += seconds;
    bool ended = false;
    while (elapsed_ >= frameTime) {
        elapsed_ -= frameTime;
        if (current_ + 1 < numFrames()) {
            ++current_;
        } else if (loop_) {
            // Wrapping round emits nothing here; only a movie that does not loop reports its end.
            current_ = 0;
        } else {
            playing_ = false;
            ended = true;
            break;
        }
    }
    // Drawn before the listeners run, so they find the last frame in place. playing_ is already
    // false by then, and a listener's play() is not overwritten.
    showFrame();
    if (ended) {
        onComplete.emit();
        if (!isDisposed()) dispatchEventWith(Event::kComplete);
    }
}

void MoviePlayer::onDispose() {
    playing_ = false;
    onComplete.clear();
    if (juggler()) juggler()->remove(this);
    DisplayObjectContainer::onDispose();
}

}  // namespace dugout
