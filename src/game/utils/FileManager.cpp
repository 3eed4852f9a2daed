/*
 * Reads, stores and decodes files, addressed by a full path or by a name below one of the two
 * application folders. A name is first turned into a path by storagePath or files::below, and the
 * call stops there when that gives null. Images and movies all end in loadSWForImage, which gets
 * the bytes, decodes them and hands the object to the callback before it returns. Failures show up
 * as null, as empty bytes or as a log line. No state is kept here: the folders and the public key
 * come from Config, which has to be filled first.
 */
#include "game/utils/FileManager.h"

#include <fstream>

#include "game/core/Config.h"
#include "platform/core/Log.h"
#include "platform/data/Signature.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/MoviePlayer.h"
#include "platform/display/Texture.h"
#include "platform/io/Files.h"

namespace dugout {
namespace {

constexpr const char* kTag = "FileManager";

// Purely textual: the disk is not consulted. Both paths are normalised and compared part by part,
// so with root /app the file /app/a/../b.swf gives "b.swf" and is inside, while /app/../etc/x
// gives "../etc/x" and /app2/x gives "../app2/x", both outside. An unset root contains nothing.
bool isInside(const FileManager::Path& root, const FileManager::Path& file) {
    if (root.empty()) return false;
    auto rel = file.lexically_normal().lexically_relative(root.lexically_normal());
    return !rel.empty() && !rel.is_absolute() && *rel.begin() != "..";
}

}  // namespace

std::string FileManager::getFilenameWithoutExtension(std::string_view path) {
    return files::stem(path);
}

std::string FileManager::getFilenameExtension(std::string_view path) {
    return files::extension(path);
}

std::optional<FileManager::Bytes> FileManager::readFile(const Path& file) {
    std::error_code ec;
    // The error_code overload keeps this from throwing. A folder or other non-regular file gives
    // null just like a missing one.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    Bytes out;
    char buf[64 * 1024];
    while (in) {
        in.read(buf, sizeof buf);
        // gcount, not the buffer size, says how much is valid, since the last read is usually
        // short. A file of 100000 bytes arrives as 65536 and then 34464, and that second read sets
        // eof and ends the loop.
        out.insert(out.end(), buf, buf + in.gcount());
    }
    // Only reaching the end of the file counts as success. A file that could not be opened skips
    // the loop without eof and so also lands here.
    if (!in.eof() || in.bad()) {
        // Part of a file is worse than none: a caller would take a cut table or image for the whole.
        log::warn(kTag, "read error in {}", file.string());
        return Bytes{};
    }
    return out;
}

std::optional<std::string> FileManager::readTextFile(const Path& file) {
    auto bytes = readFile(file);
    if (!bytes) return std::nullopt;
    // The bytes are taken over unchanged, with no conversion of encoding or line ends. A read
    // error therefore gives an empty text, not null.
    return std::string(bytes->begin(), bytes->end());
}

std::optional<FileManager::Path> FileManager::storagePath(std::string_view path) {
    // While no storage folder is configured there is nothing to resolve against, so storage reads
    // give null and storage writes are refused.
    if (Config::storageDirectory().empty()) return std::nullopt;
    return files::below(Config::storageDirectory(), path);
}

std::optional<FileManager::Bytes> FileManager::readFileFromAppStorage(std::string_view path) {
    auto file = storagePath(path);
    return file ? readFile(*file) : std::nullopt;
}

std::optional<std::string> FileManager::readTextFileFromAppStorage(std::string_view path) {
    auto file = storagePath(path);
    return file ? readTextFile(*file) : std::nullopt;
}

std::optional<std::string> FileManager::readTextFileFromAppDir(std::string_view path) {
    auto file = files::below(Config::installDirectory(), path);
    return file ? readTextFile(*file) : std::nullopt;
}

void FileManager::loadSWForImage(const Path& file, const Loaded& loadCompleted, bool isSwf) {
    std::optional<Bytes> bytes;
    if (isSwf) {
        // Where the file lies decides how far a movie is checked: the installation is read
        // directly, storage needs a valid signature, and any other place is refused. Images skip
        // this choice.
        if (isInside(Config::installDirectory(), file)) {
            bytes = readFile(file);
        } else if (isInside(Config::storageDirectory(), file)) {
            auto key = signature::publicKeyFromText(Config::publicKey);
            // The bytes decoded later are the ones readVerified returned, not a second read of the
            // file, so what was checked is what runs. Without a usable key, bytes stays null and
            // the movie is refused below.
            if (key) bytes = signature::readVerified(file, *key);
            if (!bytes) {
                log::warn(kTag, "{} is not run: its signature does not verify", file.string());
                return;
            }
        } else {
            log::warn(kTag, "{} is not run: it lies outside the application folders", file.string());
            return;
        }
    } else {
        bytes = readFile(file);
    }
    // Empty is tested as well as null because readFile reports a read error as empty bytes.
    if (!bytes || bytes->empty()) {
        log::warn(kTag, "{} cannot be read", file.string());
        return;
    }
    std::string why;
    if (isSwf) {
        auto movie = std::make_shared<MoviePlayer>();
        if (!movie->load(*bytes, &why)) {
            log::warn(kTag, "{} is not a movie: {}", file.string(), why);
            return;
        }
        // The callback may be left empty; calling an empty std::function would throw.
        if (loadCompleted) loadCompleted(movie);
        return;
    }
    auto texture = Texture::fromBytes(*bytes, &why);
    if (!texture) {
        log::warn(kTag, "{} is not an image: {}", file.string(), why);
        return;
    }
    if (loadCompleted) loadCompleted(std::make_shared<Image>(texture));
}

void FileManager::readImageFileFromAppStorage(std::string_view path, const Loaded& loadCompleted) {
    // A refused name ends here without a call to loadCompleted, so a caller must not wait for the
    // callback as its only sign of completion.
    if (auto file = storagePath(path)) loadSWForImage(*file, loadCompleted, false);
}

void FileManager::readSwfFileFromAppStorage(std::string_view path, const Loaded& loadCompleted) {
    if (auto file = storagePath(path)) loadSWForImage(*file, loadCompleted, true);
}

void FileManager::readSwfFileFromAppDir(std::string_view path, const Loaded& loadCompleted) {
    if (auto file = files::below(Config::installDirectory(), path)) loadSWForImage(*file, loadCompleted, true);
}

void FileManager::writeFilePure(const Path& file, std::span<const std::uint8_t> bytes) {
    // files::write removes the target when any step fails, and logs why.
    files::write(file, bytes);
}

void FileManager::writeTxtFilePure(const Path& file, std::string_view text) {
    files::writeText(file, text);
}

void FileManager::writeFileToAppStorage(std::string_view path, std::span<const std::uint8_t> bytes) {
    auto file = storagePath(path);
    if (!file) {
        log::warn(kTag, "refused to store \"{}\": it is not a name below the storage folder", path);
        return;
    }
    writeFilePure(*file, bytes);
}

void FileManager::writeTxtFileToAppStorage(std::string_view path, std::string_view text) {
    auto file = storagePath(path);
    if (!file) {
        log::warn(kTag, "refused to store \"{}\": it is not a name below the storage folder", path);
        return;
    }
    writeTxtFilePure(*file, text);
}

void FileManager::writeBitmapDataFileToAppStorage(std::string_view path, const Bitmap& bitmapData) {
    auto file = storagePath(path);
    if (!file) {
        log::warn(kTag, "refused to store \"{}\": it is not a name below the storage folder", path);
        return;
    }
    // Encoded beside the target first, so that a failed encoding never leaves half a picture.
    Path temp = file->string() + ".png.tmp";
    std::error_code ec;
    // The folders in the name must exist before the encoder opens its temporary file there.
    std::filesystem::create_directories(file->parent_path(), ec);
    // The move is tried only after the encoding succeeded. The temporary file shares the target's
    // folder: "a/b.png" is encoded as "a/b.png.png.tmp".
    if (!bitmapData.writePng(temp.string()) || !files::moveOver(temp, *file)) {
        log::warn(kTag, "the picture {} could not be stored", file->string());
        files::removeFile(temp);
        // An older picture under this name goes too, so after a failure a reader finds no file
        // rather than an outdated one.
        files::removeFile(*file);
    }
}

void FileManager::writeSwfFileToAppStorage(std::string_view path, std::span<const std::uint8_t> movie) {
    // The bytes are stored as given. The signature is checked later, when loadSWForImage reads the
    // file back from storage.
    writeFileToAppStorage(path, movie);
}

}  // namespace dugout
