#include "game/uiComponent/NumberFontUtil.h"

#include "platform/assets/AssetManager.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"

namespace dugout {

std::shared_ptr<Sprite> NumberFontUtil::getFontSprite(const std::string& text, const std::string& prefix,
                                                      double padding, std::shared_ptr<Sprite> reuse) {
    auto out = reuse ? std::move(reuse) : std::make_shared<Sprite>();
    out->removeChildren();
    double x = 0;
    for (char c : text) {
        std::string name = prefix + c;
        auto tex = AssetManager::main().findTexture(name);
        if (!tex) {
            log::debug("ui", "can't find texture:{}", name);
            continue;
        }
        auto img = std::make_shared<Image>(tex);
        img->setPosition(x + padding, 0);
        x += img->width() + padding;
        out->addChild(img);
    }
    out->setTouchable(false);
    return out;
}

}  // namespace dugout
