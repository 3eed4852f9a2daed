#include "game/modules/view/guide/GuideCofObj.h"

#include <algorithm>
#include <array>

#include "game/core/Core.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/guide/FunManager.h"
#include "platform/core/Num.h"

namespace dugout {
namespace {

struct UnlockRow {
    int level;
    int id;
    int frontGuid;
    std::vector<int> info;
    std::optional<std::pair<int, int>> trail;
};

// Grade order, with the screen each feature opens; within a grade, the order in which an announcement
// pass looks at the features.
const std::vector<UnlockRow>& unlockTable() {
    static const std::vector<UnlockRow> rows = {
        {1, 117, 0, {50000365, 50000366}, std::nullopt},          // TaskView
        {2, 161, 0, {50000367, 50000368}, std::pair{820, 340}},   // SuperFightView
        {3, 159, 0, {50000369, 50000370}, std::pair{370, 290}},   // PlayerMarketView
        {3, 604, 4, {50000371, 50000372}, std::pair{410, 470}},   // LineUpView
        {5, 160, 0, {50000373, 50000374}, std::pair{500, 290}},   // TeamPlayerCultivateView
        {6, 1705, 0, {50000383}, std::pair{250, 550}},            // GiftCenterView
        {7, 603, 0, {50000376}, std::pair{470, 570}},             // FriendView
        {7, 610, 10, {50000377, 50000378}, std::pair{870, 300}},  // FriendlyMatchView
        {8, 1041, 0, {50001023}, std::pair{820, 340}},            // GameStarMainView
        {9, 139, 0, {50000375}, std::pair{800, 460}},             // ActivityView
        {10, 162, 0, {50000379}, std::pair{820, 340}},            // LegendView
        {11, 605, 0, {50000382}, std::nullopt},                   // TeamTrainingView
        {13, 4001, 0, {50000391}, std::pair{630, 290}},           // EquipListView
        {14, 129, 0, {50000380}, std::pair{820, 340}},            // ArenaView
        {15, 116, 0, {50000389}, std::pair{580, 470}},            // CoachView
        {16, 606, 0, {70000026}, std::nullopt},                   // UnionView
        {17, 1054, 0, {70000033}, std::pair{970, 340}},           // KuaFuRanksView
        {18, 158, 0, {50000384}, std::nullopt},                   // TeamPlayerBreakView
    };
    return rows;
}

// A caption or panel text: a text id of the language table, or a literal text.
std::string word(const std::string& text) {
    bool id = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return id ? LanguageBag::getWords(std::string_view(text)) : text;
}

GuideArrow arrow(int kind, int x, int y, std::string c1 = {}, std::string c2 = {}, std::string c3 = {}) {
    return GuideArrow{kind, x, y, {std::move(c1), std::move(c2), std::move(c3)}};
}

GuideArea hole(int x, int y, int w, int h) {
    return GuideArea{1, x, y, w, h};
}

constexpr int kAny = 0;
// Where the tapping pointer's fingertip rests on our task row and challenge dialog: on the row's title line
// past its name, and at the outer end of the dialog's assist and challenge buttons, so that the hand, turned
// to the side with room, leaves the row's 已完成 and the dialog's reward and stamina lines readable.
constexpr std::pair<int, int> kTaskRowTip{720, 146};
constexpr std::pair<int, int> kAssistTip{660, 560};
constexpr std::pair<int, int> kChallengeTip{910, 560};
// The assist screen's start button, at its right end: on its middle the ripple lay over the word 挑战.
constexpr std::pair<int, int> kAssistStartTip{865, 555};
constexpr bool kRightAnchored = true;

struct StepRow {
    int id, guideId, level, viewId;
    std::optional<GuideArrow> arrow = std::nullopt;
    std::optional<GuideArea> hole = std::nullopt;
    std::optional<std::pair<int, int>> moveArrow = std::nullopt;
    std::vector<std::string> info = {};
    int showFunBtn = 0;
    int click = 0;
    bool offsetx = false;
};

// The main face's lessons frame its tiles as our face lays them out: the task tiles 140 high, the strip of
// market, cultivation and equipment at 317, 457 and 597 (130 wide, 230 high), lineup and coach 119 high.
// Their holes and arrows differ from the first layout's by as much; a test holds each hole round its tile.
// The script, in id order. Captions and texts are text ids unless they are literal wording.
const std::vector<StepRow>& stepTable() {
    using std::nullopt;
    static const std::vector<StepRow> rows = {
        {1, 1, 1, 100, arrow(1, 740, 140, "100100", "100101", "100102"), hole(885, 134, 160, 154)},
        {2, 1, 1, 117, arrow(0, kTaskRowTip.first, kTaskRowTip.second)},
        {3, 2, 2, 100, arrow(1, 590, 270, "100103", "100104", "100105"), hole(740, 283, 155, 130)},
        {4, 2, 2, 161, arrow(0, 270, 160)},
        {5, 2, 2, 702, arrow(0, 930, 270)},
        {6, 2, 2, 103, arrow(0, 540, 280)},
        {7, 2, 2, 107, arrow(0, kAssistTip.first, kAssistTip.second), hole(423, 500, 300, 100)},
        // Our assist screen lists its offers in a column at x 730 that keeps its place whatever the window:
        // the pointer and the hole frame its first row there, not the table's right-held (780, 165).
        {8, 2, 2, 156, arrow(1, 585, 182, "100106", "50000302", "50000303"), hole(726, 144, 398, 112)},
        {9, 2, 2, 156, arrow(0, kAssistStartTip.first, kAssistStartTip.second)},
        {10, 3, 2, 111, arrow(0, 500, 350)},
        {11, 3, 2, 111, arrow(0, 650, 540), hole(540, 550, 260, 95)},
        {12, 0, 2, 117, arrow(0, kTaskRowTip.first, kTaskRowTip.second)},
        {13, 4, 3, 100, arrow(2, 590, 250, "100109", "100110", "100111"), hole(300, 172, 150, 244)},
        // Our market's fragment pack rests at (330, 92), 220 by 310 with its rim: the hole frames it whole.
        {14, 4, 3, 159, nullopt, hole(330, 96, 222, 300)},
        {16, 5, 3, 100, arrow(2, 650, 440, "100103", "100113", "100114"), hole(308, 413, 206, 132)},
        // The lineup keeps its bench drawer's tab at the bottom left and its way back at the bottom right, left
        // of the loudspeaker's corner and with the window's right edge: the pointer rests on that button.
        {17, 5, 3, 604, arrow(0, 112, 612)},
        // The drag hand's fingertip starts on the drawer's first card (68 to 188 across, 410 to 600 down),
        // which the drawer puts first for this lesson, and ends on the left forward's card.
        {18, 5, 3, 604, arrow(3, 118, 478), nullopt, std::pair{262, 165}},
        {19, 5, 3, 604, arrow(0, 1026, 592), nullopt, nullopt, {}, 0, 0, kRightAnchored},
        {20, 6, 3, 100, arrow(1, 740, 140, "100100", "100101", "100102"), hole(885, 134, 160, 154)},
        {21, 6, 3, 117, arrow(0, kTaskRowTip.first, kTaskRowTip.second)},
        {22, 6, 4, 117, arrow(1, 185, 140, "100109", "100115", "100116"), hole(328, 75, 722, 128)},
        {23, 6, 4, 177, arrow(0, 660, 510)},
        {24, 6, 4, 103, arrow(0, 540, 280)},
        {25, 6, 4, 107, arrow(0, kChallengeTip.first, kChallengeTip.second)},
        {26, 7, 4, 111, arrow(0, 500, 350)},
        {27, 7, 4, 111, arrow(0, 650, 540), hole(540, 550, 260, 95)},
        {28, 8, 4, 103, arrow(0, 540, 280)},
        {29, 8, 4, 107, arrow(0, kChallengeTip.first, kChallengeTip.second)},
        {30, 8, 4, 111, arrow(0, 500, 350)},
        {31, 8, 4, 111, arrow(0, 650, 540), hole(540, 550, 260, 95)},
        {32, 8, 4, 117, arrow(0, kTaskRowTip.first, kTaskRowTip.second)},
        {33, 9, 5, 100, arrow(1, 315, 250, "100117", "100118", "100119"), hole(448, 172, 148, 244)},
        {34, 9, 5, 160, arrow(0, 270, 200)},
        {35, 10, 5, 100, arrow(1, 600, 173, "21600050", "21600051", "105801"), hole(740, 133, 160, 156)},
        {36, 10, 5, 177, arrow(0, 660, 510)},
        {37, 10, 5, 103, arrow(0, 540, 280)},
        {38, 10, 5, 107, arrow(0, kChallengeTip.first, kChallengeTip.second)},
        {39, 10, 5, 111, arrow(0, 500, 350)},
        {40, 10, 5, 111, arrow(2, 345, 525, "21600050", "21600052", ""), hole(100, 550, 110, 95)},
        {41,
         10,
         7,
         100,
         // Level with the friends button in the bottom bar: at (266, 490) the pointer ran into the lineup
         // tile while the hole stood on 好友.
         arrow(1, 266, 551, "21600050", "21600053", "21600054"),
         hole(415, 545, 122, 97),
         nullopt,
         {},
         603},
        {42, 12, 7, 100, arrow(1, 590, 270, "21600050", "21600055", "109056"), hole(740, 283, 155, 130)},
        {43, 12, 7, 161, arrow(0, 540, 390)},
        {44, 13, 10, 100, arrow(1, 590, 270, "21600050", "21600055", "102410"), hole(740, 283, 155, 130)},
        {45, 13, 10, 161, arrow(0, 750, 160)},
        {46, 13, 10, 162, nullopt, nullopt, nullopt, {"21600056"}},
        {47, 14, 11, 100, arrow(1, 315, 250, "21600050", "21600055", "50000068"), hole(448, 172, 148, 244)},
        {48, 14, 11, 160, arrow(0, 832, 275)},
        {49,
         14,
         11,
         605,
         arrow(2, 585, 200, "21600057", "50000262", "21600058"),
         hole(68, 77, 360, 472),
         nullopt,
         {},
         0,
         1},
        {50, 14, 11, 605, arrow(0, 888, 566)},
        {51, 14, 11, 605, arrow(3, 208, 458), nullopt, std::pair{345, 261}},
        {52, 14, 11, 602, arrow(0, 632, 446)},
        {53,
         20,
         11,
         605,
         arrow(2, 575, 200, "100103", "21600060", "21600061"),
         hole(68, 77, 360, 472),
         nullopt,
         {},
         0,
         1},
        {54, 15, 18, 100, arrow(1, 315, 250, "21600050", "21600055", "50000068"), hole(448, 172, 148, 244)},
        {55, 15, 18, 160, arrow(0, 540, 266)},
        {56, 16, 14, 100, arrow(1, 590, 270, "21600050", "21600055", "50000076"), hole(740, 283, 155, 130)},
        {57, 16, 14, 161, arrow(0, 854, 384)},
        {58, 16, 14, 129, arrow(0, 504, 288)},
        {59, 17, 14, 129, arrow(0, 1008, 206)},
        {60, 14, kAny, 114, nullopt, nullopt, nullopt, {"21600062"}},
        {61, 18, 15, 100, arrow(1, 355, 430, "100103", "21600063", "21600064"), hole(500, 413, 216, 132)},
        {62, 18, 15, 116, arrow(0, 620, 429)},
        {66, 20, 13, 100, arrow(1, 455, 250, "21600050", "21600055", "球员装备"), hole(588, 172, 148, 244)},
        {67, 20, 13, 4001, arrow(1, 610, 530, "点击这里", "订制装备", ""), hole(760, 550, 240, 90)},
        {68, 20, 13, 120, nullopt, hole(811, 98, 198, 405), nullopt, {"21600069"}, 0, 1},
        {69, 20, 13, 120, arrow(0, 868, 129)},
        {70, 20, 13, 120, arrow(0, 656, 479)},
        {71, 20, 13, 120, arrow(0, 212, 550)},
        {72, 21, 13, 4001, arrow(2, 710, 130, "点击这里", "查看", "球员装备"), hole(80, 100, 490, 150)},
        {73, 21, 13, 4002, arrow(2, 460, 230, "点击选择", "需要升级", "的装备"), hole(200, 220, 130, 130)},
        {74, 21, 13, 4002, arrow(1, 300, 465, "点击进入", "升级装备页面", ""), hole(440, 480, 250, 105)},
        {75, 21, 13, 6001, arrow(2, 480, 360, "点击选择", "升级的素材", ""), hole(200, 335, 130, 130)},
        {76, 21, 13, 6001, arrow(1, 420, 510, "点击", "升级装备", ""), hole(565, 500, 450, 110)},
        {77, 22, 13, 4002, arrow(2, 460, 230, "点击选择", "需要穿戴", "的装备"), hole(200, 220, 130, 130)},
        {78, 22, 13, 4002, arrow(2, 740, 50, "点击", "穿戴", "装备"), hole(480, 40, 130, 130)},
        {79, 22, 13, 4002, nullopt, hole(180, 490, 250, 100)},
        {80, 24, 13, 4001, arrow(1, 375, 530, "点击打开", "装备图鉴", ""), hole(525, 550, 240, 90)},
        {81, 24, 13, 5000, arrow(2, 425, 300, "点击这里", "选择要合成", "的装备"), hole(100, 270, 180, 230)},
        {82, 24, 13, 5000, arrow(2, 425, 300, "点击这里", "合成装备", ""), hole(100, 270, 180, 230)},
        {83, 24, 13, 5001, nullopt, nullopt, nullopt, {"合成专属装备需要普通装备、球员碎片和必要素材（活力纤维）。"}},
        {100, 23, 8, 100, arrow(1, 590, 257, "21600050", "21600055", "50002001"), hole(740, 283, 155, 130)},
        {101, 23, 8, 161, arrow(0, 224, 384)},
        {102, 23, 8, 1041, nullopt, nullopt, nullopt, {"70000025"}},
        {103, 10, 7, 603, nullopt, hole(342, 84, 717, 400), nullopt, {"70000021"}, 0, 1},
        {104, 12, 7, 610, nullopt, nullopt, nullopt, {"70000020"}, 0, 1},
        {106,
         26,
         16,
         100,
         arrow(1, 752, 413, "100109", "21600055", "109059"),
         hole(890, 410, 155, 130),
         nullopt,
         {},
         606},
        {107, 26, 16, 136, nullopt, nullopt, nullopt, {"70000019"}},
        {2001, 2001, kAny, 108, nullopt, nullopt, nullopt, {"70000018"}, 0, 1},
        {2002,
         2001,
         kAny,
         108,
         // Framing our press button whole, at (846, 519) and 120 across.
         arrow(1, 690, 560, "100120", "100121", "100122"),
         hole(834, 507, 144, 133),
         nullopt,
         {},
         0,
         0,
         kRightAnchored},
        // The pointer's tip rests inside the shoot button, whose corner is at (976, 449).
        {2003, 2003, kAny, 108, arrow(0, 1010, 490), nullopt, nullopt, {}, 0, 0, kRightAnchored},
        // The match's top bar has its speed button at the right end and its skip button at the left end.
        {2004,
         2004,
         kAny,
         108,
         arrow(1, 910, 26, "21600071", "21600072", ""),
         hole(1052, 0, 84, 80),
         nullopt,
         {"21600070"},
         0,
         1},
        {2005, 2005, kAny, 108, nullopt, nullopt, nullopt, {"70000017"}, 0, 1},
        {2006, 2005, kAny, 108, arrow(2, 234, 26, "21600071", "100123", ""), hole(10, 0, 84, 80)},
    };
    return rows;
}

}  // namespace

void GuideCofObj::init() {
    dataHash.clear();
    for (const auto& row : stepTable()) {
        auto data = std::make_shared<GuideCofData>();
        data->id = row.id;
        data->guideId = row.guideId;
        data->level = row.level;
        data->viewId = row.viewId;
        data->showFunBtn = row.showFunBtn;
        data->click = row.click;
        data->arrow = row.arrow;
        data->guideArea = row.hole;
        data->moveArrow = row.moveArrow;
        if (data->arrow) {
            for (auto& caption : data->arrow->captions) caption = word(caption);
            if (row.offsetx) data->arrow->x = toInt(Core::rightEdge(data->arrow->x));
        }
        // The match's buttons, which these steps frame, keep to the window's right edge (see PKView).
        if (data->guideArea && row.offsetx) data->guideArea->x = toInt(Core::rightEdge(data->guideArea->x));
        for (const auto& text : row.info) data->info.push_back(word(text));
        dataHash[row.id] = data;
    }
    funOpenData.clear();
    funOpenLevel.clear();
    lastOpenLevel = 0;
    for (const auto& row : unlockTable()) {
        auto data = std::make_shared<OpenFunCofData>();
        data->id = row.id;
        data->level = row.level;
        data->frontGuid = row.frontGuid;
        data->info = row.info;
        data->funPostion = row.trail;
        funOpenData[row.id] = data;
        FunManager::openLevel[row.id] = row.level;
        funOpenLevel[row.level].push_back(row.id);
        lastOpenLevel = std::max(lastOpenLevel, row.level);
    }
}

}  // namespace dugout
