// The rename screen: the server asks for a new club or union name, and the player may not go on until
// one is accepted. The field starts with the old name; a die offers a random one.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class TextInput;

class RenameView : public BaseView {
public:
    static constexpr int TAB_TEAM = 1;
    static constexpr int TAB_UNION = 2;
    static constexpr std::size_t kMaxChars = 15;

    // 1 the club's name; anything else the union's.
    static inline int tabType = TAB_TEAM;
    static void openView(int tab);

    RenameView();

    // The name as it is sent, or nothing with the reason the player is shown. Club names keep their
    // spaces; union names lose them.
    struct Checked {
        std::optional<std::string> name;
        std::string refusal;
    };
    static Checked checkName(int tab, const std::string& typed);

    // The server has taken the name.
    void onChangeName(const Value& reply);
    TextInput* nameField() const { return nameInput_.get(); }

protected:
    void initView() override;

private:
    void onRandomName();
    void onSubmit();

    std::shared_ptr<TextInput> nameInput_;
    std::string _oladName;
};

}  // namespace dugout
