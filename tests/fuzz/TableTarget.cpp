// The table loader: every configuration table the game registers, and the language table, read from
// the same bytes.
#include <cstdint>
#include <span>

#include "game/gameConfigData/ConfigManager.h"
#include "game/gameConfigData/LanguageCofObj.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static dugout::ConfigManager tables;
    std::span<const std::uint8_t> bytes(data, size);
    for (const auto& name : tables.fileNames()) (void)tables.getGameCof(name, bytes);
    (void)dugout::LanguageCofObj::init(std::vector<std::uint8_t>(data, data + size));
    return 0;
}
