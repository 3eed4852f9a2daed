/*
 * Checks the two text formats for effects. A timeline goes through parseTimeline, which reads
 * layers and their keys, and frameData, which turns them into one object per frame with a value
 * array for each visible layer; that result must also survive AMF3 encoding and zlib compression.
 * Particle files are only checked, not converted. For both formats a mistake must surface as a
 * SourceError that names the file and line.
 */
#include <gtest/gtest.h>

#include "ParticleCheck.h"
#include "SourceError.h"
#include "Timeline.h"
#include "platform/data/Amf3.h"
#include "platform/data/Zlib.h"

namespace dugout::pack {
namespace {

// Returns the message of the SourceError that f throws, or an empty string when it throws nothing.
// An exception of another type passes through and fails the test.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const SourceError& e) {
        return e.what();
    }
    return "";
}

// Frames count from 0, so "frames 5" allows keys 0 to 4. The image is keyed at 1 and 3, the text
// at both ends, and the sprite and the texture at a single frame each.
const char* kTimeline =
    "frames 5\n"
    "layer image_0_shooter\nset w=200 h=100\nkey 1 x=0 alpha=0\nkey 3 x=100 alpha=1\n"
    "layer text_2_name\nset w=240 h=40 color=0xffd34d size=32\nkey 0 x=10\nkey 4 x=50\n"
    "layer sprite_1_card\nkey 2 sx=0.5 sy=0.5\n"
    "layer effectVs\nset texture=vsLettering\nkey 4 rot=90\n";

TEST(Timeline, MovesEachLayerBetweenItsKeysAndHidesItOutside) {
    Value frames = frameData(parseTimeline("t.frames", kTimeline));
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_FALSE(frames[0].has("image_0_shooter"));
    EXPECT_EQ(frames[2]["image_0_shooter"][0].asNumber(), 50);  // halfway from 0 to 100
    EXPECT_EQ(frames[2]["image_0_shooter"][5].asNumber(), 0.5);
    EXPECT_EQ(frames[3]["image_0_shooter"][7].asNumber(), 200);
    EXPECT_FALSE(frames[4].has("image_0_shooter"));
    // A layer with one key shows in that frame alone: the sprite is there in frame 2 and gone in
    // frame 3.
    EXPECT_TRUE(frames[2].has("sprite_1_card"));
    EXPECT_FALSE(frames[3].has("sprite_1_card"));

    // Value arrays by kind: image 9, text 11, sprite 7, texture 10 with the texture name at position 7.
    EXPECT_EQ(frames[2]["image_0_shooter"].size(), 9u);
    EXPECT_EQ(frames[1]["text_2_name"].size(), 11u);
    EXPECT_EQ(frames[1]["text_2_name"][9].asInt(), 0xffd34d);
    EXPECT_EQ(frames[2]["sprite_1_card"].size(), 7u);
    EXPECT_EQ(frames[4]["effectVs"].size(), 10u);
    EXPECT_EQ(frames[4]["effectVs"][7].asString(), "vsLettering");
}

TEST(Timeline, SurvivesTheFileFormat) {
    Value frames = frameData(parseTimeline("t.frames", kTimeline));
    auto file = zlib::compress(amf3::encode(frames));
    auto inflated = zlib::inflate(file);
    ASSERT_TRUE(inflated);
    auto decoded = amf3::decode(inflated.value);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.value, frames);
}

TEST(Timeline, ReportsMistakesAtTheirLine) {
    EXPECT_EQ(errorOf([] { parseTimeline("t", "layer a\nkey 0 x=1\n"); }), "t:2: the frames line must come first");
    EXPECT_EQ(errorOf([] { parseTimeline("t", "frames 4\nlayer a\nkey 2 x=1\nkey 1 x=2\n"); }),
              "t:4: keys must go forward in time");
    EXPECT_EQ(errorOf([] { parseTimeline("t", "frames 4\nlayer a\nkey 9 x=1\n"); }), "t:3: frame beyond the effect");
    EXPECT_EQ(errorOf([] { parseTimeline("t", "frames 4\nlayer a\nkey 1 wobble=1\n"); }),
              "t:3: unknown value 'wobble'");
    EXPECT_EQ(errorOf([] { parseTimeline("t", "frames 4\nlayer a\nkey 1 x=ten\n"); }), "t:3: bad number 'ten'");
    // A layer without keys is reported at the line that opened it, not at the end of the text.
    EXPECT_EQ(errorOf([] { parseTimeline("t", "frames 4\nlayer a\n"); }), "t:2: layer 'a' has no key");
}

TEST(ParticleFile, AcceptsAnEmitterAndNamesTheLineOfAMistake) {
    // There is nothing to compare here: the call passes by not throwing.
    checkParticleFile("p.pex",
                      "<particleEmitterConfig>\n<speed value=\"1\"/>\n<gravity x=\"0\" y=\"9\"/>\n"
                      "</particleEmitterConfig>\n");
    // Only the first 8 characters, file and line, are compared; the wording after them is left
    // open.
    EXPECT_EQ(
        errorOf([] { checkParticleFile("p.pex", "<particleEmitterConfig>\n<speed value=\"1\">\n"); }).substr(0, 8),
        "p.pex:2:");
    EXPECT_EQ(errorOf([] { checkParticleFile("p.pex", "<emitter/>"); }),
              "p.pex:1: the root element must be <particleEmitterConfig>");
    EXPECT_EQ(errorOf([] {
                  checkParticleFile("p.pex", "<particleEmitterConfig>\n\n<sped value=\"1\"/></particleEmitterConfig>");
              }),
              "p.pex:3: unknown setting <sped>");
    EXPECT_EQ(errorOf([] {
                  checkParticleFile("p.pex",
                                    "<particleEmitterConfig>\n<speed value=\"fast\"/></particleEmitterConfig>");
              }),
              "p.pex:2: <speed> value is not a number");
}

}  // namespace
}  // namespace dugout::pack
