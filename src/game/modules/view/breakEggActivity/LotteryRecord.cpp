/*
 * Shows the prize records in a window, one page at a time. open takes the function that asks the
 * server, builds the window and fetches the first page; the list calls fetch again when its page
 * is turned. fetch settles which page is wanted and hands update either the kept reply or, once it
 * comes, a fresh one. update then sets the page count, keeps the reply and turns its logs into Row
 * values, which RecordUnit writes out.
 */
#include "game/modules/view/breakEggActivity/LotteryRecord.h"

#include <algorithm>

#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/pageList/NetPageList.h"
#include "game/utils/StringUtil.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr double kPanelW = 720, kPanelH = 630, kListX = 40, kListY = 146, kListH = 360;
// The columns: number, name, time, amount.
constexpr double kCols[] = {0, 90, 330, 560};
// The columns end at 80, 320, 550 and 640, the first three ten short of the next one's start; with
// the list at 40 the last edge is 680 of the 720 panel.
constexpr double kColW[] = {80, 230, 220, 80};

struct Row {
    int number = 0;
    std::string name, time, count;
};
}  // namespace

RecordUnit::RecordUnit() {
    UiFactory::creatQuad(this, 0, 2, kWidth, kHeight - 4, 0.08, 0x1b2f52);
    number_ = UiFactory::creatTextField(this, kCols[0], 6, kColW[0], 34, "", 22, 0x333333, false, "center");
    name_ = UiFactory::creatTextField(this, kCols[1], 6, kColW[1], 34, "", 22, 0x1b2f52, true, "center");
    name_->setAutoScale(true);
    time_ = UiFactory::creatTextField(this, kCols[2], 6, kColW[2], 34, "", 22, 0x333333, false, "center");
    count_ = UiFactory::creatTextField(this, kCols[3], 6, kColW[3], 34, "", 22, 0x333333, false, "center");
}

void RecordUnit::update(const std::any& value) {
    // Only a value holding exactly a Row is taken; for anything else the cast gives null and the
    // old texts stay.
    const auto* row = std::any_cast<Row>(&value);
    if (!row) return;
    number_->setText(std::to_string(row->number));
    name_->setText(row->name);
    time_->setText(row->time);
    count_->setText(row->count);
    line_ = number_->text() + " " + row->name + " " + row->time + " " + row->count;
    setName("record" + std::to_string(row->number));
}

std::shared_ptr<LotteryRecord> LotteryRecord::open(Request request, std::string parentPageUrl) {
    auto panel = std::make_shared<LotteryRecord>();
    panel->setName("lotteryRecord");
    // The request must be in place and the window built before fetch, which reads the page from
    // the list that build makes.
    panel->request_ = std::move(request);
    panel->parentPageUrl_ = std::move(parentPageUrl);
    if (auto* game = GameManager::getInstance().word) game->addChild(panel);
    panel->build();
    panel->fetch();
    return panel;
}

void LotteryRecord::build() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto panel = UiFactory::creatNewViewBg1(*this, kPanelW, kPanelH);
    dialog::title(*panel, kPanelW, "中奖纪录");
    const char* heads[] = {"序号", "名称", "获得时间", "数量"};
    for (int i = 0; i < 4; ++i)
        UiFactory::creatTextField(panel.get(), kListX + kCols[i], 108, kColW[i], 34, heads[i], 24, 0x2f6fcf, true,
                                  "center");
    list_ =
        NetPageList::create<RecordUnit>(RecordUnit::kWidth, static_cast<int>(kListH),
                                        static_cast<int>(RecordUnit::kHeight), Callback<>(this, &LotteryRecord::fetch));
    list_->setName("records");
    list_->setPosition(kListX, kListY);
    panel->addChild(list_);
    // The button stands at the foot of the well, the page line beside it at the left: under the list there is
    // room for one of them only.
    constexpr double kButtonW = 240, kButtonH = 70;
    const double footY = dialog::buttonY(kPanelH, kButtonH);
    // The text is (720 - 240) / 2 - 40 - 10 = 190 wide, so it ends at 230, ten before the button
    // at 240.
    pageText_ = UiFactory::creatTextField(panel.get(), kListX, footY, (kPanelW - kButtonW) / 2 - kListX - 10, kButtonH,
                                          "", 22, 0x333333, false, "center");
    pageText_->setVAlign(VAlign::Center);
    pageText_->setName("recordPage");
    UiFactory::creatScale3Button(panel.get(), (kPanelW - kButtonW) / 2, footY, "sure_btn",
                                 Callback<int>(this, &LotteryRecord::onOk), kButtonW, "确定", 1, 0xFFFFFF, -6, 28)
        ->setName("recordOk");
}

int LotteryRecord::currentPage() const {
    return list_ ? list_->currentPage() : 1;
}

void LotteryRecord::fetch() {
    // The list's page, kept within the pages once their number is known.
    int page = std::max(1, list_->currentPage());
    // Before the first reply the number of pages is 0 and only the lower bound holds. Later, with
    // 5 pages, 7 becomes 5.
    if (pages_ > 0) page = std::min(page, pages_);
    asked_ = page;
    if (auto it = cache_.find(page); it != cache_.end()) {
        update(it->second);
        return;
    }
    if (request_) request_(page, Callback<const Value&>(this, &LotteryRecord::onReply));
}

void LotteryRecord::onReply(const Value& reply) {
    update(reply);
}

void LotteryRecord::update(const Value& reply) {
    const Value& rsp = reply["rsp"];
    // Egg records nest the logs and the page total under logData; the others carry them directly
    // in rsp.
    const bool eggs = parentPageUrl_ == BREAK_EGG_PAGE;
    const Value& logs = eggs ? rsp["logData"]["logs"] : rsp["logs"];
    pages_ = std::max(0, eggs ? rsp["logData"]["totalPageNum"].asInt() : rsp["pageCount"].asInt());
    list_->setMaxPage(pages_);
    list_->setCurrentPage(asked_);
    const int page = pages_ == 0 ? 0 : list_->currentPage();
    // Keyed by page, so turning back to a kept page asks nothing again. With no pages nothing is
    // kept, and the next fetch asks anew.
    if (page > 0 && !cache_.count(page)) cache_[page] = reply;
    NetPageList::Data rows;
    int n = 0;
    for (const auto& log : logs.elements()) {
        Row row;
        // Numbering goes on across pages: the third log of page 2 gets kRowsPerPage + 3.
        row.number = ++n + (std::max(page, 1) - 1) * kRowsPerPage;
        row.name = log["rewardName"].asString();
        row.time = StringUtil::dateFormat("yyyy-MM-dd HH:mm", log["createTime"].asInt64());
        row.count = log["rewardNum"].asString();
        rows.emplace_back(std::move(row));
    }
    list_->updateDatas(std::move(rows));
    pageText_->setText("页码：" + std::to_string(page) + "/" + std::to_string(pages_));
}

void LotteryRecord::onOk(int) {
    removeFromParent();
    dispose();
}

}  // namespace dugout
