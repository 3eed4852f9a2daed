// Holds the game's loaded pictures, atlases, XML documents and raw bytes by name, and loads queues of
// files a few at a time per frame with progress.
//
// A queue loading over frames reads and decodes its pictures ahead on worker threads, a few at once, so
// a screen's atlases cost the loop's thread next to nothing and come in together rather than one a
// frame. A picture read from a file gives its pixels back once they are on the GPU, and reads the file
// again should they be needed (a lost GL context).
//
// Names are file names without folder and extension. A picture file (.png, .jpg, .atf, recognised by its
// content) becomes a texture; an XML file whose root is <TextureAtlas> becomes an atlas together with the
// picture it names; other XML is kept as text; anything else as bytes. Removing an atlas only lets go of
// it: images that show its frames keep them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Animatable.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/display/Texture.h"

namespace dugout {

class AssetManager : public Object {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

    // The manager the screens share.
    static AssetManager& main();

    // Reads a whole file, refusing one above kMaxFileBytes. Nothing when it cannot be read.
    static std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path,
                                                             std::string* error = nullptr);
    // "a/b/c.png" gives "c".
    static std::string nameOf(std::string_view path);

    // Queues a file, or every file in a folder.
    void enqueue(const std::filesystem::path& path);
    // Queues bytes under a name, with the extension that tells their kind (".png", ".xml", ...).
    void enqueueBytes(std::string name, std::string extension, std::vector<std::uint8_t> bytes);
    std::size_t queued() const { return queue_.size(); }

    // Loads the queue over the next frames (in the loop's juggler), calling `progress` with 0..1 after
    // each file and with exactly 1 at the end. A file that fails is logged and skipped. Asked while a load
    // runs, the new files join it and `progress` is called with 1 once when it ends.
    void loadQueue(const Callback<double>& progress);
    // Loads the whole queue now.
    void loadQueueNow();
    bool loading() const { return loader_ != nullptr; }

    // Lookup. getTexture reports a name it does not hold as missing; findTexture stays quiet.
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    std::shared_ptr<Texture> findTexture(std::string_view name) const;
    // Every texture whose name starts with `prefix`, ordered by name, from the atlases and the pictures; an
    // atlas's own picture is not among them.
    std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix) const;
    std::shared_ptr<TextureAtlas> getTextureAtlas(std::string_view name) const;
    const std::string* getXml(std::string_view name) const;
    const std::vector<std::uint8_t>* getByteArray(std::string_view name) const;

    void addTexture(const std::string& name, std::shared_ptr<Texture> texture);
    void addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas);
    void addXml(const std::string& name, std::string xml);
    void addByteArray(const std::string& name, std::vector<std::uint8_t> bytes);
    void removeTexture(std::string_view name);
    void removeTextureAtlas(std::string_view name);
    void removeXml(std::string_view name);
    void removeByteArray(std::string_view name);
    void purge();

    // Reads one item now; false (and logged) on failure. For the loader and for tests.
    bool loadItem(const std::string& name, const std::string& extension, std::vector<std::uint8_t> bytes,
                  const std::filesystem::path& folder = {});

protected:
    void onDispose() override;

private:
    // A picture read and decoded off the loop's thread: the texture, or why there is none.
    struct Decoded {
        std::shared_ptr<Texture> texture;
        std::string error;
    };
    struct Item {
        std::string name;
        std::string extension;       // lower case, with the dot
        std::filesystem::path path;  // empty for queued bytes
        std::vector<std::uint8_t> bytes;
        std::future<Decoded> decoded;  // a picture being decoded ahead
    };
    class Loader;
    bool loadQueued(Item& item);
    static Decoded decodePicture(const std::filesystem::path& path, std::vector<std::uint8_t> bytes);
    bool addPicture(const std::string& name, const std::string& extension, Decoded decoded);

    std::vector<Item> queue_;
    std::shared_ptr<Loader> loader_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::map<std::string, std::shared_ptr<TextureAtlas>, std::less<>> atlases_;
    std::map<std::string, std::string, std::less<>> xmls_;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> bytes_;
    // Atlas descriptions waiting for their picture, by picture name.
    std::map<std::string, std::pair<std::string, std::string>, std::less<>> pendingAtlases_;
};

}  // namespace dugout
