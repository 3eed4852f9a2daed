// What the world cup's panels share: raising a named event that bubbles up to the screen with its value,
// the downloaded pictures of the national teams, and the atlases the screen loads.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "game/core/Config.h"
#include "game/manager/WorldCupManager.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout::worldcup {

// Raises `name` on `from`, bubbling to the screen, with `value` in the event's data.
inline void raise(DisplayObject& from, const std::string& name, int value) {
    from.dispatchEventWith(name, true, std::any(value));
}

// The value an event of the panels carries; 0 when it carries none.
inline int valueOf(const std::any& data) {
    if (const int* v = std::any_cast<int>(&data)) return *v;
    return 0;
}

// A downloaded picture of a team (`type` as WorldCupManager::getSourcePath), shown at w x h in `parent`.
inline std::shared_ptr<ImageL> teamImage(DisplayObjectContainer* parent, int teamId, int type, double x, double y,
                                         double w, double h) {
    auto image = ImageL::getInstance();
    image->setShownSize(w, h);
    if (auto name = WorldCupManager::getSourcePath(teamId, type))
        image->updateTextureByUrl(Config::getLoadResourceUrl(*name));
    image->setPosition(x, y);
    if (parent) parent->addChild(image);
    return image;
}

// A downloaded picture by its name.
inline std::shared_ptr<ImageL> namedImage(DisplayObjectContainer* parent, const std::string& name, double x, double y,
                                          double w, double h) {
    auto image = ImageL::getInstance();
    image->setShownSize(w, h);
    image->updateTextureByUrl(Config::getLoadResourceUrl(name));
    image->setPosition(x, y);
    if (parent) parent->addChild(image);
    return image;
}

}  // namespace dugout::worldcup
