// The root of everything on screen: the screen layer, the layer above it for tips and dialogs, and the
// one wait overlay above both. Positions inside it are in design pixels of the 1136 x 640 stage.
#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class App;

// The modal "please wait" layer that the connection and the screen loader show while they wait.
class WaitOverlay {
public:
    virtual ~WaitOverlay() = default;
    virtual void show(const std::string& info = "") = 0;
    virtual void hide() = 0;
    virtual bool isShowing() const = 0;
};

class Game : public Sprite {
public:
    explicit Game(App& app);
    // Makes the root with its layers; a container can take children only once it is shared.
    static std::shared_ptr<Game> create(App& app);

    // The one root; null before the application has made it.
    static Game* instance();

    // Scales the root and hands over to GameManager.
    void start();

    std::shared_ptr<Sprite> viewContainer;
    std::shared_ptr<Sprite> uiContainer;
    // The wait overlay, added above both layers; set once it is built.
    static inline std::shared_ptr<WaitOverlay> waitContainer;

    // True makes the whole stage ignore touches; false restores them.
    void lockWord(bool value);
    bool isLocked() const;

    // Empties the screen and interface layers at a session teardown (without disposing the children).
    void destroy();

    App& app() { return app_; }

protected:
    void onDispose() override;

private:
    void buildLayers();
    App& app_;
};

}  // namespace dugout
