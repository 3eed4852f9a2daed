// The form that founds a union: its name (10 bytes) and abbreviation (2 bytes), each with a mark that
// shows whether it is filled, a large badge that shows the abbreviation as it is typed, and the choice of
// paying with coupons or coins.
#pragma once

#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class Image;
class TextInput;
class UnionGradeIcon;

class CreatUnionView : public BaseView {
public:
    static constexpr int kNameBytes = 10, kAbbreviationBytes = 2;
    CreatUnionView();

    // Takes characters off the end until the text is at most `limit` bytes in the GBK encoding.
    static std::string limitBytes(std::string text, int limit);
    // The name as it is sent: without emoji halves and without spaces.
    static std::string nameToSend(const std::string& typed);

    TextInput& nameInput() { return *name_; }
    TextInput& abbreviationInput() { return *abbreviation_; }
    // 0 coupons, 1 coins.
    int payType() const { return payType_; }
    void selectPay(int type);
    void close() override;

protected:
    void initView() override;

private:
    void onNameChange(Event&);
    void onAbbreviationChange(Event&);
    void onPayTouch(Event& event);
    void onCreate(int);
    void send();
    void refreshMarks();

    std::shared_ptr<TextInput> name_, abbreviation_;
    std::shared_ptr<Image> nameMark_, abbreviationMark_;
    std::shared_ptr<UnionGradeIcon> preview_;
    std::shared_ptr<Sprite> payOptions_[2];
    std::shared_ptr<Image> payMarks_[2];
    int payType_ = 0;
};

}  // namespace dugout
