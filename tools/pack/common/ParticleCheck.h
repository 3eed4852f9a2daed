// Checks a particle description before it is shipped: well-formed XML, the emitter root, known settings
// with numeric values.
#pragma once

#include <string>

namespace dugout::pack {

// Throws SourceError naming file and line of the first mistake.
void checkParticleFile(const std::string& file, const std::string& text);

}  // namespace dugout::pack
