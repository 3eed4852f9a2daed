/*
 * Static helpers around the running application, sharing only the documents directory and the
 * image sweep hook. The cookie pair keeps one JSON file per key in that directory, so nothing is
 * stored or found until it is set. For sharing, a screenshot is reduced, blended with an optional
 * mask and written as a JPEG; the pixel functions at the top do the resizing and blending.
 */
#include "game/manager/SystemUtil.h"

#include <algorithm>
#include <cmath>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Dialogs.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/core/Num.h"
#include "platform/data/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/io/KeyValueStore.h"
#include "platform/native/Device.h"

namespace dugout {
namespace {

constexpr const char* kShareFailed = "分享失败......";

// Bilinear sample of `src` at (x, y) in source pixels, as 0xAARRGGBB.
std::uint32_t sample(const Bitmap& src, double x, double y) {
    // Coordinates outside the picture, such as the -0.25 that resample produces when enlarging
    // twofold, repeat the border pixel. The source needs at least one pixel, or the upper bound
    // falls below the lower.
    x = std::clamp(x, 0.0, src.width() - 1.0);
    y = std::clamp(y, 0.0, src.height() - 1.0);
    int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    int x1 = std::min(x0 + 1, src.width() - 1), y1 = std::min(y0 + 1, src.height() - 1);
    double fx = x - x0, fy = y - y0;
    std::uint32_t out = 0;
    // Each of the four channels, alpha included, is weighted on its own: halfway between 100 and
    // 200 gives 150.
    for (int shift = 0; shift < 32; shift += 8) {
        auto c = [&](int px, int py) { return static_cast<double>((src.pixel(px, py) >> shift) & 0xff); };
        double top = c(x0, y0) * (1 - fx) + c(x1, y0) * fx;
        double bottom = c(x0, y1) * (1 - fx) + c(x1, y1) * fx;
        auto v = static_cast<std::uint32_t>(std::lround(top * (1 - fy) + bottom * fy));
        out |= std::min<std::uint32_t>(v, 255) << shift;
    }
    return out;
}

Bitmap resample(const Bitmap& src, int width, int height) {
    Bitmap out(width, height);
    double sx = static_cast<double>(src.width()) / width, sy = static_cast<double>(src.height()) / height;
    for (int y = 0; y < height; ++y) {
        // The half-pixel shift lines up pixel centres. Reducing four columns to two gives sx = 2,
        // so column 0 samples at 0.5 and column 1 at 2.5, each midway between two source pixels.
        for (int x = 0; x < width; ++x) out.setPixel(x, y, sample(src, (x + 0.5) * sx - 0.5, (y + 0.5) * sy - 0.5));
    }
    return out;
}

// The source colour is taken as not premultiplied, and the result is opaque whatever alpha `dst`
// has. A channel of 255 at alpha 128 over 0 gives 128.
std::uint32_t over(std::uint32_t dst, std::uint32_t src) {
    double a = (src >> 24) / 255.0;
    std::uint32_t out = 0xff000000;
    for (int shift = 0; shift < 24; shift += 8) {
        double v = ((src >> shift) & 0xff) * a + ((dst >> shift) & 0xff) * (1 - a);
        out |= static_cast<std::uint32_t>(std::lround(v)) << shift;
    }
    return out;
}

}  // namespace

void SystemUtil::GC() {
    device::requestGarbageCollection();
    if (imageCacheSweep) imageCacheSweep();
}

void SystemUtil::setCookie(const std::string& key, const std::string& val) {
    if (documentsDirectory.empty()) return;  // nowhere to keep it before start-up has said where
    // The key becomes part of the file name, so it may hold only characters the file system
    // accepts there.
    KeyValueStore store(documentsDirectory / ("cookie_" + key + ".json"));
    store.set(key, val);
    if (!store.flush()) log::warn("SystemUtil", "the value of {} could not be written", key);
}

std::optional<std::string> SystemUtil::getCookie(const std::string& key) {
    if (documentsDirectory.empty()) return std::nullopt;
    KeyValueStore store(documentsDirectory / ("cookie_" + key + ".json"));
    // Tells a key that was never stored apart from one stored with an empty value.
    if (!store.has(key)) return std::nullopt;
    return store.get(key).asString();
}

void SystemUtil::closeApp() {
    if (App* app = App::current()) app->quit();
}

void SystemUtil::restartApp() {
    // The desktop has no installer to relaunch through: the player starts the game again.
    log::info("SystemUtil", "leaving so that the game starts again as {}", Config::gameAppId);
    closeApp();
}

void SystemUtil::updateAppAndroid() {
    device::openExternalLink(Config::codeUrl);
    closeApp();
}

void SystemUtil::updateAppIOS() {
    device::openExternalLink(Config::codeUrl);
}

Bitmap SystemUtil::shareImage(const Bitmap& shot, const Bitmap* mask) {
    Bitmap picture = shot;
    if (shot.width() > 1136) {
        double r = 1136.0 / shot.width();
        // A shot of 2272 x 1280 has r = 0.5 and becomes 1136 x 640. The height is kept at 1 or
        // more because resample divides by it.
        picture = resample(shot, toInt(shot.width() * r), std::max(1, toInt(shot.height() * r)));
    }
    if (mask && !mask->empty()) {
        // Bringing the mask to the picture's size lets the loop read both at the same x and y; its
        // proportions are not kept.
        Bitmap stretched = resample(*mask, picture.width(), picture.height());
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                picture.setPixel(x, y, over(picture.pixel(x, y), stretched.pixel(x, y)));
            }
        }
    }
    return picture;
}

std::string SystemUtil::drawToBitmapData(const std::string& name, const Bitmap* mask) {
    App* app = App::current();
    if (!app) {
        Dialogs::showToast(kShareFailed);
        return "";
    }
    // With an empty directory the file name would resolve against the working directory, so this
    // counts as a failure.
    if (documentsDirectory.empty()) {
        Dialogs::showToast(kShareFailed);
        return "";
    }
    Bitmap picture = shareImage(app->screenshot(), mask);
    auto file = documentsDirectory / (name + ".jpg");
    std::error_code ec;
    // The error code keeps this call from throwing; a directory that cannot be made shows up as a
    // failed write below.
    std::filesystem::create_directories(documentsDirectory, ec);
    if (picture.empty() || !picture.writeJpeg(file.string(), 80)) {
        Dialogs::showToast(kShareFailed);
        return "";
    }
    return file.string();
}

}  // namespace dugout
