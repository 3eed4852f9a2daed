// Buttons of one screen that lie on each other as drawn. Within each screen shown under the root (a view, and
// each dialog, which stands over what is beneath it and is checked on its own), every two shown buttons that are
// not one inside the other must keep apart; a panel laid over its screen on a backdrop of its own (a dim layer, a
// full backdrop, a window's background) hides the screen's buttons beneath it: a label laid over another button, or a
// button drawn under its neighbour, is what a player cannot read or tap. A list row's buttons count where the list
// shows them, so a row scrolled out of its list's window overlaps nothing, and what is still moving into its place (a
// face sliding in, a row flying to its slot) is judged once it is at rest.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "game/uiComponent/PressButton.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"

namespace dugout::test {

namespace overlaps {

struct Drawn {
    const DisplayObject* button;
    Rectangle box;
};

inline bool shown(const DisplayObject& o) {
    return o.visible() && o.alpha() > 0.01;
}

// What a button draws: a picture button by its picture (its touch area may reach further), a stretched button
// by its stretched picture (its label's box may reach further), any other container button by all it holds. Cut by
// every clipping container above it.
inline Rectangle drawnBox(const DisplayObject& node, const DisplayObject& space) {
    const DisplayObject* face = &node;
    if (auto* b = dynamic_cast<const Button*>(&node); b && b->skin()) face = b->skin().get();
    if (auto* b = dynamic_cast<const Scale3ButtonL*>(&node); b && b->background()) face = b->background().get();
    Rectangle r = face->bounds(&space);
    for (auto* up = node.rawParent(); up && !r.empty(); up = up->rawParent())
        if (up->clipRect()) r = r.intersection(up->transformationTo(&space).transformBounds(*up->clipRect()));
    return r;
}

// The backdrop that `node` lays over what is drawn before it, or an empty box: a picture or a plain colour of its
// own, as large as a panel (a dim layer, a full backdrop, a window's background).
inline Rectangle sheetOf(const DisplayObjectContainer& node, const DisplayObject& space) {
    for (const auto& child : node.children()) {
        if (!child || !shown(*child) || !dynamic_cast<const Quad*>(child.get())) continue;
        const Rectangle r = child->bounds(&space);
        if (r.width >= 600 && r.height >= 400) return r;
    }
    return {};
}

inline std::string name(const DisplayObject& o) {
    if (!o.name().empty()) return o.name();
    if (auto* b = dynamic_cast<const PressButton*>(&o); b && !b->text().empty()) return b->text();
    for (auto* up = o.rawParent(); up; up = up->rawParent())
        if (!up->name().empty()) return "in " + up->name();
    return "?";
}

inline std::string box(const Rectangle& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f, %.0f × %.0f)", r.x, r.y, r.width, r.height);
    return buf;
}

// Collects the shown buttons of the screen `node` belongs to into `mine`; each screen met below it starts a list
// of its own in `screens`.
inline void collect(const DisplayObjectContainer& node, const DisplayObject& space, std::vector<Drawn>& mine,
                    std::vector<std::vector<Drawn>>& screens) {
    for (const auto& child : node.children()) {
        if (!child || !shown(*child) || Juggler::main().containsTweens(child.get())) continue;
        if (dynamic_cast<const BaseView*>(child.get())) {
            std::vector<Drawn> own;
            collect(static_cast<const DisplayObjectContainer&>(*child), space, own, screens);
            screens.push_back(std::move(own));
            continue;
        }
        const bool button = dynamic_cast<const Button*>(child.get()) || dynamic_cast<const PressButton*>(child.get());
        if (button) {
            const Rectangle r = drawnBox(*child, space);
            if (!r.empty()) mine.push_back({child.get(), r});
        }
        // A button's own parts (its label, a badge) are the button's; a button inside a button is let be.
        if (button) continue;
        auto c = dynamic_cast<const DisplayObjectContainer*>(child.get());
        if (!c) continue;
        // What a panel's backdrop lies over, the most of it, is hidden beneath it.
        if (const Rectangle over = sheetOf(*c, space); !over.empty())
            std::erase_if(mine, [&](const Drawn& d) {
                const Rectangle hidden = over.intersection(d.box);
                return !hidden.empty() && hidden.width * hidden.height * 2 >= d.box.width * d.box.height;
            });
        collect(*c, space, mine, screens);
    }
}

}  // namespace overlaps

// Every pair of buttons of one screen under `root` that lie on each other by more than `slack` pixels either
// way, in `root`'s coordinates; empty when each stands clear of the others.
inline std::vector<std::string> buttonOverlapFaults(const DisplayObjectContainer& root, double slack = 2) {
    std::vector<std::vector<overlaps::Drawn>> screens;
    std::vector<overlaps::Drawn> loose;
    overlaps::collect(root, root, loose, screens);
    screens.push_back(std::move(loose));
    std::vector<std::string> faults;
    for (const auto& buttons : screens)
        for (std::size_t i = 0; i < buttons.size(); ++i)
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                const Rectangle both = buttons[i].box.intersection(buttons[j].box);
                if (both.empty() || both.width <= slack || both.height <= slack) continue;
                faults.push_back("button '" + overlaps::name(*buttons[i].button) + "' " +
                                 overlaps::box(buttons[i].box) + " and '" + overlaps::name(*buttons[j].button) + "' " +
                                 overlaps::box(buttons[j].box) + " lie on each other");
            }
    return faults;
}

// The kit keeps a bar's buttons above the stage's foot: a plate drawn down to the foot reads as cut off. A round
// button touches the foot at one point of its disc and keeps less.
inline constexpr double kFootMargin = 8, kRoundFootMargin = 4;

// Every shown button of the screens under `root` whose picture comes nearer the stage's foot (y 640) than the kit's
// margin, or runs past it, in `root`'s coordinates; a button parked wholly below the stage is not shown.
inline std::vector<std::string> buttonFootFaults(const DisplayObjectContainer& root) {
    std::vector<std::vector<overlaps::Drawn>> screens;
    std::vector<overlaps::Drawn> loose;
    overlaps::collect(root, root, loose, screens);
    screens.push_back(std::move(loose));
    std::vector<std::string> faults;
    for (const auto& buttons : screens)
        for (const auto& b : buttons) {
            const bool round = std::abs(b.box.width - b.box.height) <= 2;
            const double margin = round ? kRoundFootMargin : kFootMargin;
            if (b.box.y >= 640 || b.box.bottom() <= 640 - margin + 0.5) continue;
            faults.push_back("button '" + overlaps::name(*b.button) + "' " + overlaps::box(b.box) +
                             " stands on the stage's foot");
        }
    return faults;
}

}  // namespace dugout::test
