// The equipment rules that need no screen: the supplier chain, the storage pages, the worn places, the
// upgrade's materials and preview, the handbook's entries and orders, the synthesis materials and lines,
// and the bag's tabs.
#include <gtest/gtest.h>

#include <limits>

#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/UserProp.h"
#include "game/modules/view/bag/BagView.h"
#include "game/modules/view/equip/EquipRules.h"
#include "game/modules/view/equipChange/EquipChangeView.h"
#include "game/modules/view/equipUpgrade/EquipUpgradeView.h"
#include "game/modules/view/newPlayerInfos/PlayerEquipPanel.h"

namespace dugout {
namespace {

using Piece = EquipRules::Piece;

// A catalogue row. The eight coefficients are percentages indexed by quality and all differ, so a
// test that reads the wrong index gets a different number.
std::shared_ptr<Equipment> row(int id, int type, int footballer, int grade, int levelUpExp, int shoot = 100) {
    auto r = std::make_shared<Equipment>();
    r->equipmentId = id;
    r->type = type;
    r->exclusivePlayerId = footballer;
    r->grade = grade;
    r->levelUpExp = levelUpExp;
    r->shoot = shoot;
    r->propertyCoefficients = {50, 60, 70, 80, 90, 100, 115, 130};
    return r;
}

// An owned piece. Its seven experience entries are indexed by quality 0 to 6 and say what the
// piece yields as upgrade material: quality 3 gives 40.
Piece piece(int id, int type, int quality, int grade = 1, int exp = 0, int footballer = 0, int state = 0) {
    auto p = std::make_shared<UserEquipment>();
    p->id = id;
    p->type = type;
    p->quality = quality;
    p->grade = grade;
    p->exp = exp;
    p->exclusivePlayerId = footballer;
    p->state = state;
    p->propertyProvideExps = {10, 20, 30, 40, 50, 60, 70};
    return p;
}

TEST(EquipRules, TheOpenSupplierIsTheNumberOfBinaryDigitsOfTheState) {
    const std::pair<long long, int> cases[] = {{0, 1}, {1, 1},  {2, 2},  {3, 2},  {4, 3}, {7, 3},
                                               {8, 4}, {15, 4}, {16, 5}, {31, 5}, {32, 6}};
    // The state 8 is 1000 in binary, four digits, so supplier 4 is open until 15; 16 opens the
    // fifth. Zero counts as one digit.
    for (auto [state, supplier] : cases) EXPECT_EQ(EquipRules::supplierOf(state), supplier) << state;
}

TEST(EquipRules, TheStorageAlwaysShowsALockedCell) {
    const std::pair<int, int> cases[] = {{0, 1}, {5, 1}, {11, 1}, {12, 2}, {13, 2}, {24, 3}, {25, 3}};
    // Pages hold 12 cells and number size / 12 + 1. A size of 11 leaves its locked cell on page
    // one, while 12 fills that page and needs a second one.
    for (auto [size, pages] : cases) EXPECT_EQ(EquipRules::storagePages(size), pages) << size;
}

// A bag size spoilt on its way (an id where the size belongs, the largest int) had the bag's screens lay out
// a billion cells, until the memory ran out. They lay out at most the most cells shown, and one block more.
TEST(EquipRules, ASizeNoBagReachesIsLaidOutAsTheMostCellsShown) {
    const int most = EquipRules::MOST_SHOWN_CELLS;
    // The value one above the limit checks the edge itself; the other two check that a huge size
    // is cut before it is divided or used to lay out cells.
    for (int size : {987654321, std::numeric_limits<int>::max(), most + 1}) {
        EXPECT_EQ(EquipRules::shownStorage(size), most) << size;
        // The storage screens show 12 cells to a page, the player panel below 9, so the same cut
        // size gives two different page counts.
        EXPECT_EQ(EquipRules::storagePages(size), most / 12 + 1) << size;
        EXPECT_EQ(PlayerEquipPanel::getMaxPage(size), most / 9 + 1) << size;
        EXPECT_EQ(EquipUpgradeView::cellsOf(size, {}, nullptr).size(), std::size_t(most / 12 + 1) * 12) << size;
        EXPECT_EQ(EquipChangeView::cellsOf(size, {}, nullptr).size(), std::size_t(most / 12 + 1) * 12) << size;
    }
    // A negative size counts as an empty storage, which still gets one page: 0 / 12 + 1 pages of
    // 12 cells.
    EXPECT_EQ(EquipRules::shownStorage(-1486618624), 0);
    EXPECT_EQ(EquipChangeView::cellsOf(-1, {}, nullptr).size(), 12u);
    EXPECT_EQ(EquipRules::shownStorage(most), most);
}

TEST(EquipRules, PlacesAreOpenEmptyOrLockedByTheQualityAndWhatIsWorn) {
    std::vector<int> got;
    for (int i = 0; i < 4; ++i) got.push_back(EquipRules::placeStatus(i, 3, 2, Player::TYPE_General));
    // Quality 3 opens three places. The two worn pieces fill the first two (1), the third is open
    // and empty (2), and the fourth is locked (3).
    EXPECT_EQ(got, (std::vector<int>{1, 1, 2, 3}));
    // Cards of these two types wear nothing: every place stays locked, even at quality 4.
    for (int type : {Player::TYPE_EXP, Player::TYPE_FP})
        for (int i = 0; i < 4; ++i) EXPECT_EQ(EquipRules::placeStatus(i, 4, 0, type), 3);
}

TEST(EquipRules, AGeneralPieceEatsGeneralPiecesOfItsQualityOrBelowAnExclusiveOneEatsAnyOther) {
    const EquipRules::Pieces bag = {piece(1, 4, 3), piece(2, 1, 0), piece(3, 2, 3), piece(4, 3, 4),
                                    piece(5, 4, 2, 1, 0, 1257)};
    std::vector<int> ids;
    for (const auto& p : EquipRules::upgradeCandidates(*bag[0], bag)) ids.push_back(p->id);
    // The fed piece is general and of quality 3. Piece 4 is above it with quality 4, piece 5 is
    // exclusive, and piece 1 is the fed piece itself, so 2 and 3 remain.
    EXPECT_EQ(ids, (std::vector<int>{2, 3}));
    ids.clear();
    for (const auto& p : EquipRules::upgradeCandidates(*bag[4], bag)) ids.push_back(p->id);
    // The exclusive piece has only quality 2 and is still offered the piece of quality 4: its own
    // quality sets no limit. Only the piece itself is left out.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
}

TEST(EquipRules, AMaterialGivesItsQualitysEntryAndAMissingEntryCountsAsNothing) {
    auto p = piece(1, 4, 3, 1, 500);
    EXPECT_EQ(EquipRules::materialExp(*p), 40) << "its own gathered experience is not added";
    p->quality = 8;  // beyond the seven entries of its list
    EXPECT_EQ(EquipRules::materialExp(*p), 0);
    p->quality = -1;
    EXPECT_EQ(EquipRules::materialExp(*p), 0);
}

TEST(EquipRules, ThePreviewShowsTheLevelTheExperienceReachesAndNothingAtTheTop) {
    EquipRules::Catalogue all;
    // Each row's levelUpExp is the cost of leaving its grade, so climbing from grade 1 to the top
    // takes 100 + 200 + 300 = 600. Row 21 is of another type and must not be picked for a piece of
    // type 4.
    for (auto r : {row(11, 4, 0, 1, 100), row(12, 4, 0, 2, 200), row(13, 4, 0, 3, 300), row(14, 4, 0, 4, 0),
                   row(21, 1, 0, 2, 999)})
        all[r->equipmentId] = r;
    auto p = piece(1, 4, 3, 1, 20);
    // The piece starts with 20 experience. Adding 279 makes 299, one short of the 300 that reach
    // grade 3; 580 makes 600, the top grade, where there is no preview. With nothing added, the
    // next grade is shown.
    const std::pair<int, int> cases[] = {{0, 12}, {80, 12}, {279, 12}, {280, 13}, {579, 13}, {580, 0}};
    for (auto [x, expected] : cases) {
        auto r = EquipRules::previewRow(all, *p, x);
        EXPECT_EQ(r ? r->equipmentId : 0, expected) << x;
    }
    // Just below the top, too little experience still previews the top.
    auto high = piece(2, 4, 3, 3, 0);
    auto r = EquipRules::previewRow(all, *high, 0);
    EXPECT_EQ(r ? r->equipmentId : 0, 14);
}

TEST(EquipRules, APiecesStrengthWeighsItsPairsByThePosition) {
    // The eight attributes are summed in four pairs, A to D, and each position weighs those sums
    // in its own way, so one piece has four strengths. Position 4 is none of the four and gives 0.
    Equipment e;
    e.shoot = 100, e.breakThrough = 0;  // A 100
    e.pass = 50;                        // B 50
    e.interception = 30;                // C 30
    e.save = 11;                        // D 11
    const std::pair<int, int> cases[] = {{0, 17}, {1, 25}, {2, 29}, {3, 39}, {4, 0}};
    for (auto [position, strength] : cases) EXPECT_EQ(EquipRules::pieceStrength(position, e), strength) << position;
}

TEST(EquipRules, HandbookEntriesCountWornAndStoredPiecesAndOrderTheirDetails) {
    // Piece 4 lies in the making bag (state 2) and piece 5 has quality 7, so neither gets an
    // entry. Pieces 6 to 8 belong to a footballer and still count among the general shoes of
    // quality 2.
    const EquipRules::Pieces unworn = {
        piece(1, 4, 3, 2, 80), piece(2, 4, 3, 2, 150),      piece(3, 4, 3, 1, 0),         piece(4, 4, 3, 3, 0, 0, 2),
        piece(5, 1, 7),        piece(6, 4, 2, 1, 10, 1257), piece(7, 4, 2, 1, 150, 1257), piece(8, 4, 2, 1, 80, 1257)};
    const std::map<int, EquipRules::Pieces> worn = {{41, {piece(9, 4, 3, 1, 5, 0, 1)}}};
    auto general = EquipRules::generalEntries(unworn, worn);
    // Shoes of quality 2 (the exclusive pieces count under their kind), shoes of quality 3; the making
    // bag's piece and the quality beyond six have none.
    ASSERT_EQ(general.size(), 2u);
    EXPECT_EQ(general[0].quality, 2);
    std::vector<int> ids;
    for (const auto& p : general[1].owned) ids.push_back(p->id);
    // Pieces 1 and 2 are of grade 2 and come before 9 and 3 of grade 1. Within a grade the text
    // order runs downwards, so "80" stands before "150" because 8 is above 1.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 9, 3})) << "grade first, then experience as text: 80 before 150, 5 before 0";

    EquipRules::Catalogue all;
    for (auto r : {row(3102, 4, 1257, 2, 0), row(3101, 4, 1257, 1, 0), row(3105, 1, 1259, 3, 0),
                   row(3106, 1, 1259, 1, 0), row(3001, 4, 0, 1, 100)})
        all[r->equipmentId] = r;
    // Catalogue ids in a shuffled order of grades: each footballer's lowest grade stands for him.
    all[3101]->grade = 3;
    // The smaller id now has the higher grade, so an entry that simply took the first row of
    // footballer 1257 would show 3101 and fail.
    all[3102]->grade = 1;
    auto exclusive = EquipRules::exclusiveEntries(all, unworn, worn);
    ASSERT_EQ(exclusive.size(), 2u);
    EXPECT_EQ(exclusive[0].equip->equipmentId, 3102);
    EXPECT_EQ(exclusive[1].equip->equipmentId, 3106);
    // A footballer whose pieces the club does not own still has his entry, with an empty list.
    EXPECT_TRUE(exclusive[1].owned.empty());
    ids.clear();
    for (const auto& p : exclusive[0].owned) ids.push_back(p->id);
    EXPECT_EQ(ids, (std::vector<int>{6, 8, 7})) << "experience as numbers, the lowest first";
}

TEST(EquipRules, FilterOptionsKeepShoesClothesPantsAndGloves) {
    // The option's number is not the slot's type: option 1 keeps type 4, option 2 type 1, and so
    // on. Option 0 keeps every type.
    const std::pair<int, int> keeps[] = {{1, 4}, {2, 1}, {3, 2}, {4, 3}};
    for (auto [option, type] : keeps)
        for (int t = 1; t <= 4; ++t) EXPECT_EQ(EquipRules::passesFilter(option, t), t == type) << option << " " << t;
    for (int t = 1; t <= 4; ++t) EXPECT_TRUE(EquipRules::passesFilter(0, t));
}

TEST(EquipRules, TheSynthesisMaterialsNeedEveryKey) {
    const auto good = EquipRules::decodeMaterial(
        R"({"props":[{"id":206,"count":20.7}],"equipments":[{"type":4,"quality":3,"count":2},{"type":4,"quality":4,"count":1}],"fp":50000,"chip_num":10.5})");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->propId, 206);
    // The prop's count arrives as 20.7 and is cut to a whole number, unlike the fragments below.
    EXPECT_EQ(good->propCount, 20);
    EXPECT_EQ(good->counts[0], 2);
    EXPECT_EQ(good->qualities[1], 4);
    EXPECT_EQ(good->fp, 50000);
    EXPECT_DOUBLE_EQ(good->chipNum, 10.5) << "the fragments are compared untruncated";
    // After the two unreadable texts come a record without chip_num, one with no prop, and one
    // with a single kind of equipment where two are needed. Each is refused as a whole.
    for (
        const char* bad :
        {"", "not json",
         R"({"props":[{"id":206,"count":20}],"equipments":[{"type":4,"quality":3,"count":2},{"type":4,"quality":4,"count":1}],"fp":50000})",
         R"({"props":[],"equipments":[{"type":4,"quality":3,"count":2},{"type":4,"quality":4,"count":1}],"fp":1,"chip_num":1})",
         R"({"props":[{"id":206,"count":20}],"equipments":[{"type":4,"quality":3,"count":2}],"fp":1,"chip_num":1})"})
        EXPECT_FALSE(EquipRules::decodeMaterial(bad)) << bad;
}

TEST(EquipRules, SynthesisLinesUseTheEighthCoefficientAndAMissingOneCountsAsNothing) {
    // Shoot is set to 0 here, so only the two attributes given below produce lines. The eighth
    // coefficient is 130: -7 becomes -9.1 and is cut to -9, and 100 becomes +130.
    auto r = row(3101, 4, 1257, 1, 0, 0);
    r->breakThrough = -7;
    r->pass = 100;
    EXPECT_EQ(EquipRules::propertyText(*r),
              LanguageBag::getWords(50000130) + "-9\n" + LanguageBag::getWords(50000131) + "+130\n");
    // With seven entries the eighth is gone and both values fall to 0. The lines and their signs
    // remain, because those depend on the raw attribute.
    r->propertyCoefficients.resize(7);
    EXPECT_EQ(EquipRules::propertyText(*r),
              LanguageBag::getWords(50000130) + "-0\n" + LanguageBag::getWords(50000131) + "+0\n");
    // With no attribute left there are no lines, and a single fixed text takes their place.
    r->breakThrough = r->pass = 0;
    EXPECT_EQ(EquipRules::propertyText(*r), LanguageBag::getWords(106704));
}

TEST(EquipRules, TheFirstGradeOneExclusiveRowIsTheFallback) {
    EquipRules::Catalogue all;
    // Row 3001 has grade 1 but no footballer, and 3101 has a footballer but grade 2; only 3102
    // meets both conditions. Once it is erased there is no fallback.
    for (auto r : {row(3001, 4, 0, 1, 100), row(3101, 4, 1257, 2, 0), row(3102, 4, 1258, 1, 0)})
        all[r->equipmentId] = r;
    ASSERT_TRUE(EquipRules::fallbackExclusive(all));
    EXPECT_EQ(EquipRules::fallbackExclusive(all)->equipmentId, 3102);
    all.erase(3102);
    EXPECT_FALSE(EquipRules::fallbackExclusive(all));
}

std::shared_ptr<UserProp> stack(int propId, int category, int count) {
    auto s = std::make_shared<UserProp>();
    s->propId = propId;
    s->category = category;
    s->count = count;
    return s;
}

TEST(BagTabs, StarPacksComeFirstAndEmptyRowsPadToFour) {
    const std::vector<std::shared_ptr<UserProp>> stacks = {stack(42, 1, 3), stack(204, 6, 1), stack(202, 6, 2),
                                                           stack(35, 4, 6), stack(27, 3, 9),  stack(150, 5, 1)};
    std::vector<int> ids;
    // Empty rows are null pointers, written as 0 here so that the padding shows in the comparison.
    for (const auto& s : BagView::rowsOf(BagView::TAB_TEAM, stacks)) ids.push_back(s ? s->propId : 0);
    // The packs of category 6 move ahead of prop 42, which was given first, and 202 moves ahead of
    // 204. The stacks of categories 3, 4 and 5 do not belong to this tab.
    EXPECT_EQ(ids, (std::vector<int>{202, 204, 42, 0}));
    // The count adds up the stacks' sizes, 3 + 1 + 2, and not the rows. The coach tab's 6 is the
    // one stack of prop 35.
    EXPECT_EQ(BagView::countOf(BagView::TAB_TEAM, stacks), 6);
    EXPECT_EQ(BagView::countOf(BagView::TAB_COACH, stacks), 6);
    ids.clear();
    for (const auto& s : BagView::rowsOf(BagView::TAB_COACH, {})) ids.push_back(s ? s->propId : 0);
    EXPECT_EQ(ids, (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace dugout
