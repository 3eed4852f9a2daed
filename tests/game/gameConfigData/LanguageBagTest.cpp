/*
 * Packs small JSON objects into compressed text files, loads them through LanguageCofObj::init,
 * and checks what LanguageBag then returns for codes, placeholders, server errors, masked words
 * and suggested team names. The text table is static state shared by both classes, so two loads in
 * one case build on each other and their order is part of what is checked. Some results are taken
 * from the table when first asked for or when initStaticString runs, so those cases load their
 * texts first.
 */
#include "game/gameConfigData/LanguageBag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "game/gameConfigData/LanguageCofObj.h"
#include "gameConfigData/TableFixture.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

// Serialises the object to JSON and compresses it with test::dp, which gives the bytes that init
// expects.
std::vector<std::uint8_t> languageFile(const Value& texts) {
    return test::dp(json::write(texts));
}

TEST(LanguageCofObj, LayersTheFileOverTheBuiltInTextsAndKeepsEarlierFiles) {
    ASSERT_EQ(LanguageCofObj::init(languageFile(Value::object({{"600000120", "秘密商店"}, {"100", "第一份"}}))), "");
    EXPECT_EQ(LanguageBag::getWords(600000120), "秘密商店");
    EXPECT_EQ(LanguageBag::getWords(600000112), "足球宝贝替补席不足");
    // substr counts bytes: five Chinese characters of three UTF-8 bytes each make 15.
    EXPECT_EQ(LanguageBag::getWords("guessTips").substr(0, 15), "敬爱的玩家");
    EXPECT_EQ(LanguageBag::getWords(12345), "");

    // The second file names only 101. Text 100 survives because a load does not clear what earlier
    // files added, while 600000120 falls back to its built-in wording because the built-in texts
    // are laid down again at each load.
    ASSERT_EQ(LanguageCofObj::init(languageFile(Value::object({{"101", "第二份"}}))), "");
    EXPECT_EQ(LanguageBag::getWords(100), "第一份");
    EXPECT_EQ(LanguageBag::getWords(101), "第二份");
    EXPECT_EQ(LanguageBag::getWords(600000120), "神秘商店");  // written again under the second file
}

TEST(LanguageCofObj, DropsCrLfPairsButKeepsLoneLineFeeds) {
    // The \r\n here is a real CR LF pair inside the JSON string and must vanish; the \\n is a JSON
    // escape that becomes a line feed only when parsed, so it stays.
    std::string text = "{\"1\":\"上半\r\n场\",\"2\":\"第一行\\n第二行\"}";
    ASSERT_EQ(LanguageCofObj::init(test::dp(text)), "");
    EXPECT_EQ(LanguageBag::getWords(1), "上半场");
    EXPECT_EQ(LanguageBag::getWords(2), "第一行\n第二行");
}

TEST(LanguageCofObj, AnUnreadableFileIsReportedAndChangesNothing) {
    ASSERT_EQ(LanguageCofObj::init(languageFile(Value::object({{"7", "保留"}}))), "");
    // Three ways to fail: a string that never closes, bytes that are not compressed data, and
    // valid JSON whose root is an array instead of an object. Text 7 must outlive all three.
    EXPECT_NE(LanguageCofObj::init(test::dp("{\"7\": \"坏")), "");
    EXPECT_NE(LanguageCofObj::init(std::vector<std::uint8_t>{1, 2, 3}), "");
    EXPECT_NE(LanguageCofObj::init(test::dp("[1,2]")), "");
    EXPECT_EQ(LanguageBag::getWords(7), "保留");
}

TEST(LanguageBag, FillsPlaceholders) {
    LanguageCofObj::init(languageFile(Value::object({{"1", "{0}对{1}，{0}领先"}, {"2", "{0}{1}{2}"}})));
    EXPECT_EQ(LanguageBag::getWords(1, {"红队", "蓝队"}), "红队对蓝队，红队领先");
    // The template comes from the built-in texts. Two arguments fill {0} and {1}, and {2} stays as
    // written because nothing was passed for it.
    EXPECT_EQ(LanguageBag::getWords(1000000003, {1, 2}), "1天2小时{2}分");
    EXPECT_EQ(LanguageBag::getWords(1), "{0}对{1}，{0}领先");
    // A null argument comes out as blank space, not as the word null, and 3.5 keeps its fraction.
    EXPECT_EQ(LanguageBag::getWords(2, {Value(), "b", 3.5}), "  b3.5");
    // A lone array is spread over the placeholders: x fills {0}, y fills {1}, and {2} is left.
    EXPECT_EQ(LanguageBag::getWords(2, {Value::array({"x", "y"})}), "xy{2}");
}

TEST(LanguageBag, NamesTheGamesCodes) {
    LanguageCofObj::init(languageFile(Value::object({{"105952", "中场"},
                                                     {"108015", "会员"},
                                                     {"108021", "传奇联赛"},
                                                     {"108017", "职业联赛"},
                                                     {"109002", "提升{0}%"},
                                                     {"106002", "橙色"},
                                                     {"108004", "长"},
                                                     {"108005", "短"}})));
    EXPECT_EQ(LanguageBag::getPostionStr(2), "M");
    // With false the lookup gives the wording of text 105952 instead of the letter.
    EXPECT_EQ(LanguageBag::getPostionStr(2, false), "中场");
    EXPECT_EQ(LanguageBag::getPostionStr(4), "");
    EXPECT_EQ(LanguageBag::getQualityStr(6), "橙色");
    EXPECT_EQ(LanguageBag::getQualityStr(9), "");
    EXPECT_EQ(LanguageBag::getLineUpStr(0), "");
    EXPECT_EQ(LanguageBag::getUnionPostName(0), "会员");
    EXPECT_EQ(LanguageBag::getCircuitName(2), "职业联赛");
    EXPECT_EQ(LanguageBag::getCircuitName(6), "传奇联赛");
    // The 15 goes into the {0} of text 109002; code 8 has no text, so its result is empty whatever
    // the number.
    EXPECT_EQ(LanguageBag::getPlayerGropInfo(3, 15), "提升15%");
    EXPECT_EQ(LanguageBag::getPlayerGropInfo(8, 15), "");
    // The flag picks between two texts for the same code: 108004 with it, 108005 without.
    EXPECT_EQ(LanguageBag::getUnionWFInfo(3, true), "长");
    EXPECT_EQ(LanguageBag::getUnionWFInfo(3), "短");
    EXPECT_EQ(LanguageBag::getUnionWFInfo(7), "");
    EXPECT_EQ(LanguageBag::getFunInfo(4001), "球员装备");
    EXPECT_EQ(LanguageBag::getFunInfo(100), "");
}

TEST(LanguageBag, AFreeKickGoalReadsAsAGoal) {
    LanguageCofObj::init(languageFile(Value::object({{"100709", "球进了！"}, {"100720", "击中横梁！"}})));
    // Must follow init, since the static tables take their wording from the texts loaded by then.
    LanguageBag::initStaticString();
    EXPECT_EQ(LanguageBag::pkEventLanguage[25], "球进了！");
    EXPECT_EQ(LanguageBag::pkEventLanguage[24], "击中横梁！");
    EXPECT_EQ(LanguageBag::pkEventLanguage.size(), 33u);
    // The event numbers have gaps, so a lookup must allow for a missing key.
    EXPECT_FALSE(LanguageBag::pkEventLanguage.contains(19));
    EXPECT_EQ(LanguageBag::PKFAILBTNTXT.size(), 10u);
}

TEST(LanguageBag, GivesServerErrorTextsFromTheTextsOfTheFirstCall) {
    LanguageCofObj::init(languageFile(Value::object({{"1400025", "球员不存在"},
                                                     {"220001", "账号已在其他设备登录"},
                                                     {"50000503", "次数已用完"},
                                                     {"10000026", "不该出现"},
                                                     {"1100010", "不该出现"},
                                                     {"MSG_1186", "含有非法字符"}})));
    EXPECT_EQ(LanguageBag::getExceptionDesc(1400025), "球员不存在");
    // Some codes borrow another code's text: 220011 reads 220001, 10000026 reads 50000503 even
    // though the file has an entry of its own for it, and MSG_1188 reads MSG_1186.
    EXPECT_EQ(LanguageBag::getExceptionDesc(220011), "账号已在其他设备登录");
    EXPECT_EQ(LanguageBag::getExceptionDesc(10000026), "次数已用完");
    EXPECT_EQ(LanguageBag::getExceptionDesc(1100010), "该礼包不能重复购买");
    EXPECT_EQ(LanguageBag::getExceptionDesc(1600039), "该球员已存在其他阵型中");
    EXPECT_EQ(LanguageBag::getExceptionDesc(10000044), "足球宝贝替补席不足");
    EXPECT_EQ(LanguageBag::getExceptionDesc("MSG_1188"), "含有非法字符");
    EXPECT_EQ(LanguageBag::getExceptionDesc(400007), "");
    EXPECT_EQ(LanguageBag::getExceptionDesc(1400001), "");  // a known code without wording
    // nullopt marks a code that is not known at all, as opposed to the empty string of a known
    // code without wording.
    EXPECT_EQ(LanguageBag::getExceptionDesc(1400018), std::nullopt);
    EXPECT_EQ(LanguageBag::getExceptionDesc(1600012), std::nullopt);
    EXPECT_EQ(LanguageBag::getExceptionDesc(0), std::nullopt);

    // A later file no longer changes the descriptions, so the texts must be loaded before the
    // first getExceptionDesc.
    LanguageCofObj::init(languageFile(Value::object({{"1400025", "新的说法"}})));
    EXPECT_EQ(LanguageBag::getExceptionDesc(1400025), "球员不存在");
}

TEST(LanguageBag, MasksEveryListedWordInListOrder) {
    const auto& words = LanguageBag::wordFilter();
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(LanguageBag::replace("今天比赛真精彩"), "今天比赛真精彩");
    EXPECT_EQ(LanguageBag::replace(""), "");
    // Each two-character word becomes two stars, so three in a row give six.
    EXPECT_EQ(LanguageBag::replace("傻瓜傻瓜傻瓜！"), "******！");
    EXPECT_EQ(LanguageBag::replace("王八蛋"), "**");  // the longer word wins over the shorter one it holds
    // Matching is case-sensitive: only the lower-case word is masked.
    EXPECT_EQ(LanguageBag::replace("damn DAMN"), "** DAMN");
    // An empty entry would match at every position of any text.
    for (const auto& w : words) EXPECT_FALSE(w.empty());
}

TEST(LanguageBag, SuggestsTeamNamesOfTheFourParts) {
    LanguageCofObj::init(
        languageFile(Value::object({{"100502", "天"}, {"106704", "无"}, {"100500", "月"}, {"107410", "金"}})));
    EXPECT_EQ(LanguageBag::qianArrAY().size(), 26u);
    const auto& middle = LanguageBag::xinArray()[0];
    ASSERT_EQ(middle.size(), 184u);
    EXPECT_EQ(middle[0], "1");
    EXPECT_EQ(middle[9], "10");
    EXPECT_EQ(middle[30], "天");
    EXPECT_EQ(middle[66], "无");
    EXPECT_EQ(middle[102], "月");
    EXPECT_EQ(middle[117], "金");
    EXPECT_EQ(middle[158], "A");
    EXPECT_EQ(middle[183], "Z");
    const auto& tails = LanguageBag::mingArray();
    ASSERT_EQ(tails.size(), 202u);
    // A set drops repeats, so an equal size proves that no tail is listed twice.
    EXPECT_EQ(std::set<std::string>(tails.begin(), tails.end()).size(), 202u);

    // A fixed seed keeps a failure repeatable.
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 200; ++i) {
        std::string name = LanguageBag::initText([&] { return unit(gen); });
        // Two capital letters, a middle part and a tail of at least one byte each give four or
        // more.
        ASSERT_GE(name.size(), 4u);
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0])) &&
                    std::isupper(static_cast<unsigned char>(name[1])));
        EXPECT_TRUE(std::any_of(tails.begin(), tails.end(), [&](const std::string& t) { return name.ends_with(t); }));
    }
    // The extremes of the random source pick the first and the last entry of each part; a value
    // just under 1 must not run past the end of a list.
    EXPECT_EQ(LanguageBag::initText([] { return 0.0; }), "AA1" + tails.front());
    EXPECT_EQ(LanguageBag::initText([] { return 0.999999; }), "ZZZ" + tails.back());
}

}  // namespace
}  // namespace dugout
