/*
 * Puts a three-slice skin into the press button's contents layer and answers the press with a
 * sound and the release with `clickFun`. The skin's size is the button's size, so a change of skin
 * carries it over. Buttons come from `create()`, because the constructor does not start listening
 * to touches.
 */
#include "game/uiComponent/Scale3ButtonL.h"

#include <stdexcept>

#include "game/uiComponent/UiSound.h"

namespace dugout {

Scale3ButtonL::Scale3ButtonL(const Scale3Textures& textures, double width, const std::string& text, Callback<int> click,
                             double height)
    : clickFun(std::move(click)) {
    if (!textures.texture) throw std::invalid_argument("Texture cannot be null");
    background_ = std::make_shared<Scale3Image>(textures.texture, textures.firstSize, textures.middleSize);
    // A negative height, the default, means the texture's own height.
    background_->setSize(width, height < 0 ? textures.texture->height() : height);
    mContents->addChild(background_);
    addChild(mContents);
    textBounds_ = {0, 0, background_->sliceWidth(), background_->sliceHeight()};
    if (!text.empty()) setText(text);
}

std::shared_ptr<Scale3ButtonL> Scale3ButtonL::create(const Scale3Textures& textures, double width,
                                                     const std::string& text, Callback<int> click, double height) {
    auto b = std::make_shared<Scale3ButtonL>(textures, width, text, std::move(click), height);
    b->listenTouches();
    return b;
}

void Scale3ButtonL::setBackground(const Scale3Textures& textures) {
    // Without a texture the old skin stays.
    if (!textures.texture) return;
    auto next = std::make_shared<Scale3Image>(textures.texture, textures.firstSize, textures.middleSize);
    double w = background_ ? background_->sliceWidth() : textures.texture->width();
    double h = background_ ? background_->sliceHeight() : textures.texture->height();
    next->setSize(w, h);
    if (background_) mContents->removeChild(background_.get(), true);
    background_ = next;
    // Index 0 keeps the new skin behind the label.
    mContents->addChildAt(background_, 0);
}

void Scale3ButtonL::setEnabled(bool value) {
    PressButton::setEnabled(value);
    // A disabled button stays touchable while it has a refusal to give.
    setTouchable(value || !refusal().empty());
}

void Scale3ButtonL::setTextOffy(double y) {
    offY_ = y;
    placeLabel();
}

void Scale3ButtonL::onPressed(const Touch&) {
    UiSound::play("button_sound");
}

void Scale3ButtonL::onReleased(const Touch&) {
    // `id` is read at the release, so it may be set after creation; an empty callback is allowed.
    if (clickFun) clickFun(id);
}

void Scale3ButtonL::destroy() {
    removeFromParent();
    removeChildren(0, -1, true);
    dispose();
}

void Scale3ButtonL::clear() {
    // The disposed skin stays in `background_` and in the contents layer.
    if (background_) background_->dispose();
}

void Scale3ButtonL::onDispose() {
    // Lets go of whatever the callback holds, and a later release calls nothing.
    clickFun.reset();
    PressButton::onDispose();
}

}  // namespace dugout
