// Short, quiet synthesised sounds of the game, by recipe: whistles, kicks, crowds, clicks, chimes and loops.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace dugout::pack {

struct SoundLine {
    std::string name;
    std::string recipe;
    std::map<std::string, std::string> args;
    int line = 0;
};

// One line a sound: "name recipe key=value ...", "#" starts a comment. Throws SourceError on a mistake.
std::vector<SoundLine> parseSounds(const std::string& file, const std::string& text);

// The samples of one sound at the given rate, between -1 and 1. Throws SourceError (at the line) for an
// unknown recipe or argument.
std::vector<float> synthesise(const SoundLine& sound, const std::string& file, int rate);

// Encodes mono samples as an MP3 file, written atomically. Throws std::runtime_error on failure.
void writeMp3(const std::vector<float>& samples, int rate, int kbps, const std::string& path);

}  // namespace dugout::pack
