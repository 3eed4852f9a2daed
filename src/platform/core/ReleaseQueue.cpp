#include "platform/core/ReleaseQueue.h"

#include <vector>

namespace dugout {

namespace {
std::vector<std::shared_ptr<const void>>& kept() {
    static std::vector<std::shared_ptr<const void>> objects;
    return objects;
}
}  // namespace

void deferRelease(std::shared_ptr<const void> object) {
    if (object) kept().push_back(std::move(object));
}

void releaseDeferred() {
    // Destructors may let go of more objects; those land here again and go in the next round.
    while (!kept().empty()) {
        std::vector<std::shared_ptr<const void>> batch;
        batch.swap(kept());
        batch.clear();
    }
}

std::size_t deferredCount() {
    return kept().size();
}

}  // namespace dugout
