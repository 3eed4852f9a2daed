// The picture of the stage as a player sees it, for the screens' gallery. A fixture often opens a dialog
// or a pop-up alone, where in the game it stands over the screen it was opened from; pictured so, the
// stage shows black round it and its dim dims nothing. The main face's stadium is staged under the whole
// stage for the picture: a full screen covers it with its own backdrop, a dialog shows it dimmed beneath.
// A dialog pictured with a button over its well's rim fails the picture.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "DialogRims.h"

#include "game/core/Config.h"
#include "platform/app/App.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Image.h"

namespace dugout::test {

inline Bitmap stagedPicture(App& app) {
    for (const auto& fault : dialogRimFaults(app.root())) ADD_FAILURE() << fault;
    constexpr const char* kBackdrop = "mainFaceBg";
    // The main face's atlas when the fixture has it, else a copy read for this picture alone, so that
    // what the fixture has loaded stays as it was.
    std::shared_ptr<AssetManager> own;
    std::shared_ptr<Texture> backdrop = AssetManager::main().findTexture(kBackdrop);
    if (!backdrop) {
        own = std::make_shared<AssetManager>();
        for (const auto& page : Config::atlasPages("circuitView")) {
            own->enqueue(Config::localPath(Config::getViewResourceUrl(page)));
            own->enqueue(Config::localPath(Config::getViewResourceUrlXML(page)));
        }
        own->loadQueueNow();
        backdrop = own->findTexture(kBackdrop);
    }
    if (!backdrop) return app.screenshot();
    auto under = std::make_shared<Image>(backdrop);
    app.root().addChildAt(under, 0);
    Bitmap picture = app.screenshot();
    under->removeFromParent();
    if (own) own->dispose();
    return picture;
}

}  // namespace dugout::test
