// What stands over the rim of a dialog on the standard background: a button of the dialog's, below its title
// strip, whose box does not stand wholly inside the well, a few pixels clear of its rim. The close button stands at the
// panel's corner, above the well, and is let be; so is whatever lies outside the panel, which is not the dialog's.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "game/uiComponent/PressButton.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout::test {

namespace rims {

inline bool shown(const DisplayObject& o) {
    return o.visible() && o.alpha() > 0;
}

inline std::string box(const Rectangle& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f, %.0f × %.0f)", r.x, r.y, r.width, r.height);
    return buf;
}

// Every shown button inside `scope`, in `space`'s coordinates.
inline void buttons(const DisplayObjectContainer& scope, const DisplayObject& space,
                    std::vector<std::pair<const DisplayObject*, Rectangle>>& out) {
    for (const auto& child : scope.children()) {
        if (!child || !shown(*child)) continue;
        if (dynamic_cast<const Button*>(child.get()) || dynamic_cast<const PressButton*>(child.get())) {
            out.emplace_back(child.get(), child->bounds(&space));
            continue;
        }
        if (auto c = dynamic_cast<const DisplayObjectContainer*>(child.get())) buttons(*c, space, out);
    }
}

inline void walk(const DisplayObjectContainer& node, const DisplayObject& space, std::vector<std::string>& faults) {
    for (const auto& child : node.children()) {
        if (!child || !shown(*child)) continue;
        if (child->name() == "dialogWell") {
            // The well's panel is one of the dialog's own parts; the dialog is the panel's parent.
            const Rectangle well = child->bounds(&space), panel = node.bounds(&space);
            const DisplayObjectContainer& dialog = node.parent() ? *node.parent() : node;
            std::vector<std::pair<const DisplayObject*, Rectangle>> found;
            buttons(dialog, space, found);
            // A button flush with the rim reads as standing on it: it keeps this far inside.
            constexpr double kMargin = 4;
            for (const auto& [button, b] : found) {
                if (b.empty() || b.intersection(panel).empty() || b.top() < well.top()) continue;
                if (b.left() < well.left() + kMargin || b.right() > well.right() - kMargin ||
                    b.bottom() > well.bottom() - kMargin)
                    faults.push_back("button '" + button->name() + "' " + box(b) + " over the rim of the well " +
                                     box(well));
            }
        }
        if (auto c = dynamic_cast<const DisplayObjectContainer*>(child.get())) walk(*c, space, faults);
    }
}

}  // namespace rims

// The faults of every dialog shown under `root`, in its coordinates: empty when every button stands inside its
// dialog's well.
inline std::vector<std::string> dialogRimFaults(const DisplayObjectContainer& root) {
    std::vector<std::string> faults;
    rims::walk(root, root, faults);
    return faults;
}

// The first shown object named `name` under `root`, or none.
inline const DisplayObject* shownNamed(const DisplayObjectContainer& root, std::string_view name) {
    for (const auto& child : root.children()) {
        if (!child || !rims::shown(*child)) continue;
        if (child->name() == name) return child.get();
        if (auto c = dynamic_cast<const DisplayObjectContainer*>(child.get()))
            if (auto* found = shownNamed(*c, name)) return found;
    }
    return nullptr;
}

// The faults of a screen's panel and the controls that stand in it: each of `controls` that is shown must stand
// wholly inside the panel named `panel`, `margin` pixels clear of its rim (`inside`), or, for controls that stand
// beside it, not overlap it at all (`!inside`). A control that is not shown is let be; a panel that is not is a
// fault.
inline std::vector<std::string> panelRimFaults(const DisplayObjectContainer& root, std::string_view panel,
                                               std::initializer_list<std::string_view> controls, bool inside = true,
                                               double margin = 4) {
    std::vector<std::string> faults;
    const DisplayObject* well = shownNamed(root, panel);
    if (!well) return {"no panel '" + std::string(panel) + "'"};
    const Rectangle w = well->bounds(&root);
    for (const auto name : controls) {
        const DisplayObject* control = shownNamed(root, name);
        if (!control) continue;
        const Rectangle b = control->bounds(&root);
        const bool fault = inside ? b.left() < w.left() + margin || b.right() > w.right() - margin ||
                                        b.top() < w.top() + margin || b.bottom() > w.bottom() - margin
                                  : !b.intersection(w).empty();
        if (fault)
            faults.push_back("'" + std::string(name) + "' " + rims::box(b) + (inside ? " over the rim of " : " on ") +
                             "'" + std::string(panel) + "' " + rims::box(w));
    }
    return faults;
}

}  // namespace dugout::test
