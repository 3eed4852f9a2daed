// AMF3 as the game connection of message type 2 receives it: the connection's opening bytes, then frames
// of a 4-byte length and a compressed (or plain) AMF3 body, arriving in two reads split anywhere. A hash
// of the input picks the split and whether the length is the computed one or the input's own.
// Whatever the reader decodes on its own, the writer writes in a form that reads back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "net/ServiceManager.h"
#include "platform/data/Amf3.h"
#include "platform/data/Zlib.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using dugout::ServiceManager;
    std::uint32_t control = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) control = (control ^ data[i]) * 16777619u;
    std::vector<std::uint8_t> body(data, data + size);

    std::vector<std::uint8_t> stream(ServiceManager::kAmfPreambleBytes, 0);
    if (control % 4 == 0) {
        stream.insert(stream.end(), body.begin(), body.end());  // the input's own lengths and frames
    } else {
        auto n = static_cast<std::uint32_t>(body.size());
        for (int shift : {24, 16, 8, 0}) stream.push_back(static_cast<std::uint8_t>(n >> shift));
        stream.insert(stream.end(), body.begin(), body.end());
    }
    std::size_t split = (control >> 2) % (stream.size() + 1);
    auto connection = ServiceManager::create(ServiceManager::MESSAGE_TYPE_AMF, nullptr, [] { return std::int64_t{0}; });
    connection->receiveBytes(
        ServiceManager::MESSAGE_TYPE_AMF,
        std::vector<std::uint8_t>(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(split)));
    connection->receiveBytes(
        ServiceManager::MESSAGE_TYPE_AMF,
        std::vector<std::uint8_t>(stream.begin() + static_cast<std::ptrdiff_t>(split), stream.end()));

    // The body as the connection reads it: inflated, or as it came.
    auto inflated = dugout::zlib::inflate(body, ServiceManager::kMaxInflatedBytes);
    if (auto read = dugout::amf3::decode(inflated ? inflated.value : body)) {
        auto written = dugout::amf3::encode(read.value);
        auto again = dugout::amf3::decode(written);
        if (!again) {
            std::fprintf(stderr, "the AMF3 writer wrote what its reader refuses: %s\n", again.error.c_str());
            std::abort();
        }
    }
    return 0;
}
