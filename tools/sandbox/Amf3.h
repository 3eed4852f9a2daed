// The AMF3 object encoding of the binary message frames, to and from JSON values. The encoder writes
// what a server sends (anonymous dynamic objects, dense arrays, integers where they fit); the decoder
// reads everything a peer may send, references and sealed traits included.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

class Amf3 {
public:
    static std::string encode(const nlohmann::json& value);
    // Empty when the bytes are not one well-formed value, or nest deeper than the limit.
    static std::optional<nlohmann::json> decode(std::string_view bytes);

    static constexpr int kMaxDepth = 64;
};

}  // namespace sandbox
