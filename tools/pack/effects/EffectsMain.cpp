// dugout-effects: checks and ships the particle descriptions, and turns effect timelines into the compressed
// frame-data files that the effect player reads.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

#include "ArtBuilder.h"
#include "ParticleCheck.h"
#include "Timeline.h"
#include "platform/data/Amf3.h"
#include "platform/data/Zlib.h"

namespace fs = std::filesystem;

// Takes the sources in order and stops at the first exception with exit code 1; files written for
// earlier sources stay.
int main(int argc, char** argv) {
    std::vector<std::string> sources;
    std::string out;
    CLI::App app{"Ships particle descriptions (.pex) and encodes effect timelines (.frames)."};
    app.add_option("--out", out, "the resource root")->required();
    app.add_option("sources", sources, "particle and timeline files")->required();
    // This macro returns from main itself on bad arguments or a help request.
    CLI11_PARSE(app, argc, argv);
    try {
        using namespace dugout::pack;
        for (const auto& src : sources) {
            fs::path p(src);
            std::string text = readFile(src);
            if (p.extension() == ".pex") {
                // Runs before the write, so an exception here leaves this source's output
                // untouched. The text is then shipped unchanged.
                checkParticleFile(src, text);
                writeFileAtomic((fs::path(out) / "buildAssets/particle" / p.filename()).string(), text);
            } else if (p.extension() == ".frames") {
                // A timeline becomes frame arrays, then AMF3 bytes, then compressed data:
                // flash.frames ends up as flash.binary. Only the file name is kept, so sources
                // from different directories need different names.
                auto amf = dugout::amf3::encode(frameData(parseTimeline(src, text)));
                auto z = dugout::zlib::compress(amf, 9);
                writeFileAtomic((fs::path(out) / "buildAssets/view" / (p.stem().string() + ".binary")).string(),
                                std::string(z.begin(), z.end()));
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
