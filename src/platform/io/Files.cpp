#include "platform/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <system_error>

#include "platform/core/Log.h"

namespace dugout::files {
namespace fs = std::filesystem;

namespace {
constexpr std::string_view kTag = "files";

// A name that holds a NUL byte: the system would take it only up to the NUL, and reach another file than
// the one that the whole name was checked as. It names no file.
bool refused(const Path& path) {
    if (path.native().find('\0') == std::string::npos) return false;
    log::warn(kTag, "refused a name that holds a NUL byte");
    return true;
}
}  // namespace

bool hasNul(std::string_view name) {
    return name.find('\0') != std::string_view::npos;
}

std::optional<Bytes> read(const Path& file) {
    std::error_code ec;
    if (refused(file) || !fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::warn(kTag, "cannot open {}", file.string());
        return Bytes{};
    }
    Bytes out;
    char buf[64 * 1024];
    while (in) {
        in.read(buf, sizeof buf);
        out.insert(out.end(), buf, buf + in.gcount());
    }
    if (in.bad()) log::warn(kTag, "read error in {}", file.string());
    return out;
}

std::optional<std::string> readText(const Path& file) {
    auto bytes = read(file);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool write(const Path& file, std::span<const std::uint8_t> bytes) {
    if (refused(file)) return false;
    Path temp = file;
    temp += ".tmp";
    std::error_code ec;
    bool ok = true;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    // Written and flushed to the disk before the rename, so that after a crash the name holds either
    // the old bytes or all the new ones.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        ok = false;
    } else {
        std::size_t done = 0;
        while (ok && done < bytes.size()) {
            ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) ok = false;
            if (n > 0) done += static_cast<std::size_t>(n);
        }
        if (ok && ::fsync(fd) != 0) ok = false;
        if (::close(fd) != 0) ok = false;
    }
    if (ok) {
        fs::rename(temp, file, ec);
        ok = !ec;
    }
    if (!ok) {
        log::warn(kTag, "cannot write {}{}", file.string(), ec ? ": " + ec.message() : std::string());
        std::error_code rm;
        if (fs::symlink_status(file, rm).type() != fs::file_type::directory) fs::remove(file, rm);
        if (rm) log::warn(kTag, "cannot remove {}: {}", file.string(), rm.message());
    }
    return ok;
}

bool writeText(const Path& file, std::string_view text) {
    return write(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool exists(const Path& path) {
    std::error_code ec;
    return !refused(path) && fs::exists(path, ec);
}

std::optional<std::uint64_t> size(const Path& file) {
    if (refused(file)) return std::nullopt;
    std::error_code ec;
    auto n = fs::file_size(file, ec);
    if (ec) return std::nullopt;
    return n;
}

std::optional<std::int64_t> modifiedMillis(const Path& path) {
    if (refused(path)) return std::nullopt;
    std::error_code ec;
    auto t = fs::last_write_time(path, ec);
    if (ec) return std::nullopt;
    auto sys = std::chrono::file_clock::to_sys(t);
    return std::chrono::duration_cast<std::chrono::milliseconds>(sys.time_since_epoch()).count();
}

bool moveOver(const Path& from, const Path& to) {
    if (refused(from) || refused(to)) return false;
    std::error_code ec;
    if (to.has_parent_path()) fs::create_directories(to.parent_path(), ec);
    fs::rename(from, to, ec);
    if (ec) log::warn(kTag, "cannot move {} to {}: {}", from.string(), to.string(), ec.message());
    return !ec;
}

bool removeFile(const Path& file) {
    if (refused(file)) return false;
    std::error_code ec;
    if (fs::symlink_status(file, ec).type() == fs::file_type::directory) return false;
    fs::remove(file, ec);
    if (ec) log::warn(kTag, "cannot remove {}: {}", file.string(), ec.message());
    return !ec;
}

bool removeTree(const Path& folder) {
    if (refused(folder)) return false;
    std::error_code ec;
    auto type = fs::symlink_status(folder, ec).type();
    if (type == fs::file_type::not_found) return true;
    // remove_all does not follow links: a link is removed as a name, its target stays.
    fs::remove_all(folder, ec);
    if (ec) log::warn(kTag, "cannot remove {}: {}", folder.string(), ec.message());
    return !ec;
}

std::optional<Path> below(const Path& root, std::string_view relative) {
    if (hasNul(relative)) return std::nullopt;
    Path rel(relative);
    if (rel.has_root_path() || rel.has_root_name()) return std::nullopt;
    Path out = root;
    for (const Path& part : rel) {
        if (part == "..") return std::nullopt;
        if (part.empty() || part == ".") continue;
        out /= part;
    }
    return out;
}

bool inside(const Path& root, const Path& path) {
    if (root.empty() || hasNul(root.native()) || hasNul(path.native())) return false;
    std::error_code ec;
    const Path folder = fs::weakly_canonical(root, ec);
    if (ec) return false;
    const Path file = fs::weakly_canonical(path, ec);
    if (ec) return false;
    const Path rel = file.lexically_relative(folder);
    return !rel.empty() && rel != "." && *rel.begin() != "..";
}

namespace {
std::string_view lastComponent(std::string_view path) {
    auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
}  // namespace

std::string stem(std::string_view path) {
    std::string_view name = lastComponent(path);
    auto dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string extension(std::string_view path) {
    std::string_view name = lastComponent(path);
    auto dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

}  // namespace dugout::files
