/*
 * Checks the way from a manifest to finished pictures. The Packer tests call packAll directly with
 * lists of sizes and test that the places keep apart, stay on the page and fill it well. The
 * ArtBuild tests write a small style and a manifest into a temporary folder, run buildArt and read
 * back the XML, the PNG, the links and the dependency file. One test skips the manifest and
 * compares writePng with cairo's own writer, down to the filter byte of each row.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "ArtBuilder.h"
#include "IconFont.h"
#include "Image.h"
#include "MaxRectsPacker.h"
#include "SourceError.h"

namespace fs = std::filesystem;

namespace dugout::pack {
namespace {

// Tells whether two rectangles come closer than pad in both directions. With pad 2, a rectangle at
// x 2 and 10 wide clashes with a neighbour in the same rows at x 13, but not at x 14, where the
// gap is exactly 2.
bool overlap(const Rect& a, const Rect& b, int pad) {
    return a.x < b.x + b.width + pad && b.x < a.x + a.width + pad && a.y < b.y + b.height + pad &&
           b.y < a.y + a.height + pad;
}

TEST(Packer, PlacesEverySizeApartAndOnThePage) {
    // A fixed seed keeps the sizes the same from run to run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::vector<std::pair<int, int>> sizes;
    for (int i = 0; i < 300; ++i) sizes.emplace_back(1 + rng() % 120, 1 + rng() % 90);
    sizes.emplace_back(304, 478);
    auto p = packAll(sizes, 2, 4096);
    ASSERT_TRUE(p);
    long used = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const Rect& r = p->places[i];
        EXPECT_EQ(r.width, sizes[i].first);
        EXPECT_EQ(r.height, sizes[i].second);
        // The padding also applies at the left and top edges of the page, so no texture starts
        // before pixel 2.
        EXPECT_GE(r.x, 2);
        EXPECT_GE(r.y, 2);
        EXPECT_LE(r.x + r.width, p->width);
        EXPECT_LE(r.y + r.height, p->height);
        used += static_cast<long>(r.width) * r.height;
        for (size_t j = 0; j < i; ++j) ASSERT_FALSE(overlap(r, p->places[j], 2)) << i << " " << j;
    }
    // The share counts texture area only; padding is part of the waste.
    EXPECT_GT(static_cast<double>(used) / (static_cast<double>(p->width) * p->height), 0.6);
}

// Just too much for a 2048 × 2048 page: the page grows no more than the textures need, rather than to
// 4096 × 2048 with the textures spread over it.
TEST(Packer, GrowsAFullPageOnlyAsFarAsItsTexturesNeed) {
    std::mt19937 rng(2);
    // The two fixed sizes cover 2,070,528 pixels, and the 200 random ones average about 14,900
    // each, so the total is near 5 million. That is more than the 4.2 million of a 2048 × 2048
    // page but only about 0.6 of a 4096 × 2048 one, which the 0.9 bound below rules out.
    std::vector<std::pair<int, int>> sizes{{2048, 656}, {1136, 640}};
    for (int i = 0; i < 200; ++i) sizes.emplace_back(20 + rng() % 260, 20 + rng() % 160);
    auto p = packAll(sizes, 2, 4096);
    ASSERT_TRUE(p);
    long used = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const Rect& r = p->places[i];
        EXPECT_LE(r.x + r.width, p->width);
        EXPECT_LE(r.y + r.height, p->height);
        used += static_cast<long>(r.width) * r.height;
        for (size_t j = 0; j < i; ++j) ASSERT_FALSE(overlap(r, p->places[j], 2)) << i << " " << j;
    }
    EXPECT_GT(static_cast<double>(used) / (static_cast<double>(p->width) * p->height), 0.9)
        << p->width << "x" << p->height;
}

TEST(Packer, RefusesWhatDoesNotFitOnTheLargestPage) {
    // Side by side, two textures of 300 need 2 + 300 + 2 + 300 = 602 pixels even without a right
    // margin, more than 512 in either direction. One alone fits.
    EXPECT_FALSE(packAll({{300, 300}, {300, 300}}, 2, 512));
    EXPECT_TRUE(packAll({{300, 300}}, 2, 512));
}

// Gives each test a folder with one style, "block", and options that point into it. A test writes
// its manifest first and then calls buildArt with o.
class ArtBuild : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("dugout-art-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder name can come up again in a later run, so anything left there is cleared
        // before the test starts.
        fs::remove_all(dir);
        // The @param lines in the style give defaults, so a manifest line that sets neither gets
        // red with no inset. The expressions in double braces are worked out per texture: 20 wide
        // with inset 5 gives a rectangle of 20 - 2 * 5 = 10.
        fs::create_directories(dir / "styles");
        // A 10 × 6 block of solid colour, at an offset inside a clear texture when asked.
        std::ofstream(dir / "styles" / "block.svg")
            << "<!--\n @param color #ff0000\n @param inset 0\n-->\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{{w}}\" height=\"{{h}}\">"
               "<rect x=\"{{inset}}\" y=\"{{inset}}\" width=\"{{w-2*inset}}\" height=\"{{h-2*inset}}\" "
               "fill=\"{{color}}\"/></svg>";
        o.styles = (dir / "styles").string();
        o.outRoot = (dir / "out").string();
        o.iconFont = DUGOUT_ICON_FONT;
    }
    void TearDown() override { fs::remove_all(dir); }

    void manifest(const std::string& text) {
        // Replaces the manifest of an earlier call, so one test can build several in turn. The
        // stream closes at the end of its statement, so the text is on disk before buildArt reads
        // it.
        o.manifest = (dir / "m.atlas").string();
        std::ofstream(o.manifest) << text;
    }

    fs::path dir;
    ArtOptions o;
};

TEST_F(ArtBuild, WritesAPageWithItsDescription) {
    manifest("output atlas buildAssets/view/test trim\nred 10x6 block\nblue 20x20 block color=#0000ff inset=5\n");
    o.depfile = (dir / "m.d").string();
    auto written = buildArt(o);
    ASSERT_EQ(written.size(), 2u);
    std::string xml = readFile((dir / "out/buildAssets/view/test.xml").string());
    EXPECT_NE(xml.find("<TextureAtlas imagePath=\"test.png\">"), std::string::npos);
    EXPECT_NE(xml.find("name=\"red\""), std::string::npos);
    // The blue block is trimmed to its opaque 10 × 10 and keeps its place in the full 20 × 20 frame.
    EXPECT_NE(xml.find("width=\"10\" height=\"10\" frameX=\"-5\" frameY=\"-5\" frameWidth=\"20\" frameHeight=\"20\""),
              std::string::npos)
        << xml;
    EXPECT_TRUE(fs::is_symlink(dir / "out/buildAssets/view/test.atf"));
    std::string dep = readFile(o.depfile);
    // The dependency file names the style that was used. The icon font is set in the options for
    // each test, yet it may appear only when it is needed.
    EXPECT_NE(dep.find("block.svg"), std::string::npos);
    EXPECT_EQ(dep.find("materialdesignicons"), std::string::npos);  // no style here draws an icon
}

TEST_F(ArtBuild, TrimsOneTextureOfAWholeAtlasButForAClearPixel) {
    manifest("output atlas v/t\nred 20x20 block inset=5\nblue 20x20 block color=#0000ff inset=5 trim\n");
    buildArt(o);
    std::string xml = readFile((dir / "out/v/t.xml").string());
    // Cut down to the line of the red texture; otherwise the attributes of the blue one could
    // satisfy the search. The "/>" right after the height shows that no frame values follow.
    std::string red = xml.substr(xml.find("name=\"red\""));
    red = red.substr(0, red.find('\n'));
    EXPECT_NE(red.find("width=\"20\" height=\"20\"/>"), std::string::npos) << red;  // the rest stay whole
    // The opaque 10 x 10 and a clear pixel round it, in its place in the full 20 x 20 frame.
    EXPECT_NE(xml.find("width=\"12\" height=\"12\" frameX=\"-4\" frameY=\"-4\" frameWidth=\"20\" frameHeight=\"20\""),
              std::string::npos)
        << xml;
}

TEST_F(ArtBuild, RepeatsTheEdgeIntoThePadding) {
    manifest("output atlas v/t\nred 10x6 block\n");
    buildArt(o);
    std::string xml = readFile((dir / "out/v/t.xml").string());
    EXPECT_NE(xml.find("x=\"2\" y=\"2\" width=\"10\" height=\"6\""), std::string::npos) << xml;
    // The pixel left of the texture repeats its edge; the one beyond the repeat is clear.
    cairo_surface_t* page = cairo_image_surface_create_from_png((dir / "out/v/t.png").c_str());
    ASSERT_EQ(cairo_surface_status(page), CAIRO_STATUS_SUCCESS);
    // The stride is in bytes and may exceed four times the width, so the row is found on the byte
    // pointer before the cast to whole pixels.
    auto pixel = [&](int x, int y) {
        const unsigned char* row = cairo_image_surface_get_data(page) + y * cairo_image_surface_get_stride(page);
        return reinterpret_cast<const uint32_t*>(row)[x];
    };
    // Row 4 lies inside the texture, which covers rows 2 to 7. Column 2 is its first column,
    // column 1 the repeated edge and column 0 the outer padding.
    EXPECT_EQ(pixel(2, 4), 0xffff0000u);
    EXPECT_EQ(pixel(1, 4), 0xffff0000u);
    EXPECT_EQ(pixel(0, 4) >> 24, 0u);
    cairo_surface_destroy(page);
}

// A written picture holds the pixels the general writer stores, clear, translucent and opaque alike, with
// every row filtered by None, Sub or Up only (which the client undoes at memory speed) and is no larger.
TEST_F(ArtBuild, WritesThePixelsWithTheCheapFiltersOnly) {
    std::mt19937 rng(3);
    Image image(97, 61);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t a = x < 20 ? 0 : x < 40 ? (x * 6 + y) % 256 : 255;  // clear, ramps, opaque
            // Rows 41 to 60 carry noise, so that the picture has both smooth rows and rows that
            // compress badly.
            const std::uint32_t noise = y > 40 ? rng() % 64 : 0;
            // Premultiplied colour can't exceed its alpha, so each channel is capped at a; where a
            // is 0 the whole pixel becomes 0.
            const std::uint32_t r = std::min<std::uint32_t>(a, (x * 3 + noise) % 256),
                                g = std::min<std::uint32_t>(a, (y * 4) % 256), b = std::min<std::uint32_t>(a, noise);
            image.at(x, y) = a << 24 | r << 16 | g << 8 | b;  // premultiplied, as drawn
        }
    const std::string ours = (dir / "ours.png").string(), general = (dir / "general.png").string();
    writePng(image, ours);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    // Copied row by row, because cairo chooses its own stride, which need not equal the width
    // times four.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface),
                    &image.pixels[static_cast<std::size_t>(y) * image.width],
                    static_cast<std::size_t>(image.width) * 4);
    // Cairo has to be told that its pixels were changed directly before it uses the surface again.
    cairo_surface_mark_dirty(surface);
    ASSERT_EQ(cairo_surface_write_to_png(surface, general.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
    // Both files go through the same reader, so any rounding of translucent colours in the file
    // format counts equally on both sides.
    EXPECT_EQ(readPng(ours).pixels, readPng(general).pixels);
    EXPECT_LE(fs::file_size(ours), fs::file_size(general));

    // The rows as stored: a filter byte, then the row.
    const std::string bytes = readFile(ours);
    std::vector<std::uint8_t> stream;
    // Walks the PNG chunks after the 8-byte signature. Each has a 4-byte big-endian length, a
    // 4-byte type, the data and a 4-byte checksum, hence the step of 12 + length. The compressed
    // stream may be split over several IDAT chunks, so their data is joined before inflating.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data() + at);
        const std::size_t length = std::size_t{p[0]} << 24 | std::size_t{p[1]} << 16 | std::size_t{p[2]} << 8 | p[3];
        if (bytes.compare(at + 4, 4, "IDAT") == 0) stream.insert(stream.end(), p + 8, p + 8 + length);
        at += 12 + length;
    }
    // Four bytes per pixel and one filter byte: 97 * 4 + 1 = 389 bytes a row, 23,729 for all 61
    // rows. As no place for the actual size is passed below, inflating succeeds only if it fills
    // exactly that many.
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4 + 1;
    std::vector<std::uint8_t> rows(stride * image.height);
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    ASSERT_EQ(libdeflate_zlib_decompress(inflater, stream.data(), stream.size(), rows.data(), rows.size(), nullptr),
              LIBDEFLATE_SUCCESS);
    libdeflate_free_decompressor(inflater);
    std::set<int> filters;
    for (int y = 0; y < image.height; ++y) filters.insert(rows[y * stride]);
    // Without this check a writer that stored each row with filter 0 would pass the limit of 2
    // below.
    EXPECT_TRUE(filters.count(1) || filters.count(2)) << "no row was filtered at all";
    for (int f : filters) EXPECT_LE(f, 2) << "a row filtered by Average or Paeth";
}

// A picture that another stage made (the font's page) goes onto the page as it is, beside the drawings.
TEST_F(ArtBuild, PlacesAFinishedPictureAtItsOwnSize) {
    fs::create_directories(dir / "pictures");
    writePng(renderSvg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"12\">"
                       "<rect width=\"30\" height=\"12\" fill=\"#00ff00\"/></svg>",
                       30, 12),
             (dir / "pictures/page.png").string());
    o.pictures = (dir / "pictures").string();
    o.depfile = (dir / "m.d").string();
    // With "auto" the size comes from the file, 30 × 12 here, and the file name is looked up in
    // the pictures folder.
    manifest("output atlas v/t\nred 10x6 block\npage auto picture file=page.png\n");
    buildArt(o);
    std::string xml = readFile((dir / "out/v/t.xml").string());
    EXPECT_NE(xml.find("name=\"page\" x=\"2\" y=\"2\" width=\"30\" height=\"12\""), std::string::npos) << xml;
    EXPECT_NE(readFile(o.depfile).find("page.png"), std::string::npos);
    Image page = readPng((dir / "out/v/t.png").string());
    // The first and last pixel of the picture: it starts at 2, 2 and ends at 2 + 30 - 1 = 31 and 2
    // + 12 - 1 = 13.
    EXPECT_EQ(page.at(2, 2), 0xff00ff00u);
    EXPECT_EQ(page.at(31, 13), 0xff00ff00u);

    struct Case {
        const char* line;
        const char* message;
    };
    // The messages start at the line number, because the manifest's path is known only when the
    // test runs and is put in front during the comparison.
    const Case refused[] = {
        {"page 20x12 picture file=page.png", ":2: the picture page.png is 30x12, not 20x12"},
        {"page auto picture file=../page.png", ":2: the picture ../page.png leaves the pictures folder"},
        {"page auto picture", ":2: a picture needs file=<name>"},
    };
    for (const auto& c : refused) {
        manifest(std::string("output atlas v/t\n") + c.line + "\n");
        try {
            buildArt(o);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.line;
        } catch (const SourceError& e) {
            EXPECT_EQ(std::string(e.what()), o.manifest + c.message);
        }
    }
}

TEST_F(ArtBuild, StopsAtAnUnknownStyle) {
    manifest("output images dynamicAssets/img\nred 10x6 block\nodd 4x4 sparkles\n");
    try {
        buildArt(o);
        FAIL();
    } catch (const SourceError& e) {
        EXPECT_EQ(std::string(e.what()), o.manifest + ":3: unknown style 'sparkles'");
    }
}

TEST_F(ArtBuild, WritesLooseImagesOneFileEachAndRemovesThoseTakenOut) {
    // Both builds use the same record and output folder. The second manifest no longer names
    // item_3, so the second build must take away what the first one wrote for it.
    o.record = (dir / "m.files").string();
    manifest("output images dynamicAssets/img\nitem_{n} 8x8 block n=1..3\n");
    // Each picture also gets an .atf link, but the links are not counted in the result.
    EXPECT_EQ(buildArt(o).size(), 3u);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(fs::exists(dir / ("out/dynamicAssets/img/item_" + std::to_string(n) + ".png")));
        EXPECT_TRUE(fs::is_symlink(dir / ("out/dynamicAssets/img/item_" + std::to_string(n) + ".atf")));
    }
    manifest("output images dynamicAssets/img\nitem_{n} 8x8 block n=1..2\n");
    EXPECT_EQ(buildArt(o).size(), 2u);
    EXPECT_TRUE(fs::exists(dir / "out/dynamicAssets/img/item_2.png"));
    EXPECT_FALSE(fs::exists(dir / "out/dynamicAssets/img/item_3.png"));
    // A link whose target is gone counts as absent for fs::exists, so the link itself is tested; a
    // dangling one left behind would be noticed.
    EXPECT_FALSE(fs::is_symlink(dir / "out/dynamicAssets/img/item_3.atf"));
}

}  // namespace
}  // namespace dugout::pack
