// The prize record of the golden eggs and the lucky board: the club's past prizes, eight a page, one
// server page at a time. A page seen once is kept and shown again without asking. The panel lives on the
// top layer until its OK button, independent of the screen that opened it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/uiComponent/pageList/PageBaseItem.h"
#include "platform/data/Value.h"

namespace dugout {

class NetPageList;
class TextField;

// One row: its number, the prize's name, when it came and how many.
class RecordUnit : public PageBaseItem {
public:
    static constexpr double kWidth = 640, kHeight = 45;
    RecordUnit();
    void update(const std::any& value) override;
    const std::string& line() const { return line_; }

private:
    std::shared_ptr<TextField> number_, name_, time_, count_;
    std::string line_;
};

class LotteryRecord : public Sprite {
public:
    static constexpr const char* BREAK_EGG_PAGE = "breakEggActivity::BreakEggPackageView";
    static constexpr const char* CRAZY_TURN_PAGE = "crazyTurning::CrazyTurningView";
    static constexpr int kRowsPerPage = 8;
    // Asks for a page (from 1) and hands the reply to the callback.
    using Request = std::function<void(int page, const Callback<const Value&>& reply)>;

    // A new panel on the top layer, asking for page 1 at once.
    static std::shared_ptr<LotteryRecord> open(Request request, std::string parentPageUrl);

    // Shows one page reply, of the form the opening screen's key says.
    void update(const Value& reply);
    int pageCount() const { return pages_; }
    int currentPage() const;
    TextField& pageText() { return *pageText_; }
    NetPageList& list() { return *list_; }
    // How many replies are kept.
    std::size_t cached() const { return cache_.size(); }

private:
    void build();
    void fetch();
    void onReply(const Value& reply);
    void onOk(int);

    Request request_;
    std::string parentPageUrl_;
    std::shared_ptr<NetPageList> list_;
    std::shared_ptr<TextField> pageText_;
    std::map<int, Value> cache_;
    int pages_ = 0;
    int asked_ = 1;
};

}  // namespace dugout
