// A drop-down selector: a header bar showing the last pick and, when opened, a column of rows under it.
// A tap on the header opens or closes the list; a tap on a row picks it and closes the list, and a pick of
// a different row is reported with the row's value.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/display/Image.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"

namespace dugout {

class BaseSelect : public BaseSprint {
public:
    static constexpr double ROW_W = 181, ROW_H = 56, ROW_PITCH = 58, FIRST_ROW_Y = 75;
    static constexpr float TEXT_SIZE = 24;

    // Builds the header and the empty row lists.
    void init();
    // The rows' labels, given once after construction.
    void setItems(const std::vector<std::string>& labels);

    int openStatu = 0;
    Callback<int> clickFunction;
    Callback<> closeQFun;

    int itemNum() const { return itemNum_; }
    int selectIndex() const { return selectIndex_; }
    int currentIndex() const { return currentIndex_; }
    const std::string& headerText() const { return nowTxt_->text(); }
    TextField& rowLabel(int i) { return *textArr_[static_cast<std::size_t>(i)]; }
    DisplayObject* rowDecoration(int i) {
        return static_cast<std::size_t>(i) < imgArr_.size() ? imgArr_[static_cast<std::size_t>(i)].get() : nullptr;
    }
    DisplayObject& header() { return *bgImg_; }
    // The value a row hands over; the row index unless a selector says otherwise.
    virtual int itemParam(int index) const { return index; }
    // Looks the header, arrow and row art up again after their atlas was reloaded.
    virtual void resetTexture();

protected:
    virtual void initDataContainer();
    virtual void initUi();
    virtual void createItemContent(int index, const std::string& label) {}
    virtual void addItemEvent();
    virtual void touchHandler(Event& event);
    virtual std::shared_ptr<Scale3Image> createItemBg(int index,
                                                      const std::string& textureName = "templayertriseletedef");
    void onDispose() override;
    // The row's place under the header.
    static double rowY(int index) { return FIRST_ROW_Y + ROW_PITCH * index; }
    // A row label as the selectors add them: touchable, 181 x 56 at the row's place.
    std::shared_ptr<TextField> addRowLabel(int index, const std::string& label, std::string_view align);

    std::shared_ptr<Scale3Image> bgImg_;
    std::shared_ptr<Image> triImg_;
    std::vector<std::shared_ptr<Scale3Image>> quadArr_, litArr_;
    std::vector<std::shared_ptr<TextField>> textArr_;
    std::vector<std::shared_ptr<DisplayObject>> imgArr_;
    std::shared_ptr<TextField> nowTxt_;
    int itemNum_ = 0;
    int selectIndex_ = 0;
    int currentIndex_ = 0;

private:
    void changeStute(int flag);
    void changeBgColor(int index);
    int rowOf(const DisplayObject* target) const;
    bool pressOnHeader_ = false;
    int pressRow_ = -1;
};

}  // namespace dugout
