// One request of the load queue: what to load, how, and whom to tell. Requests for the same address
// that wait together share one result object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Callback.h"

namespace dugout {

class DisplayObject;

// What a finished load holds: a display object for images and movies, the text or the bytes otherwise.
struct LoadData {
    std::shared_ptr<DisplayObject> display;
    std::string text;
    std::vector<std::uint8_t> bytes;
};

struct LoadFile {
    std::string fileName;  // the caller's own name for the item, handed back unchanged
    int fileType = 0;
    std::string fileUrl;
    // Set before the completion handler runs; null after a failure.
    std::shared_ptr<const LoadData> loadData;
    Callback<LoadFile&> loadCompleteHandler;
    Callback<LoadFile&> loadIoErrorHandler;
    Callback<std::uint64_t, std::uint64_t> loadProgressHandler;  // bytes total, bytes loaded
};

}  // namespace dugout
