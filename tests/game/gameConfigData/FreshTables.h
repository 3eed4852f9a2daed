// Every test of the game's tests begins with the configuration and text tables empty, as a new program has
// them, and leaves them so (FreshTables.cpp). A test that needs the pack's tables asks for them here: the
// pack is read once per program, and each later test is given back what that reading left.
#pragma once

#include <functional>

namespace dugout::test {

// `read` fills the text table from the pack; it runs at the first call only.
void usePackedTexts(const std::function<void()>& read);
// `read` fills the configuration tables from the pack; it runs at the first call only.
void usePackedTables(const std::function<void()>& read);

}  // namespace dugout::test
