/*
 * Turns a mail's type number and value list into the sentence the player reads, and writes out
 * mail times. A constant table ties types to text ids; init resolves those ids into a map that
 * lives as long as the program, and the lookups read from it. The first lookup by type runs init
 * itself if nothing has yet, and a later init call rebuilds the map from the language table.
 */
#include "game/modules/view/systemMessage/MailLanguage.h"

#include <map>
#include <optional>

#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/DataModules/Mail.h"
#include "game/utils/DateUtil.h"
#include "game/utils/StringUtil.h"

namespace dugout {

namespace {

struct Template {
    const char* name;
    int type;
    std::int64_t textId;  // 0: the template is "{0}"
};

// The text ids do not follow the order of the types: 1301 has 102044, while 2004, further down,
// has 102043. An id therefore cannot be worked out from a row's place.
constexpr Template kTemplates[] = {
    {"MSG_1", 1, 102001},       {"MSG_2", 2, 102002},       {"MSG_3", 3, 102003},       {"MSG_101", 101, 102004},
    {"MSG_102", 102, 102005},   {"MSG_103", 103, 102006},   {"MSG_104", 104, 102007},   {"MSG_105", 105, 102008},
    {"MSG_201", 201, 102009},   {"MSG_203", 203, 102010},   {"MSG_204", 204, 102011},   {"MSG_205", 205, 102012},
    {"MSG_206", 206, 102013},   {"MSG_207", 207, 102014},   {"MSG_208", 208, 102015},   {"MSG_209", 209, 102016},
    {"MSG_210", 210, 102017},   {"MSG_401", 401, 102018},   {"MSG_402", 402, 102019},   {"MSG_403", 403, 102020},
    {"MSG_404", 404, 102021},   {"MSG_501", 501, 102022},   {"MSG_502", 502, 102023},   {"MSG_601", 601, 102024},
    {"MSG_602", 602, 102025},   {"MSG_603", 603, 102026},   {"MSG_604", 604, 102027},   {"MSG_701", 701, 102028},
    {"MSG_801", 801, 102029},   {"MSG_802", 802, 102030},   {"MSG_1000", 1000, 0},      {"MSG_1100", 1100, 102031},
    {"MSG_1102", 1102, 102032}, {"MSG_1103", 1103, 102033}, {"MSG_1104", 1104, 102034}, {"MSG_1105", 1105, 102035},
    {"MSG_1106", 1106, 102036}, {"MSG_1200", 1200, 102037}, {"MSG_1201", 1201, 102038}, {"MSG_1301", 1301, 102044},
    {"MSG_2000", 2000, 102039}, {"MSG_2001", 2001, 102040}, {"MSG_2002", 2002, 102041}, {"MSG_2003", 2003, 102042},
    {"MSG_2004", 2004, 102043},
};

std::map<int, std::string>& texts() {
    static std::map<int, std::string> byType;
    return byType;
}

bool& loaded() {
    static bool done = false;
    return done;
}

}  // namespace

void MailLanguage::init() {
    auto& byType = texts();
    byType.clear();
    // A zero id skips the language table, so type 1000 with the one value "Hello" reads "Hello".
    for (const auto& t : kTemplates) byType[t.type] = t.textId ? LanguageBag::getWords(t.textId) : "{0}";
    loaded() = true;
}

// The pointer leads into the map, so it must not be kept across a call of init, which clears the
// map.
const std::string* MailLanguage::get(int type) {
    if (!loaded()) init();
    auto it = texts().find(type);
    return it == texts().end() ? nullptr : &it->second;
}

// Scans the table for the type and hands over to the lookup by type, so "MSG_101" becomes 101 and
// gets the words of 102004.
const std::string* MailLanguage::get(std::string_view name) {
    for (const auto& t : kTemplates)
        if (name == t.name) return get(t.type);
    return nullptr;
}

std::string MailLanguage::text(const Mail& mail) {
    const std::string* pattern = get(mail.type);
    if (!pattern) return {};
    std::vector<Value> values;
    // Order matters: element 0 of the content fills "{0}", element 1 fills "{1}".
    for (const auto& v : mail.content.elements()) values.push_back(v);
    return StringUtil::substitute(*pattern, values);
}

// Month, day and hour keep no leading zero, as mail times are written; the minutes take two digits, since
// "9:5" reads as 9:50 to a player (the unpadded minute is the one place this departs from the usual form).
std::string MailLanguage::time(std::int64_t millis) {
    // std::tm counts years from 1900 and months from 0, so tm_year 114 with tm_mon 4 is written
    // 2014/5.
    const std::tm d = DateUtil::localDate(millis);
    return std::to_string(d.tm_year + 1900) + "/" + std::to_string(d.tm_mon + 1) + "/" + std::to_string(d.tm_mday) +
           "  " + std::to_string(d.tm_hour) + ":" + DateUtil::to2string(d.tm_min);
}

}  // namespace dugout
