// The login screen: the stadium with the game's logo, the account login of the edition (in the
// development edition a box for the account name), and the build and version texts.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/core/BaseView.h"

namespace dugout {

class TextInput;

class LoginView : public BaseView {
public:
    static constexpr std::size_t kMaxNameChars = 10;

    LoginView();

    // Checks and takes a typed account name for the development login; false (with the toast) when it
    // is empty or too long.
    static bool acceptName(const std::string& typed);

protected:
    void initView() override;

private:
    void addBackdrop();
    void addDevelopmentLogin();
    // The publisher's and the regional editions: their platform's login buttons.
    void addPlatformLogin(int edition);
    void addVersionTexts();
    void onDevelopmentLogin();
    void onLoginNotice(const std::string& text);

    std::shared_ptr<TextInput> nameInput_;
};

}  // namespace dugout
