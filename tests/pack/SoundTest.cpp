/*
 * Checks the path from a sound list to an MP3: parseSounds turns lines of name, recipe and
 * arguments into entries, synthesise renders one as float samples, and writeMp3 encodes them.
 * Mistakes surface as SourceError at two stages. Parsing rejects incomplete lines and repeated
 * names, while recipes and their arguments are judged only when the entry is synthesised.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "../platform/io/TempDir.h"
#include "ArtBuilder.h"
#include "SoundSynth.h"
#include "SourceError.h"

namespace dugout::pack {
namespace {

// Gives the message of a thrown SourceError, or an empty string when f returns normally, so an
// error that fails to appear shows up as a failed comparison.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const SourceError& e) {
        return e.what();
    }
    return "";
}

TEST(Sound, EveryRecipeIsShortQuietAndAudible) {
    auto list = parseSounds("s.txt",
                            "# effects\nw whistle length=0.4\nk kick\nc crowd length=1\nb click\nn coin\nr rise\n"
                            "f fanfare\nd fall\ng ding\ns swoosh\nz buzz gain=0.2\nm music bpm=120 bars=1\n");
    ASSERT_EQ(list.size(), 12u);
    for (const auto& s : list) {
        auto samples = synthesise(s, "s.txt", 22050);
        float peak = 0;
        double energy = 0;
        for (float v : samples) {
            peak = std::max(peak, std::fabs(v));
            energy += static_cast<double>(v) * v;
        }
        double seconds = static_cast<double>(samples.size()) / 22050;
        EXPECT_GT(seconds, 0.02) << s.name;
        EXPECT_LE(seconds, s.recipe == "music" ? 2.01 : 3.0) << s.name;  // a bar at 120 beats a minute is 2 s
        // The peak lands on the gain: 0.35 unless the line sets one, as buzz does with 0.2.
        EXPECT_NEAR(peak, s.name == "z" ? 0.2 : 0.35, 1e-3) << s.name;
        EXPECT_GT(std::sqrt(energy / samples.size()), 0.01) << s.name;
    }
}

TEST(Sound, ReportsMistakesAtTheirLine) {
    EXPECT_EQ(errorOf([] { parseSounds("s", "a click\na ding\n"); }), "s:2: sound 'a' is named twice");
    EXPECT_EQ(errorOf([] { parseSounds("s", "lonely\n"); }), "s:1: a sound needs a name and a recipe");
    auto list = parseSounds("s", "a trumpet\nb click pitch=3\nc kick pitch=low\n");
    EXPECT_EQ(errorOf([&] { synthesise(list[0], "s", 22050); }), "s:1: unknown recipe 'trumpet'");
    EXPECT_EQ(errorOf([&] { synthesise(list[1], "s", 22050); }), "s:2: recipe 'click' has no argument 'pitch'");
    EXPECT_EQ(errorOf([&] { synthesise(list[2], "s", 22050); }), "s:3: argument 'pitch' must be a number");
}

TEST(Sound, WritesAnMp3) {
    test::TempDir temp;
    auto path = (temp / "click.mp3").string();
    writeMp3(synthesise(parseSounds("s", "a click\n")[0], "s", 22050), 22050, 48, path);
    std::string bytes = readFile(path);
    ASSERT_GT(bytes.size(), 100u);
    // The cast matters where char is signed: the byte would otherwise compare as -1.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xffu);  // an MPEG frame sync
    // The sync is eleven set bits, so only the top three of this byte are tested.
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]) & 0xe0u, 0xe0u);
}

}  // namespace
}  // namespace dugout::pack
