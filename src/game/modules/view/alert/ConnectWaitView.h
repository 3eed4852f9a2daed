// The modal "please wait" overlay: a spinning icon with an optional caption over a layer that swallows
// every touch. The one instance lies on the root above the screens and the interface layer; message
// boxes, added later, lie above it.
#pragma once

#include <memory>
#include <string>

#include "game/core/Game.h"
#include "game/events/EventDrive.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class DelayedCall;
class Image;
class Quad;
class Scale3Image;
class TextField;

class ConnectWaitView : public Sprite, public WaitOverlay {
public:
    // Makes the overlay, puts it on the root above both layers and hands it to Game::waitContainer.
    static std::shared_ptr<ConnectWaitView> install(Game& root);

    // Shows the overlay, with a caption when `info` is not empty. Until its pictures are loaded it shows
    // nothing.
    void show(const std::string& info = "") override;
    // Hides it, unless pictures are being loaded: then it goes when the load ends, unless it has been
    // shown again meanwhile.
    void hide() override;
    bool isShowing() const override { return visible() && built_; }

    bool built() const { return built_; }
    bool spinning() const { return spinning_; }
    Image* spinner() const { return spinner_.get(); }
    TextField* caption() const { return caption_.get(); }
    Scale3Image* captionBackground() const { return captionBg_.get(); }

private:
    void build();
    void onTick(const EventPayload&);
    void onTouch(Event& event);
    void hideAfterLoad();
    static bool texturesReady();
    std::shared_ptr<Quad> catcher_;
    std::shared_ptr<Image> frame_, spinner_;
    std::shared_ptr<Scale3Image> captionBg_;
    std::shared_ptr<TextField> caption_;
    bool built_ = false;
    bool spinning_ = false;
    // A hide asked for while pictures loaded, and the check that applies it once they are in.
    bool hideAfterLoad_ = false;
    std::shared_ptr<DelayedCall> loadCheck_;
};

}  // namespace dugout
