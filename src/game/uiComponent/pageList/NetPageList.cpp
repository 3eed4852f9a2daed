/*
 * Reuses the paged list's row animation, but a turn only moves the page number and calls
 * netChangPage_; updateDatas then slides the rows in.
 */
#include "game/uiComponent/pageList/NetPageList.h"

namespace dugout {

void NetPageList::setUpNet(double w, int h, RowFactory factory, int gap, Callback<> changPage) {
    initList(w, h, std::move(factory), gap, 1, {});
    netChangPage_ = std::move(changPage);
    announce_ = false;
}

void NetPageList::updateDatas(Data value) {
    data_ = std::move(value);
    show(forward_);
}

void NetPageList::turn(bool forward) {
    page_ += forward ? 1 : -1;
    forward_ = forward;
    if (netChangPage_) netChangPage_();
}

}  // namespace dugout
