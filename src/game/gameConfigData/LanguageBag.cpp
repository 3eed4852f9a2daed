/*
 * Supplies the texts the client shows, most of them from the language table in
 * LanguageCofObj::dataHash, by text id or by a game code that is first mapped to an id. The
 * getWords() overloads meet in the one that takes a text key, which logs a missing text and fills
 * in arguments. The language table must be filled before initStaticString() and before the first
 * call of getFunInfo() or getExceptionDesc(), since these build their tables from it and keep
 * them. The last two methods make random names and mask filtered words.
 */
#include "game/gameConfigData/LanguageBag.h"

#include <fmt/format.h>

#include <cmath>

#include "game/gameConfigData/LanguageCofObj.h"
#include "game/modules/DataModules/Coach.h"
#include "game/modules/view/teamplayer/TeamPlayerEnum.h"
#include "game/utils/StringUtil.h"
#include "platform/core/Log.h"

namespace dugout {

namespace {

// Goes through getWords(), so a missing id is logged; quietWords() below is the silent
// counterpart.
std::string words(std::int64_t id) {
    return LanguageBag::getWords(id);
}

// A code table: code to text id.
std::string lookup(std::initializer_list<std::pair<int, std::int64_t>> table, int code) {
    // A code outside the table gives an empty text and no log entry, since no text id was looked
    // up.
    for (const auto& [c, id] : table) {
        if (c == code) return words(id);
    }
    return "";
}

// The exception codes whose text is the language text of the code itself, as inclusive ranges.
constexpr std::pair<std::int64_t, std::int64_t> kExceptionRanges[] = {
    {10011, 10012},       {100007, 100007},   {200000, 200003},     {220000, 220011},     {310002, 310002},
    {400001, 400015},     {600001, 600022},   {810001, 810004},     {820001, 820003},     {1000000, 1000010},
    {1010000, 1010000},   {1020000, 1020001}, {1100000, 1100010},   {1200000, 1200002},   {1200006, 1200007},
    {1300000, 1300004},   {1300006, 1300007}, {1400000, 1400017},   {1400019, 1400034},   {1500000, 1500023},
    {1500027, 1500029},   {1500031, 1500031}, {1600000, 1600011},   {1600013, 1600021},   {1600028, 1600030},
    {1600032, 1600040},   {1700000, 1700011}, {1800000, 1800012},   {1800014, 1800016},   {1800025, 1800026},
    {1900000, 1900001},   {2100000, 2100011}, {2200001, 2200010},   {2300000, 2300007},   {2400000, 2400004},
    {2500000, 2500000},   {2600000, 2600007}, {2700000, 2700001},   {2700011, 2700015},   {2800000, 2800004},
    {2900000, 2900012},   {3000000, 3000000}, {10000011, 10000035}, {10000037, 10000038}, {10000043, 10000045},
    {21600001, 21600014},
};

// Codes that show the text of another id.
constexpr std::pair<std::string_view, std::string_view> kExceptionAliases[] = {
    {"220011", "220001"},      {"400014", "10000022"},   {"600006", "50000059"},   {"600013", "600011"},
    {"1200002", "50000060"},   {"1200007", "50000061"},  {"1600028", "102251"},    {"1600029", "50000507"},
    {"2200001", "2100011"},    {"2600005", "1000003"},   {"2900003", "1000003"},   {"2900009", "50000062"},
    {"3000000", "50000063"},   {"10000018", "105077"},   {"10000019", "600022"},   {"10000026", "50000503"},
    {"10000044", "600000112"}, {"10000045", "90000052"}, {"MSG_1181", "103627"},   {"MSG_1182", "103630"},
    {"MSG_1184", "103623"},    {"MSG_1185", "103624"},   {"MSG_1187", "MSG_1186"}, {"MSG_1188", "MSG_1186"},
    {"MSG_1189", "50000064"},
};

// Codes whose text the client words itself.
constexpr std::pair<std::string_view, std::string_view> kExceptionLiterals[] = {
    {"10011", "该帐号不是游客帐号"},
    {"10012", "该帐号已存在"},
    {"220009", ""},
    {"400006", ""},
    {"400007", ""},
    {"400008", ""},
    {"1100010", "该礼包不能重复购买"},
    {"1500022", "您今天得补充次数用光了"},
    {"1500027", "激活码已使用"},
    {"1500028", "激活码不存在"},
    {"1500029", "每个玩家只能领取一次"},
    {"1500031", "疯狂砸金蛋活动未开启"},
    {"1600039", "该球员已存在其他阵型中"},
    {"1600040", "该球员是主力不能被分解"},
    {"1800025", "专属合成材料不够"},
    {"1800026", "被吞噬装备品质过高"},
    {"2700011", "比赛层数与当前层数不符"},
    {"2700012", "该层不存在"},
    {"2700013", "挑战次数不足"},
    {"2700014", "已经进行过次数购买"},
    {"2700015", "条件不足，不能跳过比赛"},
    {"10000035", "答题次数不足"},
    {"10000037", "世界杯答题次数已满无法增加答题次数"},
    {"10000038", "已经答过该题了"},
    {"10000043", "此奖励已领取"},
    {"21600014", "兑换奖券不足"},
};

// These codes are not numbers, so they cannot be part of the ranges and are listed one by one.
constexpr std::string_view kExceptionNames[] = {
    "MSG_0001", "MSG_0002", "MSG_0010", "MSG_0011", "MSG_0012", "MSG_0013", "MSG_0014",
    "MSG_0015", "MSG_0016", "MSG_0017", "MSG_1180", "MSG_1181", "MSG_1182", "MSG_1183",
    "MSG_1184", "MSG_1185", "MSG_1186", "MSG_1187", "MSG_1188", "MSG_1189",
};

// The text of an id, or "" without a report: an error code without wording is a known code.
std::string quietWords(std::string_view id) {
    auto it = LanguageCofObj::dataHash.find(std::string(id));
    return it == LanguageCofObj::dataHash.end() ? "" : it->second;
}

// The order of the passes decides which wording wins, as each overwrites the one before. Code
// 10011 first gets its own language text from the ranges and then the fixed wording from the
// literals; 220009 ends up blank on purpose of its empty literal. A literal must therefore stay in
// the last pass.
void buildExceptionTable(std::map<std::string, std::string>& table) {
    for (const auto& [from, to] : kExceptionRanges) {
        for (std::int64_t code = from; code <= to; ++code)
            table[std::to_string(code)] = quietWords(std::to_string(code));
    }
    for (auto name : kExceptionNames) table[std::string(name)] = quietWords(name);
    // The text is taken from the language table, not from the table being built, so an alias does
    // not pick up another code's alias or literal.
    for (const auto& [code, id] : kExceptionAliases) table[std::string(code)] = quietWords(id);
    for (const auto& [code, text] : kExceptionLiterals) table[std::string(code)] = std::string(text);
}

// The live ticker's line for each match event. A free-kick goal (25) is a goal and reads like one.
// Keyed by the match engine's event ids; EVENT_SECOND_HALF (19) and the waits (39-41) have no line.
constexpr std::pair<int, std::int64_t> kEventTexts[] = {
    {1, 100701},   // EVENT_STEAL
    {2, 100703},   // EVENT_SHORTPASS
    {3, 100702},   // EVENT_LONGPASS
    {4, 100704},   // EVENT_CLEARANCEKICK
    {6, 100705},   // EVENT_LONGSHOOT
    {7, 100706},   // EVENT_SHOOT
    {8, 100707},   // EVENT_FOULBALL
    {9, 100708},   // EVENT_FREEKICK
    {10, 100709},  // EVENT_SCORE
    {11, 100710},  // EVENT_FOUL
    {12, 100711},  // EVENT_OFFSIDE
    {13, 100712},  // EVENT_SPOTKICK
    {14, 100713},  // EVENT_KICKCORNER
    {15, 100714},  // EVENT_CHANGE_LINEUP
    {18, 100715},  // EVENT_YELLOW_CARD
    {20, 100716},  // EVENT_GAME_OVER
    {21, 100717},  // EVENT_OG_SCORE
    {22, 100718},  // EVENT_KICK_OFF
    {23, 100719},  // EVENT_KICK_GOAL_UPRIGHT
    {24, 100720},  // EVENT_KICK_GOAL_BEAM
    {25, 100709},  // EVENT_FREE_KICK_SCORE
    {26, 100721},  // EVENT_PENALTY_SCORE
    {27, 100722},  // EVENT_ENTER_EXTRA_ROUND
    {28, 100723},  // EVENT_EXTRA_SECOND_HALF
    {30, 100724},  // EVENT_PLAYER_PENALTY_SHOOT
    {31, 100725},  // EVENT_PLAYER_PENALTY_SCORE
    {32, 100726},  // EVENT_PLAYER_PENALTY_NO_SCORE
    {33, 100727},  // EVENT_SAVE
    {34, 100728},  // EVENT_HITOUT
    {35, 100729},  // EVENT_DRIBBL
    {36, 100718},  // EVENT_SECOND_KICK_OFF
    {37, 100713},  // EVENT_CORNER
    {38, 100708},  // EVENT_FREE_BALL
};

// View id to the feature name: a text id, or a name the client words itself.
struct FunName {
    // A filled literal wins and textId is then not looked up, which is why those rows carry 0:
    // view 1021 shows its literal, view 161 the text 50000065.
    int viewId;
    std::int64_t textId;
    std::string_view literal;
};
constexpr FunName kFunNames[] = {
    {161, 50000065, {}}, {159, 50000066, {}},  {604, 50000067, {}},     {160, 50000068, {}},   {139, 50000069, {}},
    {603, 50000070, {}}, {610, 50000071, {}},  {162, 102410, {}},       {144, 50000074, {}},   {114, 50000075, {}},
    {129, 50000076, {}}, {116, 50000077, {}},  {605, 101413, {}},       {1021, 0, "球员训练"}, {119, 102223, {}},
    {158, 50000072, {}}, {117, 50000364, {}},  {1705, 50000381, {}},    {4001, 0, "球员装备"}, {171, 50000392, {}},
    {135, 50000381, {}}, {1041, 50002001, {}}, {1054, 0, "世界杯联赛"}, {606, 50000073, {}},
};

}  // namespace

// A missing key is reported and gives an empty text, so callers can join the result to other text
// without a check. The arguments are put in only after the text has been found.
std::string LanguageBag::getWords(std::string_view key, const std::vector<Value>& arr) {
    auto it = LanguageCofObj::dataHash.find(std::string(key));
    if (it == LanguageCofObj::dataHash.end()) {
        log::missing("text", key);
        return "";
    }
    return StringUtil::format(it->second, arr);
}

std::string LanguageBag::getWords(std::int64_t key, const std::vector<Value>& arr) {
    // Language keys are text, so the number is looked up by its decimal digits.
    return getWords(std::to_string(key), arr);
}

std::string LanguageBag::getWords(TextId key, const std::vector<Value>& arr) {
    return getWords(key.id, arr);
}

// Tells a missing text from an empty one, and does so without a log entry.
bool LanguageBag::hasWords(std::string_view key) {
    return LanguageCofObj::dataHash.contains(std::string(key));
}

// Fillers are kept and run on each initStaticString() call, so whatever they capture must live as
// long as they do. One added after a call waits for the next.
void LanguageBag::addStaticTextFiller(std::function<void()> filler) {
    fillers_.push_back(std::move(filler));
}

// Runs the registered fillers first, then the fixed ones, then rebuilds its own two containers.
// Both are cleared beforehand: otherwise a second call would append ten more button texts, and old
// event lines could remain.
void LanguageBag::initStaticString() {
    for (const auto& fill : fillers_) fill();
    coach::Coach::initStaticTexts();
    TeamPlayerEnum::inits();
    pkEventLanguage.clear();
    for (const auto& [event, id] : kEventTexts) pkEventLanguage[event] = words(id);
    PKFAILBTNTXT.clear();
    // Both ends are included, so index 0 holds text 50002100 and index 9 holds 50002109.
    for (std::int64_t id = 50002100; id <= 50002109; ++id) PKFAILBTNTXT.push_back(words(id));
}

std::string LanguageBag::getFunInfo(int viewId) {
    // The names are looked up once, on the first call, and kept; initStaticString() does not
    // rebuild them.
    if (!FUN_INFO) {
        FUN_INFO.emplace();
        for (const auto& f : kFunNames) {
            (*FUN_INFO)[f.viewId] = f.literal.empty() ? words(f.textId) : std::string(f.literal);
        }
    }
    auto it = FUN_INFO->find(viewId);
    return it == FUN_INFO->end() ? "" : it->second;
}

std::string LanguageBag::getPlayerGropInfo(int type, int value) {
    if (type < 1 || type > 7) return "";
    std::vector<Value> args;
    args.emplace_back(value);
    // Types 1 to 7 map to consecutive ids, so type 3 uses text 109002, with the value as its only
    // argument.
    return getWords(109000 + (type - 1), args);
}

std::string LanguageBag::levelText(std::int64_t level) {
    return getWords(TextId{102355}) + std::to_string(level);
}

std::string LanguageBag::countText(std::int64_t count) {
    return "x" + std::to_string(count);
}

std::string LanguageBag::getQualityStr(int Quality) {
    // Several qualities share a text: 0 with 1, and 5 with 6. A quality outside 0 to 8 gives an
    // empty text.
    return lookup({{0, 106007},
                   {1, 106007},
                   {2, 106005},
                   {3, 106004},
                   {4, 106003},
                   {5, 106002},
                   {6, 106002},
                   {7, 106001},
                   {8, 106008}},
                  Quality);
}

std::string LanguageBag::getPostionStr(int pos, bool abc) {
    if (abc) {
        static const char* const kShort[] = {"GK", "B", "M", "ST"};
        // The range is tested before the array is indexed; other positions give an empty text, as
        // they do in the worded form below.
        return pos >= 0 && pos < 4 ? kShort[pos] : "";
    }
    return lookup({{0, 105954}, {1, 105955}, {2, 105952}, {3, 105956}}, pos);
}

std::string LanguageBag::getLineUpStr(int pos) {
    return lookup({{1, 101300}, {2, 101301}, {3, 101302}}, pos);
}

std::string LanguageBag::getTrainingPropertyName(int type) {
    return lookup({{0, 103110}, {1, 103108}, {2, 103105}, {3, 103102}}, type);
}

std::string LanguageBag::getUnionPostName(int post) {
    std::string name = lookup({{1, 108012}, {2, 107151}, {3, 107173}}, post);
    // The fallback depends on the post number, not on an empty name, so a known post whose text is
    // missing stays empty instead of showing the fallback text.
    return post >= 1 && post <= 3 ? name : words(108015);
}

std::string LanguageBag::getCircuitName(int id) {
    // Circuit 3 gives 108018; ids outside 1 to 5 share text 108021, the one right after the block.
    return id >= 1 && id <= 5 ? words(108016 + (id - 1)) : words(108021);
}

std::string LanguageBag::getUnionWFInfo(int id, bool islong) {
    if (id < 1 || id > 6) return "";
    // Long and short texts alternate, two ids for each entry: id 2 gives 108002 long and 108003
    // short, id 6 gives 108010 and 108011.
    return words((islong ? 108000 : 108001) + 2 * (id - 1));
}

// No value means an unknown code, while an empty text means a known code without wording; callers
// must keep the two apart. The table is built on the first call.
std::optional<std::string> LanguageBag::getExceptionDesc(std::string_view code) {
    if (DESC_ARRAY.empty()) buildExceptionTable(DESC_ARRAY);
    auto it = DESC_ARRAY.find(std::string(code));
    if (it == DESC_ARRAY.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> LanguageBag::getExceptionDesc(std::int64_t code) {
    return getExceptionDesc(std::to_string(code));
}

// Joins two letters, one entry of the first list in xinArray() and one of mingArray(), using four
// random numbers in that order.
std::string LanguageBag::initText(const std::function<double()>& random) {
    auto pick = [&](const std::vector<std::string>& list, std::size_t n) {
        // random() must not be negative, as the result is cast to an unsigned index. With n = 26,
        // 0.5 gives index 13, and a result of exactly 1.0 gives 26, which the min() below brings
        // back to 25. Each list must hold at least n entries.
        auto i = static_cast<std::size_t>(std::floor(random() * static_cast<double>(n)));
        return list[std::min(i, n - 1)];
    };
    const auto& letters = qianArrAY();
    std::string name = pick(letters, 26);
    name += pick(letters, 26);
    name += pick(xinArray()[0], 184);
    name += pick(mingArray(), 202);
    return name;
}

std::string LanguageBag::replace(std::string_view words) {
    std::string text(words);
    // Words are masked one after another on the text already changed, so list order matters when
    // they overlap: "ab" before "abc" turns "abc" into "**c". The mask is two asterisks whatever
    // the word's length.
    for (const auto& word : wordFilter()) text = StringUtil::replaceAll(text, word, "**");
    return text;
}

}  // namespace dugout
