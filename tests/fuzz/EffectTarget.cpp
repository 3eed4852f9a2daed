// The effect frame-data file: a timeline effect loads it from the storage folder, decodes its frames and
// plays them to the end on a display layer, with two sprite layers of its own.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/core/Config.h"
#include "game/effect/EffectMange.h"
#include "platform/anim/Juggler.h"
#include "platform/display/DisplayObjectContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("dugout-fuzz-effect-" + std::to_string(::getpid()));
        fs::create_directories(d);
        dugout::Config::setStorageDirectory(d);
        return d;
    }();
    static const auto parent = std::make_shared<dugout::Sprite>();
    const fs::path file = dir / "frames.binary";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    std::vector<std::shared_ptr<dugout::DisplayObject>> sprites{std::make_shared<dugout::Sprite>(),
                                                                std::make_shared<dugout::Sprite>()};
    auto fx = dugout::EffectMange::playEffect(parent, file.string(), {}, 0.5, true, {}, {}, {}, sprites);
    for (int i = 0; i < 40 && fx && !fx->destroyed(); ++i) dugout::Juggler::main().advanceTime(1.0 / 30);
    if (fx) fx->destroy();
    dugout::Juggler::main().advanceTime(1.0 / 30);
    return 0;
}
