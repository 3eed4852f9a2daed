// Loads the game's bitmap font and registers it as "SimHei", the font every text field and dialog uses
// unless told otherwise.
#pragma once

#include <memory>
#include <string>

#include "game/core/BaseManager.h"
#include "platform/core/Callback.h"

namespace dugout {

struct LoadFile;

class FontManager : public BaseManager {
public:
    static constexpr const char* fontName = "SimHei";
    static constexpr const char* resourceName = "font";

    // Loads the font's description, takes its page from the main atlas (the frame named "font"), registers
    // the font and calls `callBack`. A font that cannot be loaded is reported as missing and calls
    // `failed`, so start-up never stalls in silence.
    void initFont(Callback<> callBack, Callback<> failed = {});
    // Registers "SimHei" from the description and the atlas frame named "font" already in the asset manager.
    bool registerBitmapFont();

private:
    void onXml(LoadFile& file);
    void onError(LoadFile& file);
    Callback<> callBack_;
    Callback<> failed_;
    std::string xml_;
};

}  // namespace dugout
