/*
 * Parses a particle description with pugixml and walks the elements directly under its root,
 * refusing names outside a fixed set and attribute values that are not finite numbers. Nothing is
 * returned or kept: a good file simply comes back without a throw, and the first mistake met ends
 * the check with a SourceError. Byte offsets from the parser become line numbers for those
 * messages.
 */
#include "ParticleCheck.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <set>

#include "SourceError.h"

namespace dugout::pack {
namespace {

// Names are compared exactly, capitals included: "FinishParticleSizeVariance" passes and
// "finishParticleSizeVariance" is refused.
const std::set<std::string> kSettings{"sourcePosition",
                                      "sourcePositionVariance",
                                      "speed",
                                      "speedVariance",
                                      "particleLifeSpan",
                                      "particleLifespanVariance",
                                      "angle",
                                      "angleVariance",
                                      "gravity",
                                      "radialAcceleration",
                                      "radialAccelVariance",
                                      "tangentialAcceleration",
                                      "tangentialAccelVariance",
                                      "startColor",
                                      "startColorVariance",
                                      "finishColor",
                                      "finishColorVariance",
                                      "startParticleSize",
                                      "startParticleSizeVariance",
                                      "finishParticleSize",
                                      "FinishParticleSizeVariance",
                                      "rotationStart",
                                      "rotationStartVariance",
                                      "rotationEnd",
                                      "rotationEndVariance",
                                      "maxParticles",
                                      "duration",
                                      "emitterType",
                                      "maxRadius",
                                      "maxRadiusVariance",
                                      "minRadius",
                                      "minRadiusVariance",
                                      "rotatePerSecond",
                                      "rotatePerSecondVariance",
                                      "blendFuncSource",
                                      "blendFuncDestination",
                                      "texture"};

int lineOf(const std::string& text, ptrdiff_t offset) {
    int line = 1;
    for (ptrdiff_t i = 0; i < offset && i < static_cast<ptrdiff_t>(text.size()); ++i)
        if (text[static_cast<size_t>(i)] == '\n') ++line;
    return line;
}

}  // namespace

void checkParticleFile(const std::string& file, const std::string& text) {
    pugi::xml_document doc;
    auto result = doc.load_buffer(text.data(), text.size());
    if (!result) throw SourceError(file, lineOf(text, result.offset), result.description());
    pugi::xml_node root = doc.child("particleEmitterConfig");
    if (!root) throw SourceError(file, 1, "the root element must be <particleEmitterConfig>");
    for (pugi::xml_node n : root.children()) {
        // Text written directly between the settings is a node too, but has no setting name to
        // look up, so it is passed over.
        if (n.type() != pugi::node_element) continue;
        // The element's line also serves for its attributes, even when one of them stands on a
        // later line.
        int line = lineOf(text, n.offset_debug());
        if (!kSettings.count(n.name()))
            throw SourceError(file, line, std::string("unknown setting <") + n.name() + ">");
        for (pugi::xml_attribute a : n.attributes()) {
            if (std::string(n.name()) == "texture") continue;
            const char* s = a.value();
            char* end = nullptr;
            double v = std::strtod(s, &end);
            // An empty value needs its own test, because strtod then stops at the terminator just
            // as after a good number. "12px" leaves end at the "p", and "inf" or "1e999" parse but
            // are not finite.
            if (*s == 0 || *end != 0 || !std::isfinite(v))
                throw SourceError(file, line, std::string("<") + n.name() + "> " + a.name() + " is not a number");
        }
    }
}

}  // namespace dugout::pack
