/*
 * Checks share images, which are scaled down to a width of 1136 and overlaid with a mask, and
 * cookies stored under documentsDirectory.
 */
#include "game/manager/SystemUtil.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/display/Bitmap.h"
#include "platform/io/Files.h"

namespace dugout {
namespace {

TEST(SystemUtil, ShareImagesAreNoWiderThanTheDesignStageAndCarryTheirMask) {
    Bitmap narrow(1136, 640, 0xFF204080);
    EXPECT_EQ(SystemUtil::shareImage(narrow, nullptr).width(), 1136);
    Bitmap wide(2272, 1280, 0xFF204080);
    Bitmap reduced = SystemUtil::shareImage(wide, nullptr);
    EXPECT_EQ(reduced.width(), 1136);
    EXPECT_EQ(reduced.height(), 640);

    // The 1020 x 575 mask is stretched over the whole 1136 x 640 image, so its bottom row 574
    // shows up at row 639.
    Bitmap mask(1020, 575, 0x00000000);
    for (int x = 0; x < 1020; ++x) mask.setPixel(x, 574, 0xFFFFFFFF);  // a white rule along the bottom
    Bitmap masked = SystemUtil::shareImage(narrow, &mask);
    EXPECT_EQ(masked.pixel(500, 639) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(masked.pixel(500, 100), 0xFF204080u);
}

TEST(SystemUtil, CookiesKeepOneValueEachAcrossReads) {
    auto dir = std::filesystem::temp_directory_path() / ("dugout-cookie-" + std::to_string(::getpid()));
    SystemUtil::documentsDirectory = dir;
    EXPECT_FALSE(SystemUtil::getCookie("lastShare").has_value());
    SystemUtil::setCookie("lastShare", "球场");
    EXPECT_EQ(SystemUtil::getCookie("lastShare"), "球场");
    // With no directory set, reading gives no value, although the cookie stays on disk until the
    // tree is removed.
    SystemUtil::documentsDirectory.clear();
    EXPECT_FALSE(SystemUtil::getCookie("lastShare").has_value());
    files::removeTree(dir);
}

}  // namespace
}  // namespace dugout
