// File operations over the two application folders: the read-only installation and the private,
// writable storage that keeps downloaded resources between launches.
//
// Writes go through a temporary file and a move, so that no reader ever sees half a file under the final
// name; a failed write leaves no file there at all, so a partial copy can never shadow the installed one.
// Nothing here throws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dugout {

class Bitmap;
class DisplayObject;

class FileManager {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Path = std::filesystem::path;
    using Loaded = std::function<void(std::shared_ptr<DisplayObject>)>;

    static std::string getFilenameWithoutExtension(std::string_view path);
    static std::string getFilenameExtension(std::string_view path);

    // Null when the file does not exist. A read error is logged and gives no bytes, never part of them.
    static std::optional<Bytes> readFile(const Path& file);
    static std::optional<std::string> readTextFile(const Path& file);
    // A path below the storage or installation folder; null for one that leaves it.
    static std::optional<Bytes> readFileFromAppStorage(std::string_view path);
    static std::optional<std::string> readTextFileFromAppStorage(std::string_view path);
    static std::optional<std::string> readTextFileFromAppDir(std::string_view path);

    // Decodes an image (isSwf false) or a movie (isSwf true) and hands it over. A movie is decoded only
    // from the installation or from a stored file whose signature verifies; anything refused or broken
    // is logged and `loadCompleted` is not called.
    static void loadSWForImage(const Path& file, const Loaded& loadCompleted, bool isSwf);
    static void readImageFileFromAppStorage(std::string_view path, const Loaded& loadCompleted);
    static void readSwfFileFromAppStorage(std::string_view path, const Loaded& loadCompleted);
    static void readSwfFileFromAppDir(std::string_view path, const Loaded& loadCompleted);

    static void writeFilePure(const Path& file, std::span<const std::uint8_t> bytes);
    static void writeTxtFilePure(const Path& file, std::string_view text);
    // `path` is refused when it is absolute or climbs out with "..": names from a server never write
    // outside the storage folder.
    static void writeFileToAppStorage(std::string_view path, std::span<const std::uint8_t> bytes);
    static void writeTxtFileToAppStorage(std::string_view path, std::string_view text);

    // The whole picture as PNG, through the same safe write.
    static void writeBitmapDataFileToAppStorage(std::string_view path, const Bitmap& bitmapData);
    // The bytes a movie was made from, stored for a later start.
    static void writeSwfFileToAppStorage(std::string_view path, std::span<const std::uint8_t> movie);

    // The file below the storage folder that `path` names, or null when it would leave it.
    static std::optional<Path> storagePath(std::string_view path);
};

}  // namespace dugout
