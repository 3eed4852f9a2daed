// Keeps credentials out of the logs: login tokens, signatures and passwords are written as "***".
#pragma once

#include <string>
#include <string_view>

#include "platform/data/Value.h"

namespace dugout {

class SecretMask {
public:
    // Whether a member or query parameter of this name holds a credential (compared without case).
    static bool isSecretKey(std::string_view key);
    // A copy with every credential member, at any depth, replaced by "***".
    static Value mask(const Value& message);
    // The URL with the value of every credential parameter of its query replaced by "***".
    static std::string maskUrl(std::string_view url);
};

}  // namespace dugout
