// The client's static configuration: the platform edition, the system it runs on, where its resources
// lie, which server it talks to in which message format, and the builders of every resource URL.
//
// The URL builders prefer a copy in the storage directory (put there by the resource update) over the one
// installed with the application, and look again on every call.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dugout {

// What the application descriptor says of this build.
struct AppDescriptor {
    std::string id;
    std::string description;  // the edition id, as text
    std::string versionNumber;
    std::string publicKey;  // hex Ed25519 key that stored code must be signed with; empty refuses it all
};

class Config {
public:
    static constexpr int PLATFORM_HV_AND = 1;
    static constexpr int PLATFORM_HV_IOS = 2;
    static constexpr int PLATFORM_OSTREL_VN_AND = 10;
    static constexpr int PLATFORM_OSTREL_VN_IOS = 11;
    static constexpr int PLATFORM_OSTREL_TH_AND = 20;
    static constexpr int PLATFORM_OSTREL_TH_IOS = 21;

    static constexpr std::string_view resourceUrl_win = "assets";
    static constexpr std::string_view resourceUrl_ios = "assetsIOS";
    static constexpr std::string_view resourceUrl_android = "assetsAndroid";

    static inline int PLATFORM_ID = 0;
    static inline std::string gameAppId;
    static inline std::string gameVersion;
    static inline std::string BUILD_VER = "build1501042102";
    static inline int debug = 0;
    // Typed into the chat, switches `debug` on. A setting, empty unless given; while empty nothing matches.
    static inline std::string debugUnlockText;
    // The development edition's login: the name the box offers in debug builds, and the sign sent in
    // place of a platform token. Settings, so that no build carries a fixed credential.
    static inline std::string developmentAccount = "player1";
    static inline std::string developmentSign = "1";
    static inline std::string resourceUrl;
    static inline std::string resourceType = "png";
    static inline std::string rootUrl;
    // The port of the portal that records the version gift, on the root host.
    static inline int versionGiftPort = 8090;
    static inline std::string login_ip;
    static inline int login_port = 3001;
    static inline int message_type = 1;
    static inline std::string payBaseUrl;
    static inline std::string last_code_version;
    static inline std::string res_version;
    static inline std::string dynamicAssetsUrl;
    static inline std::string codeUrl;
    static inline std::string GAMEWEB;
    static inline std::string GAMESHAREICON;
    static inline std::string publicKey;

    static const std::array<std::string_view, 37> iosUserATFS;

    // Reads the descriptor and the operating system's name, and sets the edition, system type
    // (Core::systemType), resource root and texture type; `webRoot` becomes rootUrl.
    static void init(const AppDescriptor& descriptor, std::string_view osName, std::string_view webRoot);

    // Where stored copies live; URL builders look there first. Empty: no stored copies.
    static void setStorageDirectory(std::filesystem::path dir);
    static const std::filesystem::path& storageDirectory();

    // Where the installed copies live; a relative URL is below it.
    static void setInstallDirectory(std::filesystem::path dir);
    static const std::filesystem::path& installDirectory();
    // The file a URL from the builders names: a stored copy as it is, an installed one below the install
    // directory. Web ("http://", "https://") addresses are left alone. Any other address that would
    // read outside the storage and install directories (another folder's path, "../", another scheme)
    // gives the empty text, which names no file.
    static std::string localPath(const std::string& url);

    static const std::string& curResourceUrl() { return resourceUrl; }

    static std::string getPortraitResourceUrl(std::string_view name);
    static std::string getLoadResourceUrl(std::string_view name);
    static std::string getMusicResourceUrl(std::string_view name);
    static std::string getConfigResourceUrl(std::string_view name);
    static std::string getViewResourceUrl(std::string_view name);
    // The pages an atlas is packed in, the first under the atlas's own name: one for most. A large atlas
    // is packed as several pictures, each with its description, so that the loader's workers decode them
    // side by side rather than one worker the whole while the screen waits. A page takes the picture type
    // of its atlas.
    static std::vector<std::string> atlasPages(std::string_view name);
    // The atlas a page belongs to: the name itself for a first page or an atlas of one page.
    static std::string_view atlasOfPage(std::string_view page);
    static std::string getViewResourceUrlXML(std::string_view name);
    static std::string getLanguageBagUrl(std::string_view name);
    static std::string getEffectResourceUrl(std::string_view name);
    static std::string getSWFResourceUrl(std::string_view name);
    static std::string getBitmapResourceUrl(std::string_view name);
    // Particle files are never stored: always the installed copy.
    static std::string getParticleResourceUrl(std::string_view name);

    // The build time as a number yyMMddHHmm; an unstamped build ("X...") uses the current local time.
    static long long getBuildTime();

    // Whether the device counts as weak. `deviceMemoryMb` is what the publisher's SDK reports, or a
    // negative number when it cannot answer.
    static bool isLowEndMachine(double deviceMemoryMb);
    // The SDK's answer to isLowEndMachine(), supplied by the SDK bridge once it exists.
    static inline std::function<double()> deviceMemory;
    static bool isLowEndMachine();

private:
    static std::string resolve(std::string relative);
};

}  // namespace dugout
