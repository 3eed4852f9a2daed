// The two JSON readers of outside data: the message codec of the game connection and the general reader
// of tables and HTTP replies. Whatever the codec reads, it writes a text that it reads back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "net/JSONUtil.h"
#include "platform/data/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto read = dugout::JSONUtil::decode(text)) {
        std::string written = dugout::JSONUtil::encode(read.value);
        if (!dugout::JSONUtil::decode(written)) {
            std::fprintf(stderr, "the codec cannot read what it wrote: %s\n", written.c_str());
            std::abort();
        }
    }
    if (auto read = dugout::json::parse(text)) (void)dugout::json::write(read.value);
    return 0;
}
