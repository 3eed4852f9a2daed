// The shipped tables and texts, read from the pack as the client reads them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/ConfigManager.h"
#include "game/gameConfigData/EquipCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/gameConfigData/PackageCenterCofObj.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/gameConfigData/PlayerGropCofObj.h"
#include "game/gameConfigData/PropCofObj.h"
#include "game/gameConfigData/RewardCofObj.h"
#include "game/gameConfigData/TaskCofObj.h"
#include "game/gameConfigData/TeamLogoCofObj.h"
#include "game/gameConfigData/VipCofData.h"
#include "game/gameConfigData/WCCalendarCofObj.h"
#include "game/gameConfigData/WCLineupCofObj.h"
#include "game/gameConfigData/WCTeamCofObj.h"
#include "game/modules/DataModules/Coach.h"
#include "game/modules/DataModules/TaskDefine.h"
#include "game/modules/DataModules/WCTeamInfo.h"
#include "game/modules/view/teamplayer/TeamPlayerEnum.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "game/utils/MathUtil.h"
#include "platform/core/Log.h"

namespace dugout {
namespace {

// Reads a whole file of the pack as raw bytes; binary mode keeps the compressed data from being
// altered by newline translation. A file that cannot be opened is a non-fatal failure naming the
// path, and the caller then gets an empty vector.
std::vector<std::uint8_t> packed(const std::string& path) {
    std::ifstream in(std::string(DUGOUT_PACK_DIR) + "/" + path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), {}};
}

// Loads every registered table from the pack before each case. The registry is a member, but the
// rows land in static tables such as PlayerCofObj::dataHash, and the cases read those directly.
class PackedTables : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& name : registry.fileNames()) {
            auto report = registry.getGameCof(name, packed("assets/dynamicAssets/config/" + name + ".dp"));
            // These are EXPECT and not ASSERT, so one run reports every table that fails and not
            // just the first.
            EXPECT_TRUE(report.readable) << name;
            EXPECT_GT(report.rows, 0) << name;
            // The streamed message is evaluated only when the check fails, so front() is never
            // called on an empty list. The cases below that print lacking.front() or
            // missing.front() rely on the same rule.
            EXPECT_TRUE(report.problems.empty()) << report.problems.front();
        }
    }
    ConfigManager registry;
};

TEST_F(PackedTables, RegisterTheFourteenTablesInOrder) {
    // SetUp loads in this order, so moving a name changes which tables are already filled when a
    // later one is read.
    EXPECT_EQ(registry.fileNames(),
              (std::vector<std::string>{"t_mission_define", "t_package_center", "t_player", "t_prop", "t_equipment",
                                        "t_reward", "t_player_group_config", "t_player_config", "t_vip_config",
                                        "t_world_cup_team_config", "t_world_cup_time_table", "t_lineup",
                                        "t_award_config", "t_logo_rule"}));
}

TEST_F(PackedTables, HoldFootballersOfEveryQualityAndPositionAndTheSpecialCards) {
    int footballers = 0;
    std::set<std::pair<int, int>> kinds;
    std::set<int> types;
    std::set<std::string> names;
    for (const auto& [id, p] : PlayerCofObj::dataHash) {
        types.insert(p->type);
        // insert reports false for a name already seen. The check runs before the type filter, so
        // special cards may not share a name with a footballer either.
        EXPECT_TRUE(names.insert(p->name).second) << p->name;
        if (p->type != Player::TYPE_General) continue;
        ++footballers;
        kinds.insert({p->quality, p->position});
    }
    EXPECT_GE(footballers, 300);
    // Nine qualities by four positions make 36 pairs. The set holds distinct pairs, so a missing
    // combination lowers the count and an unexpected quality or position raises it.
    EXPECT_EQ(kinds.size(), 9u * 4u);
    EXPECT_TRUE(types.contains(Player::TYPE_EXP));
    EXPECT_TRUE(types.contains(Player::TYPE_FP));
    EXPECT_TRUE(types.contains(Player::TYPE_ACTIVITY));
    // Qualities run from 0 to MAX_QUALITY - 1, and each needs a chip count above zero.
    for (int q = 0; q < Player::MAX_QUALITY; ++q) EXPECT_GT(PlayerConfigCofobj::getNeedChipCount(q), 0) << q;
}

TEST_F(PackedTables, GiveEveryFootballerHisPortraitsAndHisClubsCrest) {
    // Cards show the bust, slots, lists and the match's duel the head, and cards the crest of his club.
    std::vector<std::string> lacking;
    // Both formats of a picture are required, and each one that is absent is listed separately.
    auto need = [&](const std::string& file) {
        for (const char* ext : {".png", ".atf"}) {
            // The error_code overload of exists does not throw; a path that cannot be examined
            // simply counts as lacking.
            std::error_code ec;
            std::string path = std::string(DUGOUT_PACK_DIR) + "/assets/dynamicAssets/" + file + ext;
            if (!std::filesystem::exists(path, ec)) lacking.push_back(file + ext);
        }
    };
    // The loop does not filter by type, so special cards need both portraits too.
    for (const auto& [id, p] : PlayerCofObj::dataHash) {
        need("portrait/portrait" + std::to_string(p->logoId));
        need("img/p_" + std::to_string(p->logoId));
        // A teamid of 0 means no club, hence no crest to look for.
        if (p->teamid != 0) need("img/t_" + std::to_string(p->teamid));
    }
    // Without a lower bound, an empty table would let the loop above pass without checking
    // anything.
    EXPECT_GE(PlayerCofObj::dataHash.size(), 300u);
    EXPECT_TRUE(lacking.empty()) << lacking.size() << " missing, the first " << lacking.front();
}

TEST_F(PackedTables, NamePicturesOnlyForTheIdsTheyHoldAndThePackHasEveryOneOfThem) {
    // An empty name is turned down before the path is built, as it would otherwise ask for a file
    // called just ".png".
    auto inPack = [](const std::string& name) {
        std::error_code ec;
        return !name.empty() &&
               std::filesystem::exists(std::string(DUGOUT_PACK_DIR) + "/assets/dynamicAssets/img/" + name + ".png", ec);
    };
    std::vector<std::string> lacking;
    auto need = [&](const std::string& name, int id) {
        // An empty name says nothing in a failure message, so the id that was asked for is
        // reported in its place.
        if (!inPack(name)) lacking.push_back(name.empty() ? "no name for " + std::to_string(id) : name);
    };
    // The crest is named by the row's logoId, not by the key under which the row is stored.
    for (const auto& [id, logo] : TeamLogoCofObj::dataHash) need(PictureName::crest(logo->logoId), logo->logoId);
    for (const auto& [id, p] : PlayerCofObj::dataHash) {
        if (p->teamid != 0) need(PictureName::crest(p->teamid), p->teamid);
        need(PictureName::portrait(p->logoId), p->logoId);
    }
    for (const auto& team : WCTeamCofObj::datas) need(PictureName::crest(team->teamId), team->teamId);
    need(PictureName::crest(PictureName::UNKNOWN_RIVAL_CREST), PictureName::UNKNOWN_RIVAL_CREST);
    for (const auto& [id, prop] : PropCofObj::dataHash) need(PictureName::prop(id), id);
    // Each piece is asked for twice, with its exclusive footballer and without, because both forms
    // must lead to a picture that exists.
    for (const auto& [id, e] : EquipCofObj::dataHash) {
        need(PictureName::equipment(id, e->type, e->quality, e->exclusivePlayerId), id);
        need(PictureName::equipment(id, e->type, e->quality), id);
    }
    // Heads start at 0, since there is a picture for having no coach; figures start at 1.
    // COACH_COUNT itself is a valid coach, which is why both loops include it and why COACH_COUNT
    // + 1 serves as a spoiled id below.
    for (int coach = 0; coach <= coach::Coach::COACH_COUNT; ++coach) need(PictureName::coachHead(coach), coach);
    for (int coach = 1; coach <= coach::Coach::COACH_COUNT; ++coach) need(PictureName::coachFigure(coach), coach);
    EXPECT_TRUE(lacking.empty()) << lacking.size() << " lacking, the first " << lacking.front();

    // Ids a reply may bring that no table holds: none, negative, made up, or not a number at all.
    const int spoiled[] = {0, -3, -353, 987654321, coach::Coach::COACH_COUNT + 1};
    for (int id : spoiled) {
        EXPECT_EQ(PictureName::crest(id), "") << id;
        EXPECT_EQ(PictureName::prop(id), "") << id;
        EXPECT_EQ(PictureName::portrait(id), "") << id;
        EXPECT_EQ(PictureName::coachFigure(id), "") << id;
        // Zero is left out here because it does have a head, checked further down as c_head_0.
        if (id != 0) {
            EXPECT_EQ(PictureName::coachHead(id), "") << id;
        }
    }
    // A piece as a spoiled reply may give it: no type and quality (a material of no id), a quality or a type
    // beyond the catalogue's, a material or a footballer no row names.
    for (const auto& [type, quality, id, exclusive] : std::vector<std::tuple<int, int, int, int>>{
             {0, 0, 0, 0}, {1, 99, 1, 0}, {9, 1, 1, 0}, {-1, 1, 1, 0}, {0, 0, 987654321, 0}, {1, 1, 1, 987654321}})
        EXPECT_EQ(PictureName::equipment(id, type, quality, exclusive), "") << type << "/" << quality << "/" << id;
    // Zero is therefore valid for heads alone; crests, props, portraits and figures give it no
    // name.
    EXPECT_EQ(PictureName::coachHead(0), "c_head_0") << "the head of no coach";
    // Any logo from the table will do: it serves as a known good id from which the broken variants
    // below are built.
    const int logo = TeamLogoCofObj::getLogoIds().front();
    EXPECT_EQ(PictureName::crest(Value(logo)), "t_" + std::to_string(logo));
    // An id may arrive as a number or as a string of digits, and both must give the same name.
    EXPECT_EQ(PictureName::crest(Value(std::to_string(logo))), "t_" + std::to_string(logo));
    // Each value must be refused and not bent into an id. 4294967296 is 2^32, so adding it to the
    // logo gives a number that would wrap round to the valid logo if cut to 32 bits; the trailing
    // x and the 2.5 catch a parser that stops early or truncates.
    for (const Value& id : {Value(), Value(""), Value("abc"), Value(std::to_string(logo) + "x"), Value(-353),
                            Value(4294967296.0 + logo), Value(2.5), Value::array()})
        EXPECT_EQ(PictureName::crest(id), "") << id.asString();
    EXPECT_EQ(PictureName::url(""), "") << "no address for no picture";
    EXPECT_NE(PictureName::url("t_" + std::to_string(logo)), "");
}

TEST_F(PackedTables, NameOnlyRowsThatExist) {
    // Follows every id that one table holds about another, so that a row removed from one table
    // shows up as a dangling reference here.
    for (const auto& g : PlayerGropCofObj::dataList()) {
        for (int p : g->players) EXPECT_TRUE(PlayerCofObj::get(p)) << "combination " << g->id << " player " << p;
    }
    for (const auto& [id, t] : TaskCofObj::dataHash) EXPECT_TRUE(RewardCofObj::get(t->rewardId)) << "mission " << id;
    for (const auto& p : PackageCenterCofObj::dataHash) {
        EXPECT_TRUE(RewardCofObj::get(p->rewardId)) << "package " << p->id;
        // A package's icon is the id of a prop, so it is looked up in the prop table.
        EXPECT_TRUE(PropCofObj::dataHash.contains(p->iconIndex)) << "package " << p->id;
    }
    for (const auto& [id, r] : RewardCofObj::dataHash) {
        for (const auto& item : r->item) {
            // equipmentId holds an equipment id or a prop id depending on the category, so the
            // category decides which table must know it.
            bool known = item.category == ItemData::CATEGORY_EQUIP ? EquipCofObj::dataHash.contains(item.equipmentId)
                                                                   : PropCofObj::dataHash.contains(item.equipmentId);
            EXPECT_TRUE(known) << "reward " << id << " item " << item.equipmentId;
        }
        for (int p : r->player) EXPECT_TRUE(PlayerCofObj::get(p)) << "reward " << id;
    }
    for (const auto& [id, e] : EquipCofObj::dataHash) {
        // Zero means that the piece belongs to no particular footballer.
        if (e->exclusivePlayerId) {
            EXPECT_TRUE(PlayerCofObj::get(e->exclusivePlayerId)) << "equipment " << id;
        }
    }
    for (const auto& t : WCTeamCofObj::datas) {
        // The award cells are kept as text and converted here. The first two are logo ids and the
        // third is a player id.
        EXPECT_TRUE(TeamLogoCofObj::getTeamLogoCofObjById(Value(t->award[0]).asInt())) << t->name;
        EXPECT_TRUE(TeamLogoCofObj::getTeamLogoCofObjById(Value(t->award[1]).asInt())) << t->name;
        EXPECT_TRUE(PlayerCofObj::get(Value(t->award[2]).asInt())) << t->name;
        EXPECT_TRUE(WCLineupCofObj::getLineup(t->teamId)) << t->name;
        // The unlocked team plays the fixtures of the team it stands in for.
        const int fixturesOf = t->teamId == WCTeamCofObj::chinaId ? WCTeamCofObj::glbyId : t->teamId;
        // A team in a group of four meets three others, hence at least three fixtures.
        EXPECT_GE(WCCalendarCofObj::getCalendar(fixturesOf).size(), 3u) << t->name;
        for (const auto& need : t->needPIds) {
            // A team without required players holds one empty string instead of an empty list, so
            // the blank has to be skipped before conversion.
            if (!need.empty()) {
                EXPECT_TRUE(PlayerCofObj::get(Value(need).asInt())) << t->name;
            }
        }
    }
    // ASSERT stops the case here, because both pointers are dereferenced below.
    ASSERT_TRUE(WCTeamCofObj::china);
    ASSERT_TRUE(WCTeamCofObj::glby);
    // Eight groups of four in the draw, which leaves out one of the two teams that share a group.
    EXPECT_EQ(WCTeamCofObj::datas.size(), 33u);
    EXPECT_EQ(WCTeamCofObj::china->group, WCTeamCofObj::glby->group);
    EXPECT_TRUE(WCCalendarCofObj::getCalendar(WCTeamCofObj::chinaId).empty());
    std::map<std::string, int> groups;
    for (const auto& t : WCTeamCofObj::datas)
        if (t->teamId != WCTeamCofObj::chinaId) ++groups[t->group];
    EXPECT_EQ(groups, (std::map<std::string, int>{
                          {"1", 4}, {"2", 4}, {"3", 4}, {"4", 4}, {"5", 4}, {"6", 4}, {"7", 4}, {"8", 4}}));
    // The stage prizes' players.
    for (int p : {1001, 1002, 1003}) EXPECT_TRUE(PlayerCofObj::get(p)) << p;
}

// A mission's progress reads "done/goal" under its purpose: the goal is the count its purpose names
// ("进行2场友谊赛" is played to 2), so that the figure beside the words agrees with them.
TEST_F(PackedTables, CountEachMissionToTheNumberItsPurposeNames) {
    constexpr int kElevenOnThePitch = 20;  // a state, not a count: eleven fielded or not, done at 1
    int counted = 0;
    for (const auto& [id, t] : TaskCofObj::dataHash) {
        // Only normal and daily missions are held to this rule; other categories are passed over.
        if (t->category != TaskDefine::CATEGORY_NORMAL_MISSION && t->category != TaskDefine::CATEGORY_DAILY_MISSION)
            continue;
        if (t->property == kElevenOnThePitch) continue;
        // Finds the first digit by byte position. In "进行2场友谊赛" it is at byte 6, after two
        // three-byte characters; stoi then reads "2" and stops at the next character.
        const auto digits = t->purpose.find_first_of("0123456789");
        // A purpose without digits names no count. Leaving here also matters for the next step, as
        // substr throws when given npos.
        if (digits == std::string::npos) continue;
        EXPECT_EQ(t->goal(), std::stoi(t->purpose.substr(digits))) << "mission " << id << " " << t->purpose;
        ++counted;
    }
    // Guards against the filters above skipping so many missions that the case proves nothing.
    EXPECT_GE(counted, 15);
}

TEST_F(PackedTables, HoldEveryPropAndLevelThatTheGameNames) {
    // The named constants and the bare numbers are checked alike: each id must have a row in the
    // prop table.
    for (int id : {Prop::PROP_SPEAKER,
                   Prop::PROP_MAKEUP_SIGN_CARD,
                   Prop::PROP_VIP_WEEK_CARD,
                   Prop::PROP_GODBALL,
                   Prop::PROP_POWER_POTION,
                   Prop::PROP_STAR_PACK,
                   Prop::PROP_SENIOR_STAR_PACK,
                   Prop::PROP_PEAK_STAR_PACK,
                   Prop::PROP_LEGEND_STAR_PACK,
                   35,
                   36,
                   38,
                   39,
                   40,
                   190,
                   192,
                   193,
                   194,
                   195,
                   196,
                   199,
                   200,
                   206}) {
        EXPECT_TRUE(PropCofObj::dataHash.contains(id)) << id;
    }
    // MAX_LEVEL is itself a level, so the loop includes it, and level 0 needs a row as well.
    for (int level = 0; level <= VipCofData::MAX_LEVEL; ++level) EXPECT_TRUE(VipCofData::get(level)) << level;
}

// The club's coins are named 金币 wherever a shipped text or prop names them, so that one purse never reads
// under two names on the way from a task's list to the pop-up that pays it.
TEST_F(PackedTables, NameTheCoinsOneWayInEveryTextAndProp) {
    // The texts are not among the fourteen tables that SetUp loads, so they are read here.
    ASSERT_EQ(LanguageCofObj::init(packed("assets/buildAssets/language.dp")), "");
    int coins = 0;
    // Fails on either of the two other names and counts the texts that use the right one. A text
    // counts once however often it repeats the word.
    auto check = [&](const std::string& where, const std::string& text) {
        for (const char* other : {"球币", "金钱"})
            EXPECT_EQ(text.find(other), std::string::npos) << where << " " << text;
        if (text.find("金币") != std::string::npos) ++coins;
    };
    // The table holds the built-in texts as well as those of the file, so both are searched.
    for (const auto& [id, text] : LanguageCofObj::dataHash) check("text " + id, text);
    for (const auto& [id, prop] : PropCofObj::dataHash) {
        check("prop " + std::to_string(id), prop->name);
        check("prop " + std::to_string(id), prop->summary);
    }
    EXPECT_GT(coins, 20) << "the coins are named somewhere";
}

// The settings that the sandbox sends at login, read as the client reads them.
TEST(ShippedSettings, AnswerEveryAccessorTheGameUses) {
    // These settings come from a plain TSV file in the resources directory, not from the pack, so
    // the case does without the fixture.
    std::ifstream in(std::string(DUGOUT_RESOURCES_DIR) + "/tables/t_config.tsv");
    ASSERT_TRUE(in);
    Value rows = Value::array();
    std::string line;
    // The header must be consumed first, or its column titles would be taken for a setting.
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        // Splits at the first TAB only, so a value may contain further TABs. The id becomes a
        // number while the value stays text for the accessors to interpret.
        auto tab = line.find('\t');
        Value row;
        row.set("id", Value(line.substr(0, tab)).asInt());
        row.set("value", line.substr(tab + 1));
        rows.push(std::move(row));
    }
    ConfigCofObj::recevie(rows);
    // This key must be absent from the table once the rows have been received.
    EXPECT_FALSE(ConfigCofObj::dataHash.contains(ConfigCofObj::NEVER_KEPT));
    EXPECT_GT(ConfigCofObj::getPowerRecoverTime(), 0);
    // The count starts at 1: the first step costs 0 and the second is the first with a price.
    EXPECT_EQ(ConfigCofObj::getBuyPowerFK(1), 0);
    EXPECT_GT(ConfigCofObj::getBuyPowerFK(2), 0);
    EXPECT_EQ(ConfigCofObj::getTranferPriceList().size(), 4u);
    EXPECT_GT(ConfigCofObj::getNeedSkillBookCount(1), 0);
    EXPECT_GT(ConfigCofObj::getTariningTime(0), 0);
    EXPECT_GT(ConfigCofObj::getTariningOpenLevel(9, 3), 0);
    EXPECT_GT(ConfigCofObj::getTariningTimes(3, 3), 0);
    EXPECT_GT(ConfigCofObj::getBuySalaryCapMaxTimes(), 1);
    EXPECT_GT(ConfigCofObj::arenaMaxCount(), 0);
    EXPECT_GT(ConfigCofObj::getCostContributionByPostion(4), 0);
    EXPECT_GT(ConfigCofObj::copyPlayerexpend(1001, 5), 0);
    EXPECT_GT(ConfigCofObj::getExclusiveRate(), 1000);
    const Value& tower = ConfigCofObj::getEuropeanClubCfg();
    EXPECT_EQ(tower["layerConfigs"].size(), 10u);
    // Each skip lands on the floor after its last skipped one: a floor the tower has.
    for (const char* last : {"skipCostFpLayer", "skipCostFkLayer"}) {
        EXPECT_GE(tower[last].asInt(), 1) << last;
        // With ten layers the last skipped one may be 9 at most: 9 + 1 = 10 exists, while 10 + 1
        // would lie above the top.
        EXPECT_LE(tower[last].asInt() + 1, static_cast<int>(tower["layerConfigs"].size())) << last;
    }
    EXPECT_LT(tower["skipCostFpLayer"].asInt(), tower["skipCostFkLayer"].asInt()) << "coupons skip further";
    EXPECT_GT(ConfigCofObj::getSkillShootProbability(3, 1), 0);
    EXPECT_FALSE(ConfigCofObj::getGameGuid().empty());
    EXPECT_EQ(ConfigCofObj::getCircuitEctypePlayer(2000), 1972);
}

// A quality's word names the colour its cards and names are drawn in: "红色前锋" on a gold plate reads as a
// fault. The plainest cards, drawn in grey, are the white ones.
TEST(PackedLanguage, EachQualityIsNamedForTheColourItIsDrawnIn) {
    // The texts have to be in place before TeamPlayerEnum::inits, as its quality words are
    // compared with them below.
    ASSERT_EQ(LanguageCofObj::init(packed("assets/buildAssets/language.dp")), "");
    TeamPlayerEnum::inits();
    // Seven colours serve nine qualities, so some qualities share a colour and must then share its
    // word too.
    const std::map<std::uint32_t, std::string> colourWord = {{0x7F7F7F, "白色"}, {0x255BA3, "蓝色"}, {0x8544BA, "紫色"},
                                                             {0xD92526, "红色"}, {0xFC6B28, "橙色"}, {0xFFAB00, "金色"},
                                                             {0xFFFFFF, "彩色"}};
    for (int quality = 0; quality <= 8; ++quality) {
        // Adds the quality to every failure message inside the loop, which would otherwise not say
        // which round failed.
        SCOPED_TRACE(quality);
        const auto word = colourWord.find(ColorUtile::getQuality(quality));
        // A colour outside the map ends the case, because the iterator is dereferenced next.
        ASSERT_NE(word, colourWord.end());
        EXPECT_EQ(LanguageBag::getQualityStr(quality), word->second);
        // The squad's own table of the first six agrees (its seventh, quality 6, takes the gold word).
        if (quality <= 5) {
            EXPECT_EQ(TeamPlayerEnum::QUALITY_TXT_ARR[static_cast<std::size_t>(quality)], word->second);
        }
    }
}

TEST(PackedLanguage, HoldsEveryTextThatTheLookupsName) {
    std::vector<std::string> missing;
    // The handler records the name of each text that a lookup asks for in vain. It must be
    // installed before the lookups run, and it holds a reference to the local vector.
    log::setMissingHandler([&](std::string_view kind, std::string_view name) { missing.emplace_back(name); });
    ASSERT_EQ(LanguageCofObj::init(packed("assets/buildAssets/language.dp")), "");
    LanguageBag::initStaticString();
    // The results are dropped on purpose: only the handler's record counts. The range goes past
    // the valid codes of several lookups, so an unknown code must return without asking for a text
    // that does not exist.
    for (int code = 0; code <= 9; ++code) {
        LanguageBag::getQualityStr(code);
        LanguageBag::getPostionStr(code, false);
        LanguageBag::getLineUpStr(code);
        LanguageBag::getTrainingPropertyName(code);
        LanguageBag::getUnionPostName(code);
        LanguageBag::getCircuitName(code);
        LanguageBag::getUnionWFInfo(code, true);
        LanguageBag::getUnionWFInfo(code, false);
        LanguageBag::getPlayerGropInfo(code, 5);
    }
    for (int view :
         {161, 159, 604, 160, 139, 603, 610, 162, 144, 114, 129, 116, 605, 119, 158, 117, 1705, 171, 135, 1041, 606}) {
        // Each of these views needs a text that is not empty, a stricter demand than in the loop
        // above.
        EXPECT_NE(LanguageBag::getFunInfo(view), "") << view;
    }
    LanguageBag::getWords(100323);
    // Every part of one name gets the same fraction: i = 3 gives 0.3 for all of them. The values
    // run from 0.0 to 0.9, spreading the picks over the lists from which names are built.
    for (int i = 0; i < 50; ++i) LanguageBag::initText([i] { return (i % 10) / 10.0; });
    EXPECT_TRUE(missing.empty()) << missing.front();
    EXPECT_EQ(LanguageBag::getExceptionDesc(10000026), "今日可挑战次数已用完");
    // The description must equal the table's own text, and the next check rules out that both are
    // merely empty.
    EXPECT_EQ(LanguageBag::getExceptionDesc(1400025), LanguageBag::getWords(1400025));
    EXPECT_NE(LanguageBag::getExceptionDesc(1400025), "");
    // Removes the handler before the vector it refers to goes out of scope; a later missing text
    // would otherwise write to a dead object.
    log::setMissingHandler(nullptr);
}

}  // namespace
}  // namespace dugout
