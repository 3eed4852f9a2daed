#include "platform/io/IoReactor.h"

#include <algorithm>
#include <vector>

namespace dugout {

namespace {
struct Entry {
    std::uint64_t id;
    std::function<void()> poll;
};
// Never destroyed: objects with static lifetime (a sound player, a connection) unregister while the
// process exits, in an order that static destruction does not fix.
std::vector<Entry>& entries() {
    static auto* all = new std::vector<Entry>;
    return *all;
}
std::uint64_t gNextId = 0;
}  // namespace

IoReactor::Registration::Registration(std::function<void()> poll) : id_(++gNextId) {
    entries().push_back({id_, std::move(poll)});
}

IoReactor::Registration::~Registration() {
    std::erase_if(entries(), [this](const Entry& e) { return e.id == id_; });
}

void IoReactor::poll() {
    std::vector<std::uint64_t> ids;
    for (const Entry& e : entries()) ids.push_back(e.id);
    for (std::uint64_t id : ids) {
        auto& all = entries();
        auto it = std::find_if(all.begin(), all.end(), [id](const Entry& e) { return e.id == id; });
        if (it == all.end()) continue;  // unregistered by an earlier handler
        auto poll = it->poll;           // the call may unregister it
        poll();
    }
}

std::size_t IoReactor::size() {
    return entries().size();
}

}  // namespace dugout
