// The shooting-skill dialog: the current and next level of one card's shooting skill, the coins and skill
// books it costs and the chance of success, and the button that asks the server to raise it.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/com/BaseItem.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "platform/data/Value.h"

namespace dugout {

class Scale3ButtonL;
class TextField;

class PlayerSkillView : public BaseView {
public:
    static constexpr int SKILL_BOOK = 190;
    static constexpr int SKILL_SETTING = 18;

    // Opens the dialog over the screens below and gives it the card.
    static void show(std::shared_ptr<DataModules::TeamPlayer> card);

    PlayerSkillView();
    void setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card);
    void refresh();
    void onButton(int id);
    void close() override;

    TextField& levelLine() { return *level_; }
    TextField& costLine() { return *cost_; }
    TextField& bookLine() { return *books_; }
    TextField& chanceLine() { return *chance_; }
    Scale3ButtonL& upgradeButton() { return *upgrade_; }
    // The skill book's icon on the book line; a tap on it shows the book's tips.
    BaseItem& bookIcon() { return *bookIcon_; }

protected:
    void initView() override;

private:
    void onChange(const EventPayload&);
    void onProps(const EventPayload&);
    void refreshBooks();
    void onReply(const Value& rsp);

    std::shared_ptr<DataModules::TeamPlayer> card_;
    // Owns the buttons of the skill-book message box: disposed when the dialog closes, so that a box still
    // showing then only dismisses.
    std::shared_ptr<Object> booksBox_;
    std::shared_ptr<TextField> level_, cost_, books_, chance_;
    std::shared_ptr<Scale3ButtonL> upgrade_;
    std::shared_ptr<BaseItem> bookIcon_;
    std::shared_ptr<ImageL> coin_;
};

}  // namespace dugout
