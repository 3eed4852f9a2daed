// The gallery's own check: once the screen tests have written their pictures to $DUGOUT_SCREENS_DIR (the
// gallery's run sets it and runs this after them), every registered screen but the two development screens
// has at least one, <view id>.png or <view id>-<state>.png. Without the folder there is nothing to look at
// and the check is skipped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "game/core/UIType.h"
#include "game/core/ViewManager.h"

namespace dugout {
namespace {

// The view ids that a picture's file name stands for: its leading digits, ended by the name's end or a '-'.
std::set<int> picturedIds(const std::filesystem::path& dir) {
    std::set<int> ids;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".png") continue;
        const std::string stem = entry.path().stem().string();
        std::size_t digits = 0;
        while (digits < stem.size() && stem[digits] >= '0' && stem[digits] <= '9') ++digits;
        if (digits == 0 || digits > 6 || (digits < stem.size() && stem[digits] != '-')) continue;
        ids.insert(std::stoi(stem.substr(0, digits)));
    }
    return ids;
}

TEST(GalleryCoverage, PicturedIdsAreTheLeadingNumberOfAPicturesName) {
    const auto dir = std::filesystem::temp_directory_path() / ("gallery-names-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const char* name : {"601.png", "108-kickoff.png", "journey-158.png", "1705x.png", "3001-a-b.png", "116.jpg",
                             "tutorial-step3.png"})
        std::ofstream(dir / name) << "png";
    EXPECT_EQ(picturedIds(dir), (std::set<int>{108, 601, 3001}));
    std::filesystem::remove_all(dir);
}

TEST(GalleryCoverage, EveryRegisteredScreenHasAPicture) {
    const char* dir = std::getenv("DUGOUT_SCREENS_DIR");
    if (!dir || !std::filesystem::is_directory(dir)) GTEST_SKIP() << "no gallery was written";
    const auto pictured = picturedIds(dir);
    ViewManager views;
    for (int id : views.registeredIds()) {
        // The two development screens, which nothing in the game opens, are no part of the game's look.
        if (id == UIType::TEST_VIEW || id == UIType::ceshi) continue;
        EXPECT_TRUE(pictured.count(id)) << "screen " << id << " is registered but the gallery has no picture of it";
    }
}

}  // namespace
}  // namespace dugout
