#include "game/modules/view/pk/PKDraw.h"

#include <filesystem>

#include "game/core/Config.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Log.h"

namespace dugout::pkdraw {

std::shared_ptr<Texture> texture(const std::string& name) {
    return AssetManager::main().findTexture(name);
}

std::shared_ptr<Image> image(DisplayObjectContainer* parent, const std::string& name, double x, double y) {
    auto img = std::make_shared<Image>(texture(name));
    img->setPosition(x, y);
    img->setTouchable(false);
    if (parent) parent->addChild(img);
    return img;
}

std::vector<std::shared_ptr<Texture>> frames(const std::string& prefix) {
    return AssetManager::main().getTextures(prefix);
}

std::shared_ptr<MovieClip> clip(DisplayObjectContainer* parent, const std::string& prefix, double fps) {
    auto list = frames(prefix);
    if (list.empty()) return nullptr;
    auto mc = std::make_shared<MovieClip>(std::move(list), fps);
    mc->setTouchable(false);
    if (parent) parent->addChild(mc);
    return mc;
}

std::shared_ptr<TextField> text(DisplayObjectContainer* parent, double x, double y, double w, double h,
                                const std::string& content, float size, std::uint32_t color, bool bold, HAlign align) {
    TextFormat f;
    f.style.size = size;
    f.style.color = color;
    f.style.bold = bold;
    f.hAlign = align;
    f.wordWrap = false;
    f.autoScale = true;
    auto t = std::make_shared<TextField>(w, h, content, f);
    t->setPosition(x, y);
    t->setTouchable(false);
    if (parent) parent->addChild(t);
    return t;
}

void loadImages(const std::vector<std::string>& names, const Callback<double>& done) {
    auto& assets = AssetManager::main();
    int queued = 0;
    for (const auto& name : names) {
        // An empty name is a picture no table has (a club's crest of an unknown id): nothing to load.
        if (name.empty() || assets.findTexture(name)) continue;
        std::string path = Config::localPath(Config::getLoadResourceUrl(name));
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            // The match goes on without it, but a picture the pack lacks is reported like any missing one.
            log::missing("picture", path);
            continue;
        }
        assets.enqueue(path);
        ++queued;
    }
    if (queued == 0) {
        done(1);
        return;
    }
    assets.loadQueue(done);
}

}  // namespace dugout::pkdraw
