#include "game/core/Game.h"

#include "game/core/GameManager.h"
#include "platform/app/App.h"

namespace dugout {
namespace {
Game* gInstance = nullptr;
}

Game::Game(App& app) : app_(app) {}

std::shared_ptr<Game> Game::create(App& app) {
    auto game = std::make_shared<Game>(app);
    game->buildLayers();
    return game;
}

void Game::buildLayers() {
    viewContainer = std::make_shared<Sprite>();
    uiContainer = std::make_shared<Sprite>();
    viewContainer->setName("viewContainer");
    uiContainer->setName("uiContainer");
    addChild(viewContainer);
    addChild(uiContainer);
    gInstance = this;
}

Game* Game::instance() {
    return gInstance;
}

void Game::start() {
    GameManager::getInstance().initGameManager(this);
}

void Game::lockWord(bool value) {
    app_.stage().setTouchLocked(value);
}
bool Game::isLocked() const {
    return app_.stage().touchLocked();
}

void Game::destroy() {
    viewContainer->removeChildren();
    uiContainer->removeChildren();
}

void Game::onDispose() {
    if (gInstance == this) gInstance = nullptr;
    Sprite::onDispose();
}

}  // namespace dugout
