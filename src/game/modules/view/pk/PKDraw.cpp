#include "game/modules/view/pk/PKDraw.h"

#include <algorithm>
#include <filesystem>

#include "game/core/Config.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Log.h"
#include "platform/display/SliceImage.h"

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

std::shared_ptr<Button> deepButton(DisplayObjectContainer* parent, const std::string& name, const std::string& label,
                                   double x, double y, double w, double h, float size, std::uint32_t color) {
    // The pictures' round ends fit their first 25 pixels, and their face's middle stands 10 above the middle
    // of the 72 pixels they are drawn at.
    constexpr double kEnd = 25, kArtHeight = 72, kFaceRise = 10;
    auto tex = texture(name);
    auto b = Button::create(tex);
    b->skin()->setSize(w, h);
    if (tex) {
        // The three-slice picture shows; the plain skin under it, stretched whole, only keeps the button's box.
        b->skin()->setAlpha(0);
        auto face = std::make_shared<Scale3Image>(tex, kEnd, std::max(tex->width() - 2 * kEnd, 1.0));
        face->setSize(w, h);
        b->contents().addChildAt(face, 1);
    }
    b->setPosition(x, y);
    b->setScaleWhenDown(0.95);
    b->setLabel(text(nullptr, 0, -kFaceRise * h / kArtHeight, w, h, label, size, color, true, HAlign::Center));
    if (parent) parent->addChild(b);
    return b;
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
