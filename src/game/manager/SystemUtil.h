// The calls into the application runtime that the rest of the client needs: freeing memory, a small
// per-key store, leaving the game, the download page, and a screenshot for sharing.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace dugout {

class Bitmap;

class SystemUtil {
public:
    // Frees memory: the runtime's sweep, then the sweep of images loaded by address.
    static void GC();
    // The sweep of images loaded by address; the image cache installs it.
    static inline std::function<void()> imageCacheSweep;

    // A value under its own key, written to the device at once.
    static void setCookie(const std::string& key, const std::string& val);
    static std::optional<std::string> getCookie(const std::string& key);

    static void closeApp();
    // Starts the game again and leaves this run.
    static void restartApp();
    // The application's download page in the browser; on Android the game then ends.
    static void updateAppAndroid();
    static void updateAppIOS();

    // Takes a screenshot no wider than 1136 pixels, with `mask` (made for 1020 x 575) stretched over it,
    // stores it as `name`.jpg in the documents folder and gives its path; "" (and a toast) on failure.
    static std::string drawToBitmapData(const std::string& name = "shareImage", const Bitmap* mask = nullptr);
    // The screenshot's picture before it is stored: reduced and masked.
    static Bitmap shareImage(const Bitmap& shot, const Bitmap* mask);

    // Where the screenshots and the per-key store go; set at start-up.
    static inline std::filesystem::path documentsDirectory;
};

}  // namespace dugout
