// Screens by view id: the registry of screen classes, the list of open screens, and the switch from one
// full screen to the next, in which the screens being replaced stay on show until the new one is ready.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseManager.h"

namespace dugout {

class BaseView;
class DisplayObject;

class ViewManager : public BaseManager {
public:
    using Factory = std::function<std::shared_ptr<BaseView>()>;

    ViewManager();

    // Fills the registry and empties the lists.
    void init();

    // Opens the screen of `id` and returns it, or null when the feature gate refuses. With `closeOther`
    // the new screen replaces every other open screen once it is ready; without, it opens over them.
    std::shared_ptr<BaseView> openView(int id, bool closeOther = true);
    // The same for a button whose screen the game may not have yet: such a screen is said not to be open
    // yet, and nothing else changes (openView would put the main face in its place).
    std::shared_ptr<BaseView> openBuiltView(int id, bool closeOther = true);
    // True, after a toast that the feature is not open yet, when the game has no screen for `id`: for a
    // button that plays its own leaving animation before it opens the screen.
    bool refuseUnbuilt(int id) const;
    // Closes the first open screen with that id.
    void closeView(int id);
    // Closes the screens that the screen now ready replaces. A dialog ready while a full screen opened
    // before it still loads, or waits for what it shows, leaves them to that screen.
    void closeLast(const BaseView& ready);
    // A screen that closed before it was ready (while it loaded, or while it was being built, having nothing
    // to show) replaces nothing: the screens it was to replace stay.
    void keepReplaced(const BaseView& view);
    std::shared_ptr<BaseView> getView(int viewId) const;
    bool isOpenView(int viewId) const;
    bool addChildToView(int viewId, const std::shared_ptr<DisplayObject>& child);
    // Whether a listed screen other than `view` lists exactly `url`.
    bool isUseResource(const std::string& url, const BaseView* view) const;
    void destroy() override;

    // Adds a screen class beside the game's own, or with no factory takes one out; for the tests.
    void registerView(int id, Factory factory);
    bool isRegistered(int id) const { return viewClass.count(id) != 0; }
    const std::vector<std::shared_ptr<BaseView>>& openScreens() const { return curShowView; }
    std::vector<int> registeredIds() const;

    int curOpenViewId = 0;
    int lastOpenViewId = 100;

private:
    std::map<int, Factory> viewClass;
    std::vector<std::shared_ptr<BaseView>> curShowView;
    // Whether a listed screen is open (loading or ready).
    bool anyOpen() const;
    // Once no screen is left open, brings the main face back at the next frame unless one opens by then.
    void keepOnShow();
    void neverEmpty();
    std::vector<std::weak_ptr<BaseView>> needCloseView;
    // The screen that queued them.
    std::weak_ptr<BaseView> replacing_;
};

}  // namespace dugout
