/*
 * Shares textures between images by URL and frees one when its use count falls below one. A
 * request goes from updateTextureByUrl to ImageLAssets::getTexture, which takes a cached texture
 * at once or queues the image in waits() until onLoaded hands the texture out. dropUse gives the
 * use back and must run while url_ still holds the old address, since the count and the queue are
 * found by it. The image list, counts and queues are static and shared by all images.
 */
#include "game/uiComponent/imgTobren/ImageL.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "game/gameConfigData/LanguageBag.h"
#include "game/uiComponent/ResourceFileLoader.h"
#include "platform/anim/Juggler.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Log.h"

namespace dugout {
namespace {
// Held weakly: an image that nobody keeps goes without being disposed.
std::vector<std::weak_ptr<ImageL>>& all() {
    static std::vector<std::weak_ptr<ImageL>> list;
    return list;
}
std::map<std::string, int>& counts() {
    static std::map<std::string, int> c;
    return c;
}
std::map<std::string, std::vector<std::weak_ptr<ImageL>>>& waits() {
    static std::map<std::string, std::vector<std::weak_ptr<ImageL>>> w;
    return w;
}
std::shared_ptr<Texture> placeholder() {
    if (auto t = AssetManager::main().findTexture("nullImg")) return t;
    auto t = Texture::fromColor(1, 1, 0x00000000);
    AssetManager::main().addTexture("nullImg", t);
    return t;
}
void onLoaded(const std::string& url, const std::vector<std::uint8_t>& bytes) {
    auto& assets = AssetManager::main();
    // getTexture calls the loader for each image it queues, so bytes may arrive for a URL that is
    // already cached; that texture is then used again.
    auto tex = assets.findTexture(url);
    if (!tex) {
        tex = Texture::fromBytes(bytes);
        if (!tex) return;  // unreadable: the waiting images keep their placeholder
        assets.addTexture(url, tex);
    }
    auto it = waits().find(url);
    if (it == waits().end()) return;
    // The queue leaves the map before its images are served, so a second arrival for the same URL
    // finds no queue and counts nobody twice.
    auto list = std::move(it->second);
    waits().erase(it);
    for (auto& w : list)
        if (auto img = w.lock(); img && !img->isDisposed() && img->url() == url) {
            ++counts()[url];
            img->updateTexture(tex);
        }
}
}  // namespace

std::vector<std::shared_ptr<ImageL>> ImageL::images() {
    std::vector<std::shared_ptr<ImageL>> out;
    for (auto& w : all())
        if (auto p = w.lock(); p && !p->isDisposed()) out.push_back(p);
    return out;
}

ImageL::ImageL(std::shared_ptr<Texture> ph) : Image(std::move(ph)) {}

std::shared_ptr<ImageL> ImageL::getInstance(const std::string& url, double ax, double bx, double cy, double ay,
                                            bool touch) {
    auto img = std::make_shared<ImageL>(placeholder());
    img->setTouchable(touch);
    // The edges become x, y, width and height: ax 0.25, bx 0.75, cy 1 and ay 0.5 give a rectangle
    // at (0.25, 0.5), 0.5 wide and 0.5 high.
    img->setTexCoords({ax, ay, bx - ax, cy - ay});
    img->cropW_ = bx - ax;
    img->cropH_ = cy - ay;
    img->updateTexture(placeholder());
    img->updateTextureByUrl(url);
    all().push_back(img);
    return img;
}

void ImageL::setTexture(std::shared_ptr<Texture>) {
    throw std::logic_error(LanguageBag::getWords(50000338));
}

void ImageL::updateTexture(const std::shared_ptr<Texture>& t, bool clearLastTexture) {
    if (clearLastTexture) {
        dropUse();
        url_.clear();
    }
    if (!t) return;
    Image::setTexture(t);
    // A shown size wins over a fit box when both are set.
    if (shownW_ > 0 && shownH_ > 0) {
        setSize(shownW_, shownH_);
    } else if (fitW_ > 0 && fitH_ > 0) {
        // A 200 by 100 texture, uncropped, in a 100 by 100 box gets s = 0.5 and is drawn 100 by
        // 50; the pivot of (0, -25) then moves it down to the middle.
        const double w = t->width() * cropW_, h = t->height() * cropH_;
        const double s = w > 0 && h > 0 ? std::min({1.0, fitW_ / w, fitH_ / h}) : 1.0;
        setSize(w * s, h * s);
        setPivot(-(fitW_ - w * s) / 2, -(fitH_ - h * s) / 2);
    } else {
        setSize(t->width() * cropW_, t->height() * cropH_);
    }
}

void ImageL::setShownSize(double width, double height) {
    shownW_ = width;
    shownH_ = height;
    if (auto t = texture()) updateTexture(t);
}

void ImageL::setFitBox(double width, double height) {
    fitW_ = width;
    fitH_ = height;
    // updateTexture sets the pivot only while a box is in force, so the old centring must be
    // undone here.
    if (fitW_ <= 0 || fitH_ <= 0) setPivot(0, 0);
    if (auto t = texture()) updateTexture(t);
}

void ImageL::dropUse() {
    if (!url_.empty()) ImageLAssets::removeTextureUse(*this);
}

void ImageL::updateTextureByUrl(const std::string& path) {
    if (path.empty()) {
        dropUse();
        url_.clear();
        updateTexture(placeholder());
        return;
    }
    // Asking again for the same URL must not count a second use.
    if (path == url_) return;
    // The placeholder goes in first, because dropping the last use removes the old texture from
    // the cache.
    updateTexture(placeholder());
    dropUse();
    url_ = path;
    ImageLAssets::getTexture(*this);
}

void ImageL::updateTextureByWebUrl(const std::string& url) {
    const bool web = url.starts_with("http://") || url.starts_with("https://");
    updateTextureByUrl(web ? url : std::string());
}

void ImageL::clear() {
    dropUse();
    url_.clear();
    // The size on screen is kept, where updateTexture would shrink the image to the placeholder's
    // own size.
    double w = quadWidth(), h = quadHeight();
    Image::setTexture(placeholder());
    setSize(w, h);
}

void ImageL::onDispose() {
    std::erase_if(all(), [this](const std::weak_ptr<ImageL>& w) {
        auto p = w.lock();
        return !p || p.get() == this;
    });
    removeFromParent();
    dropUse();
    url_.clear();
    Juggler::main().removeTweens(this);
    Image::onDispose();
}

void ImageL::destroyImages() {
    // images() returns a separate list of strong pointers, so onDispose can erase from all()
    // during this loop.
    for (auto& img : images()) img->dispose();
    all().clear();
}

void ImageLAssets::getTexture(ImageL& img) {
    const std::string url = img.url();
    if (auto tex = AssetManager::main().findTexture(url)) {
        ++counts()[url];
        img.updateTexture(tex);
        return;
    }
    // The image is queued before the load starts, so a loader that answers at once still finds it.
    waits()[url].push_back(sharedFrom(&img));
    // A failed load serves nobody: the waiting images keep their placeholder, and a later request for the
    // URL loads it again. It is only reported, as every missing resource is.
    ResourceFileLoader::load(
        url, Callback<const std::vector<std::uint8_t>&>::unowned([url](const auto& bytes) { onLoaded(url, bytes); }),
        Callback<>::unowned([url] { log::missing("picture", url); }));
}

void ImageLAssets::removeTextureUse(ImageL& imgL) {
    const std::string url = imgL.url();
    // An image still waiting has not been counted, so its release can take the count from 0 to -1;
    // it is set back to 0 below.
    int& n = counts()[url];
    --n;
    if (auto it = waits().find(url); it != waits().end())
        std::erase_if(it->second, [&](const std::weak_ptr<ImageL>& w) {
            auto p = w.lock();
            return !p || p.get() == &imgL;
        });
    if (n < 1) {
        n = 0;
        AssetManager::main().removeTexture(url);
    }
}

void ImageLAssets::GC() {
    for (const auto& [url, n] : counts())
        if (n < 1) AssetManager::main().removeTexture(url);
}

void ImageLAssets::destroy() {
    // Disposing an image edits waits() through removeTextureUse, so the loop runs over queues
    // moved out of it.
    auto waiting = std::move(waits());
    waits().clear();
    for (auto& [url, list] : waiting)
        for (auto& w : list)
            if (auto img = w.lock()) img->dispose();
    for (const auto& [url, n] : counts()) AssetManager::main().removeTexture(url);
    counts().clear();
    ImageL::destroyImages();
}

int ImageLAssets::useCount(const std::string& url) {
    auto it = counts().find(url);
    return it == counts().end() ? 0 : it->second;
}

bool ImageLAssets::waiting(const std::string& url) {
    auto it = waits().find(url);
    // removeTextureUse can leave an empty queue in the map, which does not count as waiting.
    return it != waits().end() && !it->second.empty();
}

}  // namespace dugout
