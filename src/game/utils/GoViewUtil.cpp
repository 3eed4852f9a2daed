/*
 * Finds the first event link in a text, splits its command at the underscores and runs the handler
 * registered under the first piece. Handlers open a view by number, show a notice, or call one of
 * the functions in GoViewUtil::routes. Those functions are installed from elsewhere and looked up
 * when a link runs, so they may be set after the command table is built. A route that is still
 * empty is logged and skipped, and an unknown command does nothing.
 */
#include "game/utils/GoViewUtil.h"

#include <cstdlib>
#include <map>

#include "game/core/Dialogs.h"
#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "platform/core/Log.h"

namespace dugout {
namespace {

// Matched letter by letter: a link written with double quotes or other spacing is not recognised.
constexpr std::string_view kMarker = "href='event:";
using Handler = std::function<void(const std::vector<std::string>&)>;

// Uses the first argument only. No argument, or one that does not start with a number, gives 0.
int number(const std::vector<std::string>& args) {
    return args.empty() ? 0 : std::atoi(args[0].c_str());
}

// The view id is fixed when the table is built, but the view manager is fetched on each run. The
// table can thus exist before the manager does, and a link followed too early does nothing.
Handler open(int viewId) {
    return [viewId](const std::vector<std::string>&) {
        if (auto& views = GameManager::getInstance().viewManager) views->openView(viewId);
    };
}

// The words are looked up on each run, not when the table is built, so the language texts need not
// be loaded by then.
Handler notice(int textId) {
    return [textId](const std::vector<std::string>&) { Dialogs::showToast(LanguageBag::getWords(textId)); };
}

// Routes start out empty, and calling an empty std::function would throw, so each route call goes
// through this or callWith.
void call(const std::function<void()>& f, const char* what) {
    if (f) {
        f();
    } else {
        log::warn("GoViewUtil", "nothing answers the link to {} yet", what);
    }
}

void callWith(const std::function<void(int)>& f, int v, const char* what) {
    if (f) {
        f(v);
    } else {
        log::warn("GoViewUtil", "nothing answers the link to {} yet", what);
    }
}

const std::map<std::string, Handler, std::less<>>& commands() {
    // Built once, on first use, and shared by later calls. Keys must not contain an underscore,
    // because exec cuts the command there before looking it up.
    static const std::map<std::string, Handler, std::less<>> table = {
        {GoViewUtil::EXEC_START_CIRCUIT,
         [](const std::vector<std::string>& args) {
             // "startCircuit" alone goes to the current circuit, while "startCircuit_3" calls
             // inCircuitByType with 3.
             if (args.empty()) {
                 call(GoViewUtil::routes.showCurCircuit, "the current circuit");
             } else {
                 callWith(GoViewUtil::routes.inCircuitByType, number(args), "a circuit");
             }
         }},
        {GoViewUtil::EXEC_SEE_LEAGUE, notice(100004)},
        {GoViewUtil::EXEC_START_LEAGUE, notice(100005)},
        {GoViewUtil::EXEC_START_TRAIN_PK, notice(100006)},
        {GoViewUtil::EXEC_FILL_TRAIN_PK, notice(100006)},
        {GoViewUtil::EXEC_OPENPANEL_SHOP, open(128)},
        {GoViewUtil::EXEC_OPENPANEL_BAG, open(601)},
        {GoViewUtil::EXEC_OPENPANEL_EXCHANGE, [](const std::vector<std::string>&) {}},
        {GoViewUtil::EXEC_OPENPANEL_LINEUP, open(604)},
        {GoViewUtil::EXEC_OPENPANEL_RODEO, open(129)},
        {GoViewUtil::EXEC_OPENPANEL_FRIEND, open(603)},
        {GoViewUtil::EXEC_OPENPANEL_COACH, open(116)},
        {GoViewUtil::EXEC_OPENPANEL_UNION, open(606)},
        {GoViewUtil::EXEC_OPENPANEL_UNIONPK, open(144)},
        {GoViewUtil::EXEC_OPENPANEL_REWARDCENTER, open(135)},
        {GoViewUtil::EXEC_OPENPANEL_SIGN, open(140)},
        {GoViewUtil::EXEC_OPEN_VIP, [](const std::vector<std::string>&) {}},
        {GoViewUtil::EXEC_RECHARGE_FK, [](const std::vector<std::string>&) {}},
        {GoViewUtil::EXEC_RECHARGE_FP, [](const std::vector<std::string>&) {}},
        {GoViewUtil::EXEC_OPEN_AUCTION, notice(100002)},
        {GoViewUtil::EXEC_OPEN_SUPERLEAGUE, notice(50000122)},
        {GoViewUtil::EXEC_OPEN_TEAMINFO,
         [](const std::vector<std::string>&) { call(GoViewUtil::routes.lookOwnTeamInfo, "the team card"); }},
        {GoViewUtil::EXE_OPEN_GETCARD, open(159)},
        {GoViewUtil::EXE_OPEN_UPGRADE, open(1021)},
        {GoViewUtil::EXE_OPEN_STARTCIRCUITFB_1,
         [](const std::vector<std::string>& args) {
             int copy = number(args);
             // A named copy wins: "startCircuitFB_4" enters copy 4. Without one the copy comes
             // from the player's progress, so 12005 / 1000 gives 12. If no progress route is
             // installed either, copy 0 is passed on.
             if (args.empty()) {
                 int progress = GoViewUtil::routes.circuitFBSchedule ? GoViewUtil::routes.circuitFBSchedule() : 0;
                 copy = progress / 1000;
             }
             callWith(GoViewUtil::routes.inEctype, copy, "a legend copy");
         }},
        {GoViewUtil::EXE_OPEN_SENIOR, open(158)},
        {GoViewUtil::EXE_OPEN_OPENFRIENDPKPANEL, open(610)},
        {GoViewUtil::EXE_OPEN_PLAYERPROMTION, open(160)},
        {GoViewUtil::EXE_OPEN_COMPETITIONPANEL, open(161)},
        {GoViewUtil::OPENTRAININGPANEL, open(605)},
        {GoViewUtil::OPEN_WORLD_PK, &GoViewUtil::openworldPKpanel},
    };
    return table;
}

}  // namespace

// Looks for the opening marker only. True does not promise that exec will run something, since the
// link may be unclosed or its command unknown.
bool GoViewUtil::canExec(std::string_view txt) {
    return txt.find(kMarker) != std::string_view::npos;
}

void GoViewUtil::exec(std::string_view txt, std::vector<std::string> rest) {
    auto start = txt.find(kMarker);
    if (start == std::string_view::npos) return;
    start += kMarker.size();
    auto end = txt.find("'>", start);
    // Without its closing mark the link is broken: it runs nothing rather than a guess.
    if (end == std::string_view::npos) return;
    std::string_view command = txt.substr(start, end - start);
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        auto cut = command.find('_', from);
        // "startCircuit_3" is cut at position 12 into "startCircuit" and "3". The last piece runs
        // to the end of the command, and a trailing underscore leaves an empty last argument.
        parts.emplace_back(command.substr(from, cut == std::string_view::npos ? std::string_view::npos : cut - from));
        if (cut == std::string_view::npos) break;
        from = cut + 1;
    }
    // The loop above adds at least one piece, even for an empty command, so parts[0] exists.
    auto it = commands().find(parts[0]);
    if (it == commands().end()) return;
    // The caller's values come first, so they take precedence in handlers that read only the first
    // argument: rest {"7"} with the link argument "3" gives {"7", "3"}, and number returns 7.
    rest.insert(rest.end(), parts.begin() + 1, parts.end());
    it->second(rest);
}

void GoViewUtil::gotoFbById(int fbid) {
    // Below 1000 the copy part would be 0 or negative, so such an id is ignored.
    if (fbid < 1000) return;
    // The stage is set before the copy is entered, so that it is already in place on entry. For
    // 3012 this sets stage 12 and then enters copy 3.
    callWith(routes.setStopFbIndex, fbid % 1000, "a legend stage");
    callWith(routes.inEctype, fbid / 1000, "a legend copy");
}

// The parameter is unused; it is there so that the function fits the handler type and can stand in
// the command table directly.
void GoViewUtil::openworldPKpanel(const std::vector<std::string>&) {
    call(routes.inKuafuRanks, "the cross-server ladder");
}

}  // namespace dugout
