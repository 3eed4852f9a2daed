// The lineup editor: the formation in use on a pitch where cards are dragged between slots and in from the
// bench drawer, the three formations to switch between, the way to the formation chooser, the automatic fill,
// and the bar of salary against cap and strength. Edits go to the server when the player leaves by the back
// button or switches formation.
#pragma once

#include <array>
#include <memory>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class CurLineUpPlayer;
class Image;
class Quad;
class SubstituteList;
class TextField;
class TextfieldWithAnimation;

// The three formation buttons (ids 1 to 3), the chooser (4) and the automatic fill (5).
class LineUpCurrent : public BaseSprint {
public:
    static std::shared_ptr<LineUpCurrent> create();
    // Shows `type` as the formation in use and every formation's level.
    void update(int type);
    int selected() const { return selected_; }

private:
    void onButton(int id);
    struct Tab {
        std::shared_ptr<Image> bg, icon;
        std::shared_ptr<TextField> name, shape;
    };
    std::array<Tab, 3> tabs_;
    int selected_ = 0;
};

// Salary against the cap and the club's strength, which counts to each new value and floats the change.
class LineUpCap : public BaseSprint {
public:
    static std::shared_ptr<LineUpCap> create();
    void update();
    void clear();
    int curCap = 0;  // the strength shown last; 0 before the first
    TextField& salaryText() { return *salary_; }
    TextField& capText() { return *cap_; }
    TextfieldWithAnimation& strength() { return *strength_; }

protected:
    void onDispose() override;

private:
    void onEvent(const EventPayload&);
    std::shared_ptr<TextField> salary_, cap_;
    std::shared_ptr<TextfieldWithAnimation> strength_;
    bool listening_ = false;
};

class LineUpView : public BaseView {
public:
    LineUpView();

    void closeBtnHandler(int id) override;
    void close() override;

    CurLineUpPlayer& pitch() { return *pitch_; }
    SubstituteList& drawer() { return *drawer_; }
    LineUpCurrent& current() { return *current_; }
    LineUpCap& capBar() { return *cap_; }

protected:
    void initView() override;

private:
    void onCurLineup(const EventPayload& type);
    void onLineups(const EventPayload&);
    void refill();
    int lessonSlot() const;
    void onBack(const Value&);
    void unlisten();

    std::shared_ptr<CurLineUpPlayer> pitch_;
    std::shared_ptr<SubstituteList> drawer_;
    std::shared_ptr<LineUpCurrent> current_;
    std::shared_ptr<LineUpCap> cap_;
    std::shared_ptr<Quad> mask_;
    bool built_ = false;
    bool listening_ = false;
    bool waiting_ = false;  // for the formations, asked for at the opening
};

}  // namespace dugout
