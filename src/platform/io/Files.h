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

// Every operation here refuses a name that holds a NUL byte, as naming no file: the system would open it
// only up to the NUL.
bool hasNul(std::string_view name);

// `relative` below `root`, or nullopt when it is absolute, climbs out with ".." or holds a NUL byte: names
// that arrive from a server or a file must not reach outside the directory they belong to.
std::optional<Path> below(const Path& root, std::string_view relative);
// Whether the file that the system opens for `path` lies inside the folder `root`: both with their links
// resolved and "." and ".." taken away, so that neither a link inside the folder that points out of it nor
// a NUL byte in the name reaches another file. It reads the links on the way, once a call.
bool inside(const Path& root, const Path& path);

// The last component without its extension ("archive.tar.gz" gives "archive.tar"), and the extension
// with its dot (".xml"), or "" when there is none.
std::string stem(std::string_view path);
std::string extension(std::string_view path);

}  // namespace dugout::files
