/*
 * Turns a reply's flat list of teams into ranked groups and shows them in one scrolling list.
 * showItem builds the fixed grid once, sorts the rows into groups, ranks them, marks the player's
 * team and lays out row objects that are kept and reused between calls. With older standings in
 * the reply, the player's group and the next are first drawn as they were; once the list has
 * scrolled to the player's group, animate moves their rows to the new places. animate relies on
 * the group index that showItem has just filled and on both standings naming the player's team by
 * the same id.
 */
#include "game/modules/view/worldCup/WCSroceboardPanel.h"

#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/Ordinals.h"
#include "game/gameConfigData/WCTeamCofObj.h"
#include "game/modules/view/worldCup/WCCommon.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

namespace {
constexpr double kX = 98, kY = 64, kListX = 138, kListY = 170, kListH = 430;
// The order is that of the columns and must match kHeads from its second entry on; changeData and
// numbers both follow it.
constexpr const char* kFields[] = {"changci", "win", "ping", "loss", "jq", "sq", "jsq", "score"};
// Measured from a row's left edge. Eight columns end at 330 + 8 * 66 = 858, just inside the row's
// width of 860.
constexpr double kNumberX = 330, kNumberPitch = 66;
// The column heads: team, played, won, drawn, lost, goals for and against, difference, points.
constexpr std::int64_t kHeads[] = {50000329, 50000330, 50000327, 50000252, 50000251,
                                   50000331, 50000333, 50000334, 50000335};

// True only if j belongs strictly above i. With equal points, a difference of 3 beats 1; when all
// three figures are equal it is false both ways, so rank leaves such a pair unswapped.
bool ranksHigher(const Value& j, const Value& i) {
    if (j["score"].asInt() != i["score"].asInt()) return j["score"].asInt() > i["score"].asInt();
    if (j["jsq"].asInt() != i["jsq"].asInt()) return j["jsq"].asInt() > i["jsq"].asInt();
    return j["jq"].asInt() > i["jq"].asInt();
}

// Marks the player's own row (the row whose npc is its teamId) with the chosen team; true when found.
bool markOwn(std::vector<Value>& rows, int my) {
    bool found = false;
    for (auto& row : rows) {
        // Only the first match is marked. Once npc holds the chosen team, the row shows that team
        // and can be matched by npc across the old and new standings.
        if (!found && row["npc"].asInt() == row["teamId"].asInt()) {
            row.set("npc", Value(my));
            row.set("own", Value(true));
            found = true;
        }
    }
    return found;
}
}  // namespace

// own_ has to be set and the highlight added before changeData runs, because changeData expects
// the highlight as the first child.
void WCSroceboardRow::initData(const Value& row, bool own) {
    removeChildren(0, -1, true);
    own_ = own;
    if (own) UiFactory::creatImage(this, 58, 0, UiFactory::texture("wc_scoreboard_white"));
    changeData(row);
}

void WCSroceboardRow::changeData(const Value& row) {
    data_ = row;
    // Starts at child 1 on the player's row to keep the highlight, and at 0 on other rows.
    removeChildren(own_ ? 1 : 0, -1, true);
    // A team id without a configured team gives a row without picture and name; its numbers are
    // still drawn.
    if (auto team = WCTeamCofObj::getTeamByTeamId(row["npc"].asInt())) {
        worldcup::teamImage(this, team->teamId, 0, 70, 6, 43, 32);
        UiFactory::creatTextField(this, 122, 0, 170, HEIGHT, team->name, 22, 0xFFFFFF, true)->setName("wc_row_name");
    }
    double x = kNumberX;
    for (const char* field : kFields) {
        UiFactory::creatTextField(this, x, 0, kNumberPitch, HEIGHT, std::to_string(row[field].asInt()), 22,
                                  std::string_view(field) == "score" ? 0xFFE27A : 0xDFE8F5, true, "center");
        x += kNumberPitch;
    }
}

// Read from the stored data rather than from the text fields, in column order.
std::vector<std::string> WCSroceboardRow::numbers() const {
    std::vector<std::string> out;
    for (const char* field : kFields) out.push_back(std::to_string(data_[field].asInt()));
    return out;
}

void WCSroceboardRow::onDispose() {
    Juggler::main().removeTweens(this);
    BaseSprint::onDispose();
}

WCSroceboardPanel::WCSroceboardPanel() = default;

// Draws what stays the same for every reply: frame, column heads, group strips and rank boxes.
// showItem adds the team rows to the same content later, so they come after the boxes in child
// order.
void WCSroceboardPanel::build() {
    if (built_) return;
    built_ = true;
    UiFactory::creatImage(this, kX, kY, UiFactory::texture("wc_scoreboard_bg"));
    UiFactory::creatButton(this, kX + 940 - 72, kY + 8, UiFactory::texture("containerclosebtn"),
                           ButtonL::Click::bind(this, [this](const Value&) { removeFromParent(); }))
        ->setName("wc_scoreboard_close");
    double x = kListX + 122;
    UiFactory::creatTextField(this, x, kY + 52, 170, 40, LanguageBag::getWords(kHeads[0]), 20, 0x9FB4D6, true);
    x = kListX + kNumberX;
    // Starts at 1 because the team head was placed above, over the names at 122 instead of in the
    // number columns.
    for (std::size_t i = 1; i < std::size(kHeads); ++i, x += kNumberPitch) {
        auto head = UiFactory::creatTextField(this, x, kY + 52, kNumberPitch, 40, LanguageBag::getWords(kHeads[i]), 20,
                                              0x9FB4D6, true, "center");
        head->setAutoScale(true);
    }
    list_ = ScrollSprint::create(WCSroceboardRow::WIDTH, static_cast<int>(kListH), false, 0, 0, -1, -1, false);
    list_->setPosition(kListX, kListY - 10);
    list_->setName("wc_scoreboard_list");
    addChild(list_);
    auto& content = list_->content();
    for (int g = 1; g <= 8; ++g) {
        const double top = GROUP_PITCH * (g - 1);
        // getGroupStr counts from 0 while groups here count from 1.
        const std::string letter = WCTeamInfo::getGroupStr(g - 1).value_or("");
        auto strip = UiFactory::creatImage(&content, 0, top, UiFactory::texture("wc_scoreboard_title"));
        strip->setName(letter);
        UiFactory::creatTextField(&content, 20, top, 300, 46, letter, 28, 0xFFFFFF, true);
        for (int n = 0; n < 4; ++n) {
            // For example, the second place of group 2 stands at 262 + 55 + 48 = 365.
            const double y = rowY(g, n);
            UiFactory::creatImage(&content, 0, y, UiFactory::texture("wc_scoreboard_black"));
            // The first two places get a coloured box, and dark text below to stay readable on it.
            if (n < 2)
                UiFactory::creatImage(&content, 0, y,
                                      UiFactory::texture(n == 0 ? "wc_scoreboard_yellow" : "wc_scoreboard_orange"));
            UiFactory::creatTextField(&content, 0, y, 56, 44, std::to_string(n + 1) + ordinalSuffix(n + 1), 18,
                                      n < 2 ? 0x000000 : 0xFFFFFF, true, "center");
        }
    }
    list_->setScrollSize(8);
}

// Takes its own copy and sorts it by exchanging pairs. The order of full ties follows from these
// swaps: A and B level with C above them become C, B, A, where a stable sort would give C, A, B.
// Replacing the loop can therefore change what is shown.
std::vector<Value> WCSroceboardPanel::rank(std::vector<Value> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (ranksHigher(rows[j], rows[i])) std::swap(rows[i], rows[j]);
        }
    }
    return rows;
}

std::map<int, std::vector<Value>> WCSroceboardPanel::byGroup(const Value& list) {
    std::map<int, std::vector<Value>> groups;
    for (const auto& e : list.elements()) {
        Value row = e;
        // Computed before any ranking, as ranksHigher reads it: 5 goals for and 3 against give 2.
        row.set("jsq", Value(row["jq"].asInt() - row["sq"].asInt()));
        groups[row["group"].asInt()].push_back(std::move(row));
    }
    return groups;
}

// Slices the shared row list by the start and size noted in showItem. A group that is not
// displayed gives an empty result.
std::vector<std::shared_ptr<WCSroceboardRow>> WCSroceboardPanel::groupRows(int group) const {
    std::vector<std::shared_ptr<WCSroceboardRow>> out;
    auto first = firstRowOfGroup_.find(group);
    auto size = sizeOfGroup_.find(group);
    if (first == firstRowOfGroup_.end() || size == sizeOfGroup_.end()) return out;
    for (int i = 0; i < size->second; ++i) out.push_back(rows_[static_cast<std::size_t>(first->second + i)]);
    return out;
}

void WCSroceboardPanel::showItem(const Value& reply, int my) {
    build();
    // Rows leave the list but stay in rows_ to be filled again, so rows_ can hold more rows than
    // are shown.
    for (auto& row : rows_) row->removeFromParent();
    firstRowOfGroup_.clear();
    sizeOfGroup_.clear();

    auto current = byGroup(reply["info"]);
    group_ = 0;
    // Groups come in ascending order, and the search for the player's row stops at the first group
    // that has it. group_ stays 0 if none does.
    for (auto& [g, rows] : current) {
        rows = rank(std::move(rows));
        if (!group_ && markOwn(rows, my)) group_ = g;
    }
    std::map<int, std::vector<Value>> display = current, targets;
    if (reply.has("oldInfo") && !reply["oldInfo"].isNull() && group_) {
        auto old = byGroup(reply["oldInfo"]);
        // A player in group 3 gets groups 3 and 4 animated; one in group 8 only group 8.
        for (int g : {group_, group_ + 1}) {
            // Both standings must contain the group; otherwise it is shown in its current state
            // without movement.
            if (g > 8 || !old.count(g) || !current.count(g)) continue;
            auto rows = rank(old[g]);
            // Gives the old row the same npc as the current one, without which animate would find
            // no match for the player's team.
            markOwn(rows, my);
            display[g] = rows;
            targets[g] = current[g];
        }
    }

    std::size_t at = 0;
    for (const auto& [g, rows] : display) {
        // Groups lie one after another in rows_: with four teams each, group 1 starts at 0 and
        // group 2 at 4.
        firstRowOfGroup_[g] = static_cast<int>(at);
        sizeOfGroup_[g] = static_cast<int>(rows.size());
        for (std::size_t n = 0; n < rows.size(); ++n, ++at) {
            while (rows_.size() <= at) rows_.push_back(std::make_shared<WCSroceboardRow>());
            auto& row = rows_[at];
            // A reused row may still be moving or enlarged from the previous call, so its tweens
            // are dropped and its scale reset.
            Juggler::main().removeTweens(row.get());
            row->setScale(1);
            // The pivot in the middle makes the row grow evenly on all sides. Positions then mean
            // the centre, hence the added half sizes: the first row of group 1 goes to y 55 + 22 =
            // 77.
            row->setPivot(WCSroceboardRow::WIDTH / 2, WCSroceboardRow::HEIGHT / 2);
            row->initData(rows[n], rows[n]["own"].asBool());
            row->setPosition(WCSroceboardRow::WIDTH / 2, rowY(g, static_cast<int>(n)) + WCSroceboardRow::HEIGHT / 2);
            list_->content().addChild(row);
        }
    }

    // The player's group comes to the top, then its rows and the next group's move.
    auto& content = list_->content();
    Juggler::main().removeTweens(&content);
    // Group 3 gives -262 * 2 = -524, which brings its strip to the top; without a player's group
    // the list returns to 0.
    const double to = group_ ? -GROUP_PITCH * (group_ - 1) : 0;
    Juggler::main()
        .tween(content.shared_from_this(), 1.0)
        ->animate(TweenProperty::Y, to)
        .onComplete(Callback<>::bind(this, [this, targets] {
            // The panel may have been taken off the stage during the second of scrolling; the rows
            // then stay as drawn.
            if (!stage()) return;
            for (const auto& [g, rows] : targets) animate(g, rows);
        }));
}

// Each row runs through a chain of steps: grow or wait for 0.8, pause 0.5, redraw with the new
// figures, pause 0.5, then move for 1.5, about 3.3 seconds in all. The lambdas are written last
// step first because each captures the one that follows it.
void WCSroceboardPanel::animate(int group, std::vector<Value> target) {
    const auto shown = groupRows(group);
    auto panel = std::static_pointer_cast<WCSroceboardPanel>(shared_from_this());
    for (std::size_t a = 0; a < shown.size(); ++a) {
        auto row = shown[a];
        const Value old = row->data();
        // The size serves as "not found", since no index can reach it.
        std::size_t b = target.size();
        for (std::size_t k = 0; k < target.size(); ++k)
            if (target[k]["npc"].asInt() == old["npc"].asInt()) b = k;
        // A team that the current rows lack stays where and as it is.
        if (b == target.size()) continue;
        const Value now = target[b];
        const double toY = rowY(group, static_cast<int>(b)) + WCSroceboardRow::HEIGHT / 2;
        // A row grows only if its place changes and it has points before or after. Going from
        // third to first with 3 and then 6 points grows; changing places with 0 points both times
        // only slides.
        const bool grows = a != b && (old["score"].asInt() != 0 || now["score"].asInt() != 0);
        // The pending steps hold the panel weakly, so they do not keep it alive, and each one
        // stops if the panel is gone or off the stage.
        std::weak_ptr<WCSroceboardPanel> weak = panel;
        // Brings the scale back to 1 on the way; for a row that never grew this changes nothing.
        auto move = [row, toY, weak] {
            auto p = weak.lock();
            if (!p || !p->stage()) return;
            Juggler::main()
                .tween(row, 1.5, Transition::EaseIn)
                ->animate(TweenProperty::Y, toY)
                .animate(TweenProperty::ScaleX, 1)
                .animate(TweenProperty::ScaleY, 1);
        };
        auto redraw = [row, now, weak, move] {
            auto p = weak.lock();
            if (!p || !p->stage()) return;
            // The new figures appear while the row is still at its old place.
            row->initData(now, now["own"].asBool());
            Juggler::main().delayCall(Callback<>::bind(row, move), 0.5);
        };
        auto afterGrow = [row, weak, redraw] {
            auto p = weak.lock();
            if (!p || !p->stage()) return;
            Juggler::main().delayCall(Callback<>::bind(row, redraw), 0.5);
        };
        // The wait equals the growing time, so both kinds of row redraw and move together.
        if (grows)
            Juggler::main()
                .tween(row, 0.8, Transition::EaseOut)
                ->scaleTo(1.08)
                .onComplete(Callback<>::bind(row, afterGrow));
        else
            Juggler::main().delayCall(Callback<>::bind(row, afterGrow), 0.8);
    }
}

void WCSroceboardPanel::onDispose() {
    // list_ is null if the panel is disposed before its first showItem.
    if (list_) Juggler::main().removeTweens(&list_->content());
    // Disposed one by one because spare rows in rows_ are not children of the list.
    for (auto& row : rows_) row->dispose();
    rows_.clear();
    BaseSprint::onDispose();
}

}  // namespace dugout
