#include "platform/assets/AssetManager.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/anim/Juggler.h"
#include "platform/core/Log.h"

namespace dugout {

namespace {
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
bool isPicture(const std::string& ext) {
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".atf";
}
}  // namespace

// Loads queued files in the loop's frames, spending a few milliseconds a frame. The pictures at the head
// of the queue are decoded on worker threads meanwhile; the files are taken in their order.
class AssetManager::Loader : public Object, public Animatable {
public:
    Loader(AssetManager& owner, Callback<double> progress, std::size_t total)
        : owner_(owner), progress_(std::move(progress)), total_(std::max<std::size_t>(1, total)) {}

    void advanceTime(double) override {
        auto keep = sharedFrom(this);
        const auto budget = std::chrono::milliseconds(8);
        decodeAhead();
        // Every frame takes at least one file, as it would decoding it itself, and with it the pictures
        // that were decoding as the frame began: they decode side by side and mostly end together, and
        // waiting for them costs less than drawing the screen beneath once more. Other files are taken
        // within the budget, which runs from then.
        std::size_t waitFor = std::max<std::size_t>(1, decodingAtHead());
        std::optional<std::chrono::steady_clock::time_point> until;
        while (!owner_.queue_.empty()) {
            decodeAhead();
            Item& front = owner_.queue_.front();
            if (until && front.decoded.valid() && front.decoded.wait_until(*until) != std::future_status::ready) return;
            Item item = std::move(owner_.queue_.front());
            owner_.queue_.erase(owner_.queue_.begin());
            owner_.loadQueued(item);
            ++done_;
            if (waitFor > 0 && --waitFor == 0) until = std::chrono::steady_clock::now() + budget;
            if (owner_.queue_.empty()) break;
            progress_(std::min(0.999, static_cast<double>(done_) / static_cast<double>(total_)));
            if (isDisposed()) return;
            if (until && std::chrono::steady_clock::now() > *until) {
                decodeAhead();
                return;
            }
        }
        owner_.loader_.reset();
        if (juggler()) juggler()->remove(this);
        dispose();
        progress_(1.0);
        for (auto& follower : followers_) follower(1.0);
    }

    // A caller whose files joined this load hears once, when it ends.
    void follow(Callback<double> done) { followers_.push_back(std::move(done)); }

private:
    // How many files at the head of the queue are pictures being decoded.
    std::size_t decodingAtHead() const {
        std::size_t n = 0;
        while (n < owner_.queue_.size() && owner_.queue_[n].decoded.valid()) ++n;
        return n;
    }

    // Starts decoding the first pictures of the queue, as many at once as there are workers: up to four,
    // one core being the loop's. A worker holds its picture little more than once while it decodes the
    // pack's pictures, and a screen's pages come in together rather than one after another.
    void decodeAhead() {
        // The decoders' libraries are readied here, once, rather than by the first of several workers.
        static const bool decodersReady = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) != 0;
        (void)decodersReady;
        static const std::size_t workers =
            std::clamp<std::size_t>(std::max(1u, std::thread::hardware_concurrency()) - 1, 1, 4);
        std::size_t running = 0;
        for (Item& item : owner_.queue_) {
            if (running == workers) break;
            if (!isPicture(item.extension)) continue;
            ++running;
            if (item.decoded.valid()) continue;
            item.decoded =
                std::async(std::launch::async, &AssetManager::decodePicture, item.path, std::move(item.bytes));
        }
    }

    AssetManager& owner_;
    Callback<double> progress_;
    std::vector<Callback<double>> followers_;
    std::size_t total_;
    std::size_t done_ = 0;
};

AssetManager& AssetManager::main() {
    static auto* manager = new std::shared_ptr<AssetManager>(std::make_shared<AssetManager>());
    return **manager;
}

std::optional<std::vector<std::uint8_t>> AssetManager::readFile(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        if (error) *error = path.string() + ": " + ec.message();
        return std::nullopt;
    }
    if (size > kMaxFileBytes) {
        if (error) *error = path.string() + ": larger than any resource may be";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        if (error) *error = path.string() + ": cannot be read";
        return std::nullopt;
    }
    return bytes;
}

std::string AssetManager::nameOf(std::string_view path) {
    auto slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    auto dot = path.rfind('.');
    if (dot != std::string_view::npos && dot > 0) path = path.substr(0, dot);
    return std::string(path);
}

void AssetManager::enqueue(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ec))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& f : files) enqueue(f);
        return;
    }
    queue_.push_back({nameOf(path.string()), lower(path.extension().string()), path, {}, {}});
}

void AssetManager::enqueueBytes(std::string name, std::string extension, std::vector<std::uint8_t> bytes) {
    if (!extension.empty() && extension[0] != '.') extension.insert(extension.begin(), '.');
    queue_.push_back({std::move(name), lower(std::move(extension)), {}, std::move(bytes), {}});
}

void AssetManager::loadQueue(const Callback<double>& progress) {
    if (loader_) {
        // The new files join the load under way, and their caller hears when it ends.
        loader_->follow(progress);
        return;
    }
    // Pictures first, so that atlas descriptions find theirs.
    std::stable_partition(queue_.begin(), queue_.end(), [](const Item& i) { return isPicture(i.extension); });
    loader_ = std::make_shared<Loader>(*this, progress, queue_.size());
    Juggler::main().add(loader_);
}

void AssetManager::loadQueueNow() {
    std::stable_partition(queue_.begin(), queue_.end(), [](const Item& i) { return isPicture(i.extension); });
    while (!queue_.empty()) {
        Item item = std::move(queue_.front());
        queue_.erase(queue_.begin());
        loadQueued(item);
    }
}

AssetManager::Decoded AssetManager::decodePicture(const std::filesystem::path& path, std::vector<std::uint8_t> bytes) {
    Decoded out;
    if (!path.empty()) {
        auto read = readFile(path, &out.error);
        if (!read) return out;
        bytes = std::move(*read);
    }
    out.texture = Texture::fromBytes(bytes, &out.error);
    if (!out.texture) return out;
    const auto& base = out.texture->base();
    base->mapOpaqueRuns();
    if (!path.empty()) {
        // The file gives the pixels again; the decoded copy need not outlive the upload, and is made
        // ready for it here rather than on the loop's thread.
        base->setSource([path]() -> std::optional<Bitmap> {
            std::string error;
            auto again = readFile(path, &error);
            auto bitmap = again ? Bitmap::decode(*again, &error) : std::nullopt;
            if (!bitmap) log::error("assets", "cannot read a picture again: {}", error);
            return bitmap;
        });
        base->premultiply();
    }
    return out;
}

bool AssetManager::addPicture(const std::string& name, const std::string& extension, Decoded decoded) {
    auto texture = std::move(decoded.texture);
    if (!texture) {
        log::error("assets", "{}{}: {}", name, extension, decoded.error);
        return false;
    }
    addTexture(name, texture);
    // A description that came before its picture.
    if (auto it = pendingAtlases_.find(name); it != pendingAtlases_.end()) {
        auto [atlasName, xml] = std::move(it->second);
        pendingAtlases_.erase(it);
        std::string error;
        auto atlas = TextureAtlas::parse(texture, xml, &error);
        if (!atlas) {
            log::error("assets", "{}: {}", atlasName, error);
            return false;
        }
        addTextureAtlas(atlasName, atlas);
    }
    return true;
}

bool AssetManager::loadQueued(Item& item) {
    if (item.decoded.valid()) return addPicture(item.name, item.extension, item.decoded.get());
    if (isPicture(item.extension))
        return addPicture(item.name, item.extension, decodePicture(item.path, std::move(item.bytes)));
    if (!item.path.empty()) {
        std::string error;
        auto bytes = readFile(item.path, &error);
        if (!bytes) {
            // A file that is not there at all is a resource the pack lacks; one that cannot be read is an error.
            std::error_code ec;
            if (!std::filesystem::exists(item.path, ec)) {
                log::missing("file", item.path.string());
            } else {
                log::error("assets", "{}", error);
            }
            return false;
        }
        item.bytes = std::move(*bytes);
    }
    return loadItem(item.name, item.extension, std::move(item.bytes), item.path.parent_path());
}

bool AssetManager::loadItem(const std::string& name, const std::string& extension, std::vector<std::uint8_t> bytes,
                            const std::filesystem::path& folder) {
    std::string ext = lower(extension);
    if (isPicture(ext)) return addPicture(name, ext, decodePicture({}, std::move(bytes)));
    if (ext == ".xml" || ext == ".pex" || ext == ".fnt") {
        std::string xml(bytes.begin(), bytes.end());
        std::string imagePath = ext == ".xml" ? TextureAtlas::imagePath(xml) : std::string();
        if (imagePath.empty()) {
            addXml(name, std::move(xml));
            return true;
        }
        std::string pictureName = nameOf(imagePath);
        auto picture = findTexture(pictureName);
        if (!picture && !folder.empty()) {
            // The picture lies beside its description and was not queued.
            std::string error;
            // Only its file name counts: a description never reaches outside its own folder.
            Decoded decoded = decodePicture(folder / std::filesystem::path(imagePath).filename(), {});
            picture = decoded.texture;
            if (picture) addTexture(pictureName, picture);
        }
        if (!picture) {
            pendingAtlases_[pictureName] = {name, std::move(xml)};
            return true;
        }
        std::string error;
        auto atlas = TextureAtlas::parse(picture, xml, &error);
        if (!atlas) {
            log::error("assets", "{}{}: {}", name, ext, error);
            return false;
        }
        addTextureAtlas(name, atlas);
        return true;
    }
    addByteArray(name, std::move(bytes));
    return true;
}

std::shared_ptr<Texture> AssetManager::findTexture(std::string_view name) const {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    for (const auto& [atlasName, atlas] : atlases_)
        if (auto t = atlas->texture(name)) return t;
    return nullptr;
}

std::shared_ptr<Texture> AssetManager::getTexture(std::string_view name) const {
    auto t = findTexture(name);
    if (!t) log::missing("texture", name);
    return t;
}

std::vector<std::shared_ptr<Texture>> AssetManager::getTextures(std::string_view prefix) const {
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> found;
    for (const auto& [atlasName, atlas] : atlases_) {
        auto names = atlas->names(prefix);
        for (const auto& n : names) found.emplace_back(n, atlas->texture(n));
    }
    // An atlas's own picture is kept under its file's name, which often begins with its frames' common name
    // ("evolutionEffect2" holds "evolutionEffect00" …): it is the whole sheet, never one of the frames.
    auto isSheet = [this](const std::shared_ptr<Texture>& t) {
        return std::any_of(atlases_.begin(), atlases_.end(), [&](const auto& a) { return a.second->picture() == t; });
    };
    for (auto it = textures_.lower_bound(prefix); it != textures_.end() && it->first.starts_with(prefix); ++it)
        if (!isSheet(it->second)) found.emplace_back(it->first, it->second);
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<Texture>> out;
    out.reserve(found.size());
    for (auto& f : found) out.push_back(std::move(f.second));
    return out;
}

std::shared_ptr<TextureAtlas> AssetManager::getTextureAtlas(std::string_view name) const {
    auto it = atlases_.find(name);
    return it == atlases_.end() ? nullptr : it->second;
}

const std::string* AssetManager::getXml(std::string_view name) const {
    auto it = xmls_.find(name);
    return it == xmls_.end() ? nullptr : &it->second;
}

const std::vector<std::uint8_t>* AssetManager::getByteArray(std::string_view name) const {
    auto it = bytes_.find(name);
    return it == bytes_.end() ? nullptr : &it->second;
}

void AssetManager::addTexture(const std::string& name, std::shared_ptr<Texture> t) {
    textures_[name] = std::move(t);
}
void AssetManager::addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> a) {
    atlases_[name] = std::move(a);
}
void AssetManager::addXml(const std::string& name, std::string xml) {
    xmls_[name] = std::move(xml);
}
void AssetManager::addByteArray(const std::string& name, std::vector<std::uint8_t> b) {
    bytes_[name] = std::move(b);
}

void AssetManager::removeTexture(std::string_view name) {
    if (auto it = textures_.find(name); it != textures_.end()) textures_.erase(it);
}
void AssetManager::removeTextureAtlas(std::string_view name) {
    auto it = atlases_.find(name);
    if (it == atlases_.end()) return;
    // Its picture was held under its own name only to build the atlas.
    auto picture = it->second->picture();
    atlases_.erase(it);
    for (auto t = textures_.begin(); t != textures_.end(); ++t) {
        if (t->second == picture) {
            textures_.erase(t);
            break;
        }
    }
}
void AssetManager::removeXml(std::string_view name) {
    if (auto it = xmls_.find(name); it != xmls_.end()) xmls_.erase(it);
}
void AssetManager::removeByteArray(std::string_view name) {
    if (auto it = bytes_.find(name); it != bytes_.end()) bytes_.erase(it);
}

void AssetManager::purge() {
    queue_.clear();
    if (loader_) loader_->dispose();
    loader_.reset();
    textures_.clear();
    atlases_.clear();
    xmls_.clear();
    bytes_.clear();
    pendingAtlases_.clear();
}

void AssetManager::onDispose() {
    purge();
}

}  // namespace dugout
