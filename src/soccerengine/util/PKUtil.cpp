/*
 * Writes a message to stderr as one prefixed line, passing its length explicitly because a
 * string_view need not end in a null byte.
 */
#include "soccerengine/util/PKUtil.h"

#include <cstdio>

namespace soccerengine {

void PKUtil::print(std::string_view message) const {
    if (!LOG_ENABLE) return;
    std::fprintf(stderr, "PKUtil:%.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace soccerengine
