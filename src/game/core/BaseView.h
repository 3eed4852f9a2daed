// Base of every screen: its view id, the atlases it loads before it is built, its place on the screen
// layer, and its close, which disposes it and, when asked, frees its atlases unless another open screen
// still lists them.
//
// A screen is opened and closed only through ViewManager. It lives once: made, opened, loading, ready
// (built and on show), closed. A screen closed while it loads does nothing when its load finishes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class GameManager;
class DelayedCall;

class BaseView : public Sprite {
public:
    explicit BaseView(int id);

    const int viewId;
    bool openState = false;
    bool isInit = false;

    const std::vector<std::string>& resUrl() const { return resUrl_; }
    void setResUrl(std::vector<std::string> urls) { resUrl_ = std::move(urls); }
    // Lists an atlas: the picture and the description of each of its pages, from the atlas name.
    void addAtlas(std::string_view name);

    // Starts the opening: loads what is missing, then builds the screen.
    virtual void open();
    // Closes and disposes the screen.
    virtual void close();
    // Frees the listed atlases that no other listed screen uses.
    virtual void destroyTexture();
    // For back and home buttons: the view to go to.
    virtual void closeBtnHandler(int id);
    // Where the screen shows words, in its own coordinates: each text on show and, for a screen whose
    // pictures carry words of their own (a tile's name drawn into its art), those too. What lies over them
    // hides a name; the tutorial's captions keep off them.
    virtual std::vector<Rectangle> labelAreas();

protected:
    // Adds the glyph boxes of the texts on show under `from`, in this screen's coordinates moved by `dx`.
    void addTextAreas(DisplayObject& from, double dx, std::vector<Rectangle>& out) const;
    // Builds the screen's content, once its atlases are in.
    virtual void initView() {}
    virtual void loadView();
    virtual void loadResourceOver();
    // Shows the wait overlay with the screen-loading text over a load of the screen's own (pictures it
    // fetches after its atlases); it goes when the screen is built or closes.
    void holdLoadingOverlay();

    // Free the listed atlases when the screen closes.
    bool isDestroyAts = false;
    GameManager& gm;
    int offx;
    int offy;

private:
    void onLoadProgress(double ratio);
    void releaseOverlay();
    void tutorialHook();
    std::vector<std::string> resUrl_;
    std::shared_ptr<DelayedCall> retry_;
    bool holdsOverlay_ = false;
};

// The base of tappable widgets and panels: a tap callback and an optional press effect.
class BaseSprint : public Sprite {
public:
    BaseSprint();

    // Called when a press on the widget ends.
    Callback<> clickFun;

    double openScale() const { return openScale_; }
    // A value strictly between 0 and 1 turns the press effect on with that scale; anything else turns it
    // off.
    void setOpenScale(double scale);

protected:
    void onDispose() override;
    GameManager& gm;

private:
    void onTouch(Event& event);
    double openScale_ = 1;
    double pressDx_ = 0;
    double pressDy_ = 0;
    bool listening_ = false;
};

}  // namespace dugout
