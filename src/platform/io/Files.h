// File operations of the two application directories: reads that report a missing file, writes that a
// reader never sees half-done, and removals that stay inside the folder they were given.
//
// Nothing here throws; failures are logged and reported through the result.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dugout::files {

using Bytes = std::vector<std::uint8_t>;
using Path = std::filesystem::path;

// All bytes of the file, or nullopt when it does not exist or is not a regular file. A read error
// returns what was read until then.
std::optional<Bytes> read(const Path& file);
std::optional<std::string> readText(const Path& file);

// Writes through `file` + ".tmp" and a move onto `file`, creating missing folders. On failure the target
// is removed, so no stale or partial copy is left under its name, and false is returned.
bool write(const Path& file, std::span<const std::uint8_t> bytes);
bool writeText(const Path& file, std::string_view text);

bool exists(const Path& path);
std::optional<std::uint64_t> size(const Path& file);
// Last modification in milliseconds since 1970-01-01 UTC.
std::optional<std::int64_t> modifiedMillis(const Path& path);

// Moves `from` onto `to`, replacing a file there.
bool moveOver(const Path& from, const Path& to);
// Removes one file (or link); true when nothing is left under the name.
bool removeFile(const Path& file);
// Removes a folder and everything in it. Links inside are removed, never followed, so nothing outside
// the folder is touched. True when nothing is left under the name.
bool removeTree(const Path& folder);

// `relative` below `root`, or nullopt when it is absolute or climbs out with "..": names that arrive
// from a server or a file must not reach outside the directory they belong to.
std::optional<Path> below(const Path& root, std::string_view relative);

// The last component without its extension ("archive.tar.gz" gives "archive.tar"), and the extension
// with its dot (".xml"), or "" when there is none.
std::string stem(std::string_view path);
std::string extension(std::string_view path);

}  // namespace dugout::files
