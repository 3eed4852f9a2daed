// The question form: the day of the problem, a name, a number and the question (at most 200 characters,
// counted as typed), reset and submit. A sent question leads back to the list.
#pragma once

#include <memory>

#include "game/core/BaseView.h"

namespace dugout {

class TextField;
class TextInput;

class CustomerServiceQuizView : public BaseView {
public:
    static constexpr int kDateChars = 18, kNameChars = 18, kNumberChars = 30, kQuestionChars = 200;
    CustomerServiceQuizView();

    TextInput* txtDate() const { return txtDate_.get(); }
    TextInput* txtName() const { return txtName_.get(); }
    TextInput* txtNumber() const { return txtNumber_.get(); }
    TextInput* txtDes() const { return txtDes_.get(); }
    TextField* counter() const { return counter_.get(); }
    void updateCounter();

protected:
    void initView() override;

private:
    void onReset(int);
    void onSubmit(int);
    void onChange(Event&);
    std::shared_ptr<TextInput> txtDate_, txtName_, txtNumber_, txtDes_;
    std::shared_ptr<TextField> counter_;
};

// The picture, title and line that both customer-service screens open with.
void addCustomerServiceHeader(BaseView& view);

}  // namespace dugout
