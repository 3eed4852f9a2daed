#include "game/modules/view/guide/GuideCofObj.h"

#include <algorithm>
#include <array>

#include "game/modules/view/guide/FunManager.h"

namespace dugout {
namespace {

struct UnlockRow {
    int level;
    int id;
    int frontGuid;
    std::vector<int> info;
    std::optional<std::pair<int, int>> trail;
};

// Grade order; within a grade, the order in which an announcement pass looks at the features.
const std::vector<UnlockRow>& unlockTable() {
    static const std::vector<UnlockRow> rows = {
        {1, 117, 0, {50000365, 50000366}, std::nullopt},        {2, 161, 0, {50000367, 50000368}, std::pair{820, 340}},
        {3, 159, 0, {50000369, 50000370}, std::pair{370, 290}}, {3, 604, 4, {50000371, 50000372}, std::pair{410, 470}},
        {5, 160, 0, {50000373, 50000374}, std::pair{500, 290}}, {6, 1705, 0, {50000383}, std::pair{250, 550}},
        {7, 603, 0, {50000376}, std::pair{470, 570}},           {7, 610, 10, {50000377, 50000378}, std::pair{870, 300}},
        {8, 1041, 0, {50001023}, std::pair{820, 340}},          {9, 139, 0, {50000375}, std::pair{800, 460}},
        {10, 162, 0, {50000379}, std::pair{820, 340}},          {11, 605, 0, {50000382}, std::nullopt},
        {13, 4001, 0, {50000391}, std::pair{630, 290}},         {14, 129, 0, {50000380}, std::pair{820, 340}},
        {15, 116, 0, {50000389}, std::pair{580, 470}},          {16, 606, 0, {70000026}, std::nullopt},
        {17, 1054, 0, {70000033}, std::pair{970, 340}},         {18, 158, 0, {50000384}, std::nullopt},
    };
    return rows;
}

}  // namespace

void GuideCofObj::init() {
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
