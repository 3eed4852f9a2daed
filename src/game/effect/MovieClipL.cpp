/*
 * Counts passes on top of a looping MovieClip: playL sets the count and joins the juggler, and
 * onPass, run at each completion, counts down and ends the run.
 */
#include "game/effect/MovieClipL.h"

#include "platform/anim/Juggler.h"

namespace dugout {

MovieClipL::MovieClipL(std::vector<std::shared_ptr<Texture>> textures, double fps, bool autoDestroy)
    : MovieClip(std::move(textures), fps), autoDestroy_(autoDestroy) {
    pause();
}

void MovieClipL::playL(int time) {
    if (isDisposed()) return;
    playTime_ = time;
    counting_ = time > 0;
    // Hooked up once per clip; a second hook would count each pass twice.
    if (!listening_) {
        onComplete.add(Callback<>(this, &MovieClipL::onPass));
        listening_ = true;
    }
    // Loops even for a single pass, as the count in onPass decides the end.
    setLoop(true);
    Juggler::main().add(std::static_pointer_cast<MovieClipL>(sharedFrom(this)));
    play();
}

void MovieClipL::stopL() {
    pause();
    Juggler::main().remove(this);
    counting_ = false;
}

void MovieClipL::onPass() {
    if (!counting_) return;
    // From 3 the count goes 2, 1, 0, and the third pass gets past this line.
    if (--playTime_ >= 1) return;
    counting_ = false;
    // Leaving the juggler and the parent may drop the last references, and the handler below still
    // needs the clip.
    auto keep = std::static_pointer_cast<MovieClipL>(sharedFrom(this));
    if (autoDestroy_) {
        Juggler::main().remove(this);
        removeFromParent();
        dispose();
    } else {
        // Stays on the frame the last pass ended on.
        stopL();
        setCurrentFrame(numFrames() - 1);
    }
    if (playerOverFun) playerOverFun(*this);
}

void MovieClipL::updateTextures(const std::vector<std::shared_ptr<Texture>>& textures) {
    if (textures.empty()) return;
    while (numFrames() > static_cast<int>(textures.size())) removeFrameAt(0);
    while (numFrames() < static_cast<int>(textures.size())) addFrame(textures.front(), 0);
    // The frame count was matched first, so every index has a texture.
    for (int i = 0; i < numFrames(); ++i) setFrameTexture(i, textures[static_cast<std::size_t>(i)]);
    setCurrentFrame(0);
}

}  // namespace dugout
