/*
 * Checks the rules for new names, which differ by tab. A club name is measured in bytes and keeps
 * its spaces, while a union name loses them before it is measured. Emoji are dropped before the
 * check.
 */
#include "game/modules/view/login/RenameView.h"

#include <gtest/gtest.h>

#include <string>

#include "game/gameConfigData/LanguageBag.h"

namespace dugout {
namespace {

TEST(RenameView, ClubNamesKeepSpacesAndUnionNamesLoseThem) {
    const std::string emoji = "\xF0\x9F\x98\x80";
    struct Case {
        int tab;
        std::string typed;
        const char* sent;  // null: refused
        std::string_view refusal;
    };
    // "abc" with its three bytes is too short for a club, and seven characters, 21 bytes, are too
    // long. For a union one letter is enough and five characters pass, but six do not; a name of
    // spaces only counts as empty and gets a different message.
    const Case cases[] = {
        {RenameView::TAB_TEAM, "abc ", "abc ", ""},  // four bytes with the space
        {RenameView::TAB_TEAM, "abc", nullptr, LanguageBag::MSG_0023},
        {RenameView::TAB_TEAM, "绿茵雄鹰" + emoji, "绿茵雄鹰", ""},
        {RenameView::TAB_TEAM, "七个汉字的队名", nullptr, LanguageBag::MSG_0023},
        {RenameView::TAB_UNION, "   ", nullptr, LanguageBag::MSG_3000},
        {RenameView::TAB_UNION, "五个汉字会", "五个汉字会", ""},
        {RenameView::TAB_UNION, "六 个汉字球会", nullptr, LanguageBag::MSG_3001},
        {RenameView::TAB_UNION, "a", "a", ""},
    };
    for (const auto& c : cases) {
        auto checked = RenameView::checkName(c.tab, c.typed);
        if (c.sent) {
            // An unexpected refusal shows up as "(refused)" in the failure message.
            EXPECT_EQ(checked.name.value_or("(refused)"), c.sent) << c.typed;
        } else {
            EXPECT_FALSE(checked.name) << c.typed;
            EXPECT_EQ(checked.refusal, c.refusal) << c.typed;
        }
    }
}

}  // namespace
}  // namespace dugout
