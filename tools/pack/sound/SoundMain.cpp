// dugout-sound: synthesises every sound of a sound list and writes each as an MP3 into the music folder.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

#include "ArtBuilder.h"
#include "SoundSynth.h"

int main(int argc, char** argv) {
    std::string list, out;
    CLI::App app{"Synthesises the sounds of a list into MP3 files."};
    app.add_option("list", list, "the sound list")->required();
    app.add_option("--out", out, "the folder to write <name>.mp3 to")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        using namespace dugout::pack;
        constexpr int kRate = 22050;
        for (const auto& s : parseSounds(list, readFile(list))) {
            auto samples = synthesise(s, list, kRate);
            writeMp3(samples, kRate, s.recipe == "music" ? 64 : 48,
                     (std::filesystem::path(out) / (s.name + ".mp3")).string());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
