/*
 * Turns the application descriptor and the system's name into the client's static settings, then
 * builds resource paths from them. Run init first: the URL builders join its resource root and,
 * for some kinds, its texture type. Nearly all of them pass through resolve, which swaps in a
 * stored copy when one exists, and localPath turns such a URL into a file that may be opened. The
 * storage and install folders are shared by these steps and stay empty until their setters run.
 * The rest reads the build stamp and judges whether the device is weak.
 */
#include "game/core/Config.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "game/core/Core.h"
#include "platform/core/Num.h"
#include "platform/io/Files.h"

namespace dugout {

// The view atlases that iOS loads as .atf; other views there are .png. Entries are atlas names
// without a page suffix, since getViewResourceUrl maps a page back to its atlas before searching
// here.
const std::array<std::string_view, 37> Config::iosUserATFS = {
    "transfer",         "transfer2",        "fireworks",
    "drawCardEffect",   "playerTraining",   "TrainingUpdateEffect",
    "evolutionEffect1", "evolutionEffect2", "teamPlayerBreakView",
    "teamplyerlist",    "cardComEffect",    "cardComEffect1",
    "newCard",          "viewBg1Resource",  "viewBg2Resource",
    "viewBg3Resource",  "viewBg4Resource",  "viewBg6Resource",
    "viewBg7Resource",  "viewBg9Resource",  "viewBg10Resource",
    "viewBg11Resource", "viewBg12Resource", "viewBg13Resource",
    "viewBg15Resource", "viewBg16Resource", "viewBg18Resource",
    "viewBg19Resource", "pkBgResource1",    "pkBgResource2",
    "pkBgResource3",    "pkBgResource4",    "pkRole1",
    "InGoalEffect1",    "InGoalEffect2",    "InGoalEffect3",
    "pkOverResource"};

namespace {
std::filesystem::path gStorage;
std::filesystem::path gInstall;

// The whole text must be one decimal number: "11" gives 11, while "", "11a" or a number too large
// for an int gives 0, the value init treats as no edition.
int parseEdition(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

bool contains(std::string_view haystack, std::string_view needle) {
    return haystack.find(needle) != std::string_view::npos;
}

// The atlases packed in more than one page, and how many; the pages after the first are named
// "<atlas>_2", "<atlas>_3", ... (their manifests under resources/art say the same). The card-draw reveal's
// 2420 x 2048 picture took one worker some 60 ms to decode; as three pages of a third of its frames
// each, it decodes in the time of one.
constexpr std::pair<std::string_view, int> kPagedAtlases[] = {{"drawCardEffect", 3}};

int pagesOf(std::string_view atlas) {
    for (const auto& [name, pages] : kPagedAtlases)
        if (name == atlas) return pages;
    return 1;
}
}  // namespace

void Config::init(const AppDescriptor& descriptor, std::string_view osName, std::string_view webRoot) {
    gameAppId = descriptor.id;
    PLATFORM_ID = parseEdition(descriptor.description);
    gameVersion = descriptor.versionNumber;
    publicKey = descriptor.publicKey;
    if (contains(osName, "iPhone")) {
        Core::systemType = Core::SYSTEMTYPE_IOS;
        resourceUrl = resourceUrl_ios;
        resourceType = "atf";
        // An iOS edition's id is one above its Android twin's, so a descriptor saying "10" gives
        // 11 here. Zero is left alone so that an unreadable id doesn't become edition 1.
        if (PLATFORM_ID != 0) PLATFORM_ID += 1;
    } else if (contains(osName, "Windows") || contains(osName, "Mac")) {
        Core::systemType = Core::SYSTEMTYPE_WIN;
        resourceUrl = resourceUrl_win;
        resourceType = "png";
    } else {
        Core::systemType = Core::SYSTEMTYPE_ANDROID;
        resourceUrl = resourceUrl_android;
        resourceType = "atf";
    }
    rootUrl = webRoot;
}

void Config::setStorageDirectory(std::filesystem::path dir) {
    gStorage = std::move(dir);
}
const std::filesystem::path& Config::storageDirectory() {
    return gStorage;
}

void Config::setInstallDirectory(std::filesystem::path dir) {
    gInstall = std::move(dir);
}
const std::filesystem::path& Config::installDirectory() {
    return gInstall;
}

std::string Config::localPath(const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://")) return url;
    std::string rest = url.starts_with("file://") ? url.substr(7) : url;
    if (rest.empty() || files::hasNul(rest) || rest.find("://") != std::string::npos) return {};
    // The file that the system will open, links followed, must lie inside one of the two folders (their
    // own links followed too): a link in a folder that points out of it leads nowhere.
    std::filesystem::path p(rest);
    if (p.is_absolute()) return files::inside(gStorage, p) || files::inside(gInstall, p) ? rest : std::string{};
    // Without an install directory, relative paths are checked against the working directory, and
    // the text is then returned unchanged instead of joined to a root.
    const std::filesystem::path root = gInstall.empty() ? std::filesystem::path(".") : gInstall;
    auto installed = files::below(root, rest);
    if (!installed || !files::inside(root, *installed)) return {};
    return gInstall.empty() ? rest : installed->string();
}

// Gives the stored file's path if that file exists, otherwise the relative path untouched, which
// localPath later places below the install directory. An empty storage folder skips the lookup.
std::string Config::resolve(std::string relative) {
    if (!gStorage.empty()) {
        if (auto stored = files::below(gStorage, relative); stored && files::exists(*stored)) return stored->string();
    }
    return relative;
}

std::string Config::getPortraitResourceUrl(std::string_view name) {
    return resolve(resourceUrl + "/dynamicAssets/portrait/" + std::string(name) + "." + resourceType);
}
std::string Config::getLoadResourceUrl(std::string_view name) {
    return resolve(resourceUrl + "/dynamicAssets/img/" + std::string(name) + "." + resourceType);
}
std::string Config::getMusicResourceUrl(std::string_view name) {
    return resolve(resourceUrl + "/dynamicAssets/music/" + std::string(name) + ".mp3");
}
std::string Config::getConfigResourceUrl(std::string_view name) {
    return resolve(resourceUrl + "/dynamicAssets/config/" + std::string(name) + ".dp");
}
std::vector<std::string> Config::atlasPages(std::string_view name) {
    std::vector<std::string> pages{std::string(name)};
    // Counting starts at 2 because the first page has no suffix: "drawCardEffect" gives itself,
    // "drawCardEffect_2" and "drawCardEffect_3". atlasOfPage undoes this naming, so change both
    // together.
    for (int page = 2; page <= pagesOf(name); ++page) pages.push_back(std::string(name) + "_" + std::to_string(page));
    return pages;
}

// "drawCardEffect_3" gives "drawCardEffect", but "drawCardEffect_4" comes back whole because that
// atlas has three pages. The result is a view into the argument, so the caller's text must outlive
// it.
std::string_view Config::atlasOfPage(std::string_view page) {
    auto underscore = page.rfind('_');
    if (underscore == std::string_view::npos) return page;
    std::string_view atlas = page.substr(0, underscore), number = page.substr(underscore + 1);
    int n = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), n);
    // An empty number already fails the parse, so front() is reached only when there is a digit or
    // sign to read. A leading zero is refused because atlasPages never writes one.
    if (ec != std::errc() || end != number.data() + number.size() || number.front() == '0') return page;
    return n >= 2 && n <= pagesOf(atlas) ? atlas : page;
}

std::string Config::getViewResourceUrl(std::string_view name) {
    std::string ext = ".png";
    if (resourceType == "atf") {
        if (Core::systemType == Core::SYSTEMTYPE_IOS) {
            const std::string_view atlas = atlasOfPage(name);
            bool atf = std::find(iosUserATFS.begin(), iosUserATFS.end(), atlas) != iosUserATFS.end();
            ext = atf ? ".atf" : ".png";
        } else {
            ext = ".atf";
        }
    }
    return resolve(resourceUrl + "/buildAssets/view/" + std::string(name) + ext);
}
std::string Config::getViewResourceUrlXML(std::string_view name) {
    return resolve(resourceUrl + "/buildAssets/view/" + std::string(name) + ".xml");
}
std::string Config::getLanguageBagUrl(std::string_view name) {
    return resolve(resourceUrl + "/buildAssets/" + std::string(name) + ".dp");
}
std::string Config::getEffectResourceUrl(std::string_view name) {
    return resolve(resourceUrl + "/buildAssets/view/" + std::string(name) + ".binary");
}
std::string Config::getSWFResourceUrl(std::string_view name) {
    return resolve(resourceUrl + "/buildAssets/swf/" + std::string(name) + ".swf");
}
std::string Config::getBitmapResourceUrl(std::string_view name) {
    return resolve(resourceUrl + "/buildAssets/bitmap/" + std::string(name) + ".png");
}
std::string Config::getParticleResourceUrl(std::string_view name) {
    return resourceUrl + "/buildAssets/particle/" + std::string(name) + ".pex";
}

long long Config::getBuildTime() {
    std::string stamp = BUILD_VER;
    if (!stamp.empty() && stamp[0] == 'X') {
        std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        char buf[16];
        std::strftime(buf, sizeof buf, "%y%m%d%H%M", &tm);
        stamp = buf;
    }
    // "build1501042102" loses its five-letter prefix and leaves 1501042102; a stamp made from the
    // clock above has no prefix.
    if (stamp.rfind("build", 0) == 0) stamp.erase(0, 5);
    // Stamps from the year 22 on, such as 2201010000, exceed a 32-bit int. If no digits lead the
    // text, the value stays 0.
    long long value = 0;
    std::from_chars(stamp.data(), stamp.data() + stamp.size(), value);
    return value;
}

bool Config::isLowEndMachine(double deviceMemoryMb) {
    if (deviceMemoryMb >= 0) return toInt(deviceMemoryMb) < 600;
    // With the memory unknown, only iOS devices with one of these two screens count as weak. The
    // width is the longer side whichever way the device is held, so one order of each pair is
    // enough, but Core::applyMetrics and init must have run before.
    return Core::systemType == Core::SYSTEMTYPE_IOS &&
           ((Core::fullScreenWidth == 960 && Core::fullScreenHeight == 640) ||
            (Core::fullScreenWidth == 1024 && Core::fullScreenHeight == 768));
}

bool Config::isLowEndMachine() {
    // With no SDK callback set, -1 stands for unknown memory and selects the screen-size test.
    return isLowEndMachine(deviceMemory ? deviceMemory() : -1);
}

}  // namespace dugout
