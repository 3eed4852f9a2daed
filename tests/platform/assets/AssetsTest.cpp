/*
 * Checks how files become usable assets: Bitmap decodes pictures, TextureAtlas cuts a picture into
 * named frames, and AssetManager loads both along with XML and raw bytes. Queued loads advance
 * through the shared Juggler::main(), so those tests purge it first and then step it by hand until
 * loading ends. Damaged input is expected to give an error or be skipped, without stopping the
 * rest of a load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/anim/Juggler.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {
namespace {

// Makes PNG bytes by writing a real file and reading it back. The process id in the name keeps
// test processes running at once from overwriting each other's file. If the read fails the result
// is empty, and a failed write is recorded with EXPECT because ASSERT cannot be used in a function
// that returns a value.
std::vector<std::uint8_t> png(int w, int h, std::uint32_t argb = 0xFFFFFFFF) {
    auto dir = std::filesystem::temp_directory_path();
    auto path = dir / ("dugout-asset-" + std::to_string(::getpid()) + ".png");
    EXPECT_TRUE(Bitmap(w, h, argb).writePng(path.string()));
    auto bytes = AssetManager::readFile(path);
    std::filesystem::remove(path);
    return bytes.value_or(std::vector<std::uint8_t>{});
}

// Copies just the characters, with no terminating zero.
std::vector<std::uint8_t> text(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST(Bitmap, DamagedAndOversizedPicturesAreRefusedBeforeDecoding) {
    auto good = png(3, 2);
    // A PNG holds its width in bytes 16 to 19 and its height in 20 to 23, so the edits below need
    // at least this much.
    ASSERT_GT(good.size(), 24u);
    auto size = Bitmap::peekSize(good);
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, std::make_pair(3, 2));

    auto huge = good;  // claims 100000 x 2 in its header
    // Big-endian 0x000186A0 is 100000. The header's checksum is left as it was and no longer
    // matches, so the expected message depends on the size being checked first.
    huge[16] = 0, huge[17] = 1, huge[18] = 0x86, huge[19] = 0xA0;
    // Forty bytes keep the signature and the whole 33-byte header part, so the size can still be
    // read but the pixel data is missing.
    auto cut = std::vector<std::uint8_t>(good.begin(), good.begin() + 40);
    auto garbage = text("this is not a picture at all");
    // The bytes stop right after the size fields, so the refusal has to come from the header
    // alone.
    auto badJpeg = std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0xFF, 0xFF, 0xFF, 0xFF};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* says;
    };
    const Case cases[] = {
        {"too large", huge, "larger than allowed"},
        {"cut off", cut, "damaged"},
        {"not a picture", garbage, "not a PNG or JPEG"},
        {"a JPEG of 65535 x 65535", badJpeg, "larger than allowed"},
        {"empty", {}, "not a PNG or JPEG"},
    };
    // Each case must fail for its own reason: the message is searched for a phrase, so its other
    // wording may change freely.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Bitmap::decode(c.bytes, &error)) << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
    EXPECT_TRUE(Bitmap::decode(good));
}

TEST(TextureAtlas, ReadsFramesAndRefusesDamagedDescriptions) {
    // The picture is 100 x 50, which decides the frames kept: "outside" would reach 110 x 60, and
    // "nan" has no usable position.
    auto picture = Texture::fromColor(100, 50, 0xFFFFFFFF);
    const char* xml = R"(<TextureAtlas imagePath="ui.png">
        <SubTexture name="star_02" x="10" y="0" width="10" height="10"/>
        <SubTexture name="star_01" x="0" y="0" width="10" height="12" frameX="-1" frameY="-2" frameWidth="14" frameHeight="16"/>
        <SubTexture name="bar" x="20" y="0" width="40" height="10" rotated="true"/>
        <SubTexture name="outside" x="90" y="40" width="20" height="20"/>
        <SubTexture name="nan" x="nan" y="0" width="1" height="1"/>
    </TextureAtlas>)";
    std::string error;
    auto atlas = TextureAtlas::parse(picture, xml, &error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->size(), 3u);  // the frames outside the picture are left out
    // Names come back sorted, not in file order: star_02 is listed first in the XML.
    EXPECT_EQ(atlas->names("star"), (std::vector<std::string>{"star_01", "star_02"}));
    // The frame width of 14 counts, not the 10 stored in the picture; the difference is the
    // trimmed transparent border.
    EXPECT_EQ(atlas->texture("star_01")->width(), 14);
    EXPECT_EQ(atlas->texture("bar")->width(), 10);  // stored turned: shown 10 wide and 40 high
    EXPECT_EQ(atlas->texture("bar")->height(), 40);
    EXPECT_EQ(atlas->texture("nope"), nullptr);
    EXPECT_EQ(TextureAtlas::imagePath(xml), "ui.png");

    // Empty, cut off, wrongly rooted and unreadable text must all give no atlas and a message.
    for (const char* bad : {"", "<TextureAtlas", "<Other/>", "\x01\x02\x03"}) {
        EXPECT_FALSE(TextureAtlas::parse(picture, bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(AssetManager, LoadsAQueueOverFramesWithProgress) {
    auto dir = std::filesystem::temp_directory_path() / ("dugout-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    write("ui.xml", text(R"(<TextureAtlas imagePath="ui.png"><SubTexture name="ok" x="0" y="0" width="8" height="8"/>
                           <SubTexture name="cancel" x="8" y="0" width="8" height="8"/></TextureAtlas>)"));
    write("ui.png", png(16, 8));
    // The extension is not a picture's, yet the bytes are a PNG.
    write("logo.atf", png(4, 4));  // decoded by its content
    write("broken.png", text("no picture"));
    write("fire.pex", text("<particleEmitterConfig/>"));
    write("table.dp", {1, 2, 3});

    // The load runs on the shared juggler, so anything an earlier test left there would be
    // advanced along with it.
    Juggler::main().purge();
    AssetManager assets;
    assets.enqueue(dir);
    EXPECT_EQ(assets.queued(), 6u);
    auto owner = std::make_shared<Sprite>();
    std::vector<double> progress;
    assets.loadQueue(Callback<double>::bind(owner, [&](double p) { progress.push_back(p); }));
    // The limit of 20 frames makes a load that never ends fail the next check instead of hanging
    // the test.
    for (int i = 0; i < 20 && assets.loading(); ++i) Juggler::main().advanceTime(1.0 / 30);
    EXPECT_FALSE(assets.loading());
    ASSERT_FALSE(progress.empty());
    // The end is reached although broken.png cannot be decoded: a failed file still counts as
    // dealt with.
    EXPECT_EQ(progress.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    EXPECT_TRUE(assets.findTexture("ok"));
    EXPECT_TRUE(assets.findTexture("logo"));
    EXPECT_FALSE(assets.findTexture("broken"));    // logged and skipped
    // The empty prefix matches every name.
    EXPECT_EQ(assets.getTextures("").size(), 3u);  // ok, cancel, logo; not ui's picture
    ASSERT_TRUE(assets.getXml("fire"));
    // ASSERT, because the next line dereferences the result.
    ASSERT_TRUE(assets.getByteArray("table"));
    EXPECT_EQ(assets.getByteArray("table")->size(), 3u);

    // A missing texture is reported.
    std::vector<std::string> missing;
    // The handler is global and refers to a local vector, so it has to be cleared before the test
    // returns. It receives the kind and the name, joined here as "texture:nothing".
    log::setMissingHandler([&](std::string_view kind, std::string_view name) {
        missing.push_back(std::string(kind) + ":" + std::string(name));
    });
    EXPECT_FALSE(assets.getTexture("nothing"));
    log::setMissingHandler(nullptr);
    EXPECT_EQ(missing, std::vector<std::string>{"texture:nothing"});

    auto shown = assets.getTexture("ok");
    assets.removeTextureAtlas("ui");
    EXPECT_FALSE(assets.findTexture("ok"));
    // The frame's base is the whole 16 x 8 sheet. Removing the atlas drops the manager's names,
    // while the shared pointer held here keeps the picture alive.
    EXPECT_EQ(shown->base()->width(), 16);  // a holder keeps the picture
    std::filesystem::remove_all(dir);
}

TEST(AssetManager, AClipsFramesLeaveOutTheSheetNamedLikeThem) {
    // Two sheets named after their frames, as an effect's are: "burst1" holds the circle, "burst2" the burst. The
    // sheets sort among the frames ("burst09" < "burst1" < "burst10"), and a clip that took one played the whole
    // sheet, every frame of it tiled over the stage, for one frame.
    AssetManager assets;
    // Sheets are loaded before the XML that names them in imagePath. loadItem works at once, so no
    // juggler is needed here.
    ASSERT_TRUE(assets.loadItem("burst1", ".png", png(8, 4)));
    ASSERT_TRUE(assets.loadItem("burst2", ".png", png(8, 4)));
    ASSERT_TRUE(assets.loadItem("burst1", ".xml", text(R"(<TextureAtlas imagePath="burst1.png">
        <SubTexture name="burstCircle0" x="0" y="0" width="4" height="4"/>
        <SubTexture name="burstCircle1" x="4" y="0" width="4" height="4"/></TextureAtlas>)")));
    ASSERT_TRUE(assets.loadItem("burst2", ".xml", text(R"(<TextureAtlas imagePath="burst2.png">
        <SubTexture name="burst09" x="0" y="0" width="4" height="4"/>
        <SubTexture name="burst10" x="4" y="0" width="4" height="4"/></TextureAtlas>)")));
    ASSERT_TRUE(assets.loadItem("glow", ".png", png(2, 2)));  // a picture of its own stays a frame

    const auto frames = assets.getTextures("burst");
    // Six names start with "burst": four frames and two sheets. Only the frames may come back.
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0], assets.findTexture("burst09"));
    EXPECT_EQ(frames[1], assets.findTexture("burst10"));
    // Digits sort before letters, so the circle's frames follow the numbered ones.
    EXPECT_EQ(frames[2], assets.findTexture("burstCircle0"));
    // Frames are 4 wide and the sheets 8, so the width tells them apart.
    for (const auto& f : frames) EXPECT_EQ(f->width(), 4) << "a whole sheet among the frames";
    EXPECT_EQ(assets.getTextures("glow").size(), 1u);
    EXPECT_TRUE(assets.findTexture("burst2"));  // the sheet itself is still found by its name
}

TEST(AssetManager, FilesAskedForDuringALoadJoinItAndTheirCallerHearsOnceItEnds) {
    auto dir = std::filesystem::temp_directory_path() / ("dugout-join-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (int i = 0; i < 6; ++i) {
        auto bytes = png(64, 64);
        std::ofstream(dir / ("p" + std::to_string(i) + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    Juggler::main().purge();
    AssetManager assets;
    auto owner = std::make_shared<Sprite>();
    std::vector<double> first, second;
    // p5.png is held back, to be asked for once the load is under way.
    for (int i = 0; i < 5; ++i) assets.enqueue(dir / ("p" + std::to_string(i) + ".png"));
    assets.loadQueue(Callback<double>::bind(owner, [&](double p) { first.push_back(p); }));
    // If the load had already ended, the second request would start one of its own and the joining
    // would go untested.
    ASSERT_TRUE(assets.loading());
    assets.enqueue(dir / "p5.png");
    assets.loadQueue(Callback<double>::bind(owner, [&](double p) { second.push_back(p); }));
    for (int i = 0; i < 100 && assets.loading(); ++i) Juggler::main().advanceTime(1.0 / 30);
    EXPECT_FALSE(assets.loading());
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back(), 1.0);
    // The caller who joined hears exactly once, with 1.0 at the end, and gets no steps in between.
    // The first caller's last value is 1.0 as well.
    EXPECT_EQ(second, std::vector<double>{1.0});
    EXPECT_TRUE(assets.findTexture("p5"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace dugout
