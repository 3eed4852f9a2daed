// Reads the files the kit shows (pictures, effect frames, particle descriptions) from the resource folder, one frame
// after they are asked for, so a caller always hears of the result after its own call has returned. Web
// addresses ("http://", "https://") are downloaded; a local file is read only from the install or storage
// folder, and any other address fails.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Callback.h"

namespace dugout {

class ResourceFileLoader {
public:
    using Bytes = std::vector<std::uint8_t>;
    // `complete` gets the file's bytes; `error` runs when it cannot be read.
    static void load(const std::string& url, const Callback<const Bytes&>& complete, const Callback<>& error);
};

}  // namespace dugout
