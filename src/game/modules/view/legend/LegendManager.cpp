/*
 * Keeps the club's legend records grouped by copy and answers what is open, how many stars are
 * held and which crown they earn. getFBData loads the progress once and builds the stage lists
 * beside it; server pushes then go through circuitUpdated into the same lists. A stage id divided
 * by LEGEND_BLOCK gives its copy, and smaller ids are not legend stages. Server, views and career
 * are reached through ports that can be replaced.
 */
#include "game/modules/view/legend/LegendManager.h"

#include "game/core/GameManager.h"
#include "game/events/EventDrive.h"
#include "game/manager/CircuitManager.h"
#include "game/modules/DataModules/TeamStat.h"
#include "services/RecordMerge.h"

// GCC 12 takes the std::variant inside a temporary Value for uninitialised when it builds the parameters.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace dugout {

LegendManager::LegendManager() {
    // The teamStat port gets no default here: until it is set, stat() gives null and only copy 1
    // counts as open.
    ports.send = CircuitManager::serverSend();
    ports.openView = CircuitManager::viewOpener();
    ports.career = [this] { return gm.circuitManager.get(); };
}

void LegendManager::registerMerges() {
    // The handler holds a weak pointer, so the registration does not keep the manager alive and a
    // push after its end does nothing.
    std::weak_ptr<LegendManager> self = sharedFrom(this);
    RecordMerge::set("CircuitService.circuitUpdated", [self](const Value& payload) {
        if (auto m = self.lock()) m->circuitUpdated(payload);
        return EventPayload{};
    });
}

void LegendManager::dareEctype(const std::shared_ptr<Circuit>& stage) {
    if (!stage) return;
    // The dialog gets a copy of the record; a stage never played goes out with no record and 0
    // stars.
    DareCircuit dare{stage, std::nullopt, 0};
    if (auto it = curEctypeCircuitData.find(stage->circuitId); it != curEctypeCircuitData.end()) {
        dare.teamCircuit = it->second;
        dare.star = it->second.star;
    }
    if (CircuitManager* career = ports.career ? ports.career() : nullptr)
        career->pkfriendBackViewID = VIEW_LEGEND_STAGES;
    // The dialog opens before the event goes out, so that a listener it adds while opening can
    // receive the stage.
    if (ports.openView) ports.openView(VIEW_CHALLENGE, false);
    EventDrive::doEvent(CircuitManager::DARE_CIRCUIT, dare);
}

void LegendManager::inEctype(int copy) {
    if (!fbTongguanData) {
        std::weak_ptr<LegendManager> self = sharedFrom(this);
        // With no progress yet, the call repeats itself once the reply is in. The check for data
        // inside the callback keeps it from asking again without end.
        getFBData([self, copy] {
            if (auto m = self.lock(); m && m->fbTongguanData) m->inEctype(copy);
        });
        return;
    }
    chooseCopy(copy);
    if (ports.openView) ports.openView(VIEW_LEGEND_STAGES, true);
}

void LegendManager::chooseCopy(int copy) {
    curEcytpeType = copy;
    // Cleared even when progress is absent, so records of the former copy never show under the new
    // one.
    curEctypeCircuitData.clear();
    if (!fbTongguanData) return;
    if (auto it = fbTongguanData->find(copy); it != fbTongguanData->end()) {
        for (const TeamCircuit& record : it->second) curEctypeCircuitData[record.circuitId] = record;
    }
}

// The callback runs at once when progress is loaded, otherwise after the reply. Without a send
// port it is not called.
void LegendManager::getFBData(std::function<void()> callback) {
    if (fbTongguanData) {
        if (callback) callback();
        return;
    }
    if (!ports.send) return;
    Value params = Value::object();
    params.set("start", 0);
    ports.send("CircuitService.queryCircuitFBListByStart", std::move(params),
               Reply::bind(this, [this, callback = std::move(callback)](const Value& r) {
                   std::map<int, std::vector<TeamCircuit>> progress;
                   for (const auto& e : r["rsp"]["list"].elements()) {
                       TeamCircuit record = TeamCircuit::getData(e);
                       progress[record.circuitId / Circuit::LEGEND_BLOCK].push_back(record);
                   }
                   // The new map is filled aside and moved in whole, and baseData is rebuilt
                   // before the callback, because callers read both together.
                   fbTongguanData = std::move(progress);
                   baseData.clear();
                   for (const auto& [id, stage] : Circuit::circuitData) {
                       if (id >= Circuit::LEGEND_BLOCK && stage) baseData[id / Circuit::LEGEND_BLOCK].push_back(stage);
                   }
                   if (callback) callback();
               }));
}

void LegendManager::updateFBData(const Value& record) {
    // Before the first load a push is dropped: creating the map here would make getFBData take one
    // record for the whole progress.
    if (!record.isObject() || !fbTongguanData) return;
    const int id = record["circuitId"].asInt();
    if (id < Circuit::LEGEND_BLOCK) return;
    auto& list = (*fbTongguanData)[id / Circuit::LEGEND_BLOCK];
    // Every entry with the id is updated; only when none matched is the record appended, which
    // covers a stage's first result.
    bool matched = false;
    for (TeamCircuit& entry : list) {
        if (entry.circuitId != id) continue;
        TeamCircuit::reset(entry, record);
        matched = true;
    }
    if (!matched) list.push_back(TeamCircuit::getData(record));
}

void LegendManager::circuitUpdated(const Value& record) {
    if (record.isObject() && fbTongguanData) {
        const int id = record["circuitId"].asInt();
        if (id >= Circuit::LEGEND_BLOCK) {
            const int copy = id / Circuit::LEGEND_BLOCK;
            // The copy's listed records summed as they were and with the pushed record's stars in place of its
            // stage's entry; a stage that the list does not hold adds to neither sum.
            int before = 0, after = 0;
            if (auto it = fbTongguanData->find(copy); it != fbTongguanData->end()) {
                for (const TeamCircuit& entry : it->second) {
                    before += entry.star;
                    after += entry.circuitId == id ? record["star"].asInt() : entry.star;
                }
            }
            // Sums 23 before and 24 after set shareType; a repeated push gives 24 and 24 and does
            // not.
            if (before < after && after == CROWN_3) shareType = copy;
        }
    }
    // The merge comes last, since merging first would make both sums equal and hide the rise.
    updateFBData(record);
}

int LegendManager::starSum(int copy) const {
    if (!fbTongguanData) return 0;
    auto it = fbTongguanData->find(copy);
    if (it == fbTongguanData->end()) return 0;
    int sum = 0;
    for (const TeamCircuit& entry : it->second) sum += entry.star;
    return sum;
}

int LegendManager::crownLevel(int copy) const {
    const int sum = starSum(copy);
    if (sum >= CROWN_3) return 3;
    if (sum >= CROWN_2) return 2;
    if (sum < CROWN_1) return 0;
    std::size_t records = 0, stages = 0;
    // The sum has reached 8 here, so the progress is surely loaded. In a copy of 8 stages, 9 stars
    // over 7 records give no crown, while 9 over 8 records give the first.
    if (auto it = fbTongguanData->find(copy); it != fbTongguanData->end()) records = it->second.size();
    if (auto it = baseData.find(copy); it != baseData.end()) stages = it->second.size();
    return stages > 0 && records >= stages ? 1 : 0;
}

std::string LegendManager::crownBadge(int level) {
    switch (level) {
        case 3: return "legendcbicon";
        case 2: return "legendhsicon";
        case 1: return "legendwinicon";
        default: return {};
    }
}

bool LegendManager::isCanopenFb(int circuitId) const {
    const TeamStat* s = stat();
    return s && circuitId <= s->circuitFBSchedule;
}

bool LegendManager::isCopyOpen(int copy) const {
    if (copy == 1) return true;
    const TeamStat* s = stat();
    // Reaching any stage of a copy opens it, as the division drops the stage part of the id.
    return s && copy <= s->circuitFBSchedule / Circuit::LEGEND_BLOCK;
}

void LegendManager::destroy() {
    curEctypeCircuitData.clear();
    // Emptying the optional, not just the map, makes the next getFBData ask the server again.
    fbTongguanData.reset();
    // What waited to pop up belongs to the club that left.
    shareType = 0;
    stopFbIndex = 0;
}

}  // namespace dugout

#pragma GCC diagnostic pop
