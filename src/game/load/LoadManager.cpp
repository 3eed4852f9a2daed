/*
 * Runs queued file requests through a fixed set of slots, kept apart for display files and data
 * files. loadFile queues a request and startNext moves the head of the list onto a free slot; the
 * loader's answer returns through onLoaded or onFailed, which drop reports that no longer match
 * the slot. Bytes are decoded by kind, then complete or fail calls the handlers, frees the slot
 * and starts the next request. Results are not cached here, so a later request for the same
 * address loads again.
 */
#include "game/load/LoadManager.h"

#include <algorithm>

#include "game/core/Config.h"
#include "platform/core/Log.h"
#include "platform/data/Signature.h"
#include "platform/display/Image.h"
#include "platform/display/MoviePlayer.h"
#include "platform/display/Texture.h"
#include "platform/io/Files.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlLoader.h"

namespace dugout {
namespace {

bool isDisplayKind(int type) {
    return type == LoadManager::TYPE_IMG || type == LoadManager::TYPE_SWF;
}

bool isWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// Where a stored movie's bytes came from decides whether they may run: a relative address is the
// installed copy; a stored copy must carry a signature that verifies against the published key.
bool movieAdmitted(const std::string& url, const std::vector<std::uint8_t>& bytes, std::string& why) {
    // Checked first, because std::filesystem takes such an address for a relative path and the
    // branch below would judge it as an installed file.
    if (isWebAddress(url) || url.starts_with("file:")) {
        why = "a movie from outside the application is never run";
        return false;
    }
    std::filesystem::path path(url);
    if (path.is_relative()) {
        if (files::below(Config::installDirectory(), url)) return true;
        why = "the movie's path leaves the installation";
        return false;
    }
    const auto& storage = Config::storageDirectory();
    // Compares the path text without reading the disk. With storage /data/app, /data/app/m/a.swf
    // becomes m/a.swf and goes on, while /data/other/a.swf becomes ../other/a.swf and is refused
    // for its first component. An empty storage folder gives an empty path, which is refused as
    // well.
    auto rel = storage.empty() ? std::filesystem::path{} : path.lexically_relative(storage);
    if (rel.empty() || rel.is_absolute() || *rel.begin() == "..") {
        why = "the movie lies outside both application folders";
        return false;
    }
    auto key = signature::publicKeyFromText(Config::publicKey);
    auto sig = files::read(signature::signatureFileOf(path));
    // A missing key, an unreadable signature file and a failed check are refused alike. The
    // signature is checked against the very bytes that decode then gives to the player, not
    // against a second read of the file.
    if (!key || !sig || !signature::verify(bytes, *sig, *key)) {
        why = "the stored movie's signature does not verify";
        return false;
    }
    return true;
}

}  // namespace

LoadManager& LoadManager::getInstance() {
    static std::shared_ptr<LoadManager> instance = std::make_shared<LoadManager>();
    return *instance;
}

// Each kind gets at least one slot, so a count of 0 or less cannot leave a list that is never
// served. The slot vectors are not resized afterwards, which lets running loads refer to a slot by
// index. loader_ is built from *http_, so http_ has to stay declared before it.
LoadManager::LoadManager(int displaySlots, int dataSlots)
    : displaySlots_(static_cast<std::size_t>(std::max(1, displaySlots))),
      dataSlots_(static_cast<std::size_t>(std::max(1, dataSlots))),
      http_(std::make_unique<HttpClient>()),
      loader_(std::make_unique<UrlLoader>(*http_, Config::installDirectory(), Config::storageDirectory())) {}

// Defined here because the header only forward-declares HttpClient and UrlLoader, and unique_ptr
// needs the full types to delete them.
LoadManager::~LoadManager() = default;

int LoadManager::getFileType(const std::string& url) {
    std::string ext = files::extension(url);
    if (ext.empty()) return 0;
    ext.erase(0, 1);
    if (ext == "jpg" || ext == "png") return TYPE_IMG;
    if (ext == "swf") return TYPE_SWF;
    if (ext == "atf" || ext == "binary") return TYPE_BYTE;
    return TYPE_TXT;
}

bool LoadManager::busy() const {
    auto loading = [](const Slot& s) { return s.isLoading; };
    return std::any_of(displaySlots_.begin(), displaySlots_.end(), loading) ||
           std::any_of(dataSlots_.begin(), dataSlots_.end(), loading);
}

void LoadManager::loadFile(int type, const std::string& fileName, const std::string& fileUrl,
                           Callback<LoadFile&> complete, Callback<LoadFile&> error,
                           Callback<std::uint64_t, std::uint64_t> progress, bool isFirst) {
    if (type < TYPE_IMG || type > TYPE_BYTE) return;
    auto request = std::make_shared<LoadFile>();
    request->fileName = fileName;
    request->fileType = type;
    request->fileUrl = fileUrl;
    request->loadCompleteHandler = std::move(complete);
    request->loadIoErrorHandler = std::move(error);
    request->loadProgressHandler = std::move(progress);
    bool display = isDisplayKind(type);
    List& list = display ? displayList_ : dataList_;
    if (isFirst) {
        // Of two such requests queued while the slots are busy, the later one runs first.
        list.push_front(std::move(request));
    } else {
        list.push_back(std::move(request));
    }
    startNext(display);
}

// Starts at most one request per call. That is enough because it is called after each queued
// request and each freed slot; with no slot free, the request stays listed until complete or fail
// calls again.
void LoadManager::startNext(bool display) {
    List& list = display ? displayList_ : dataList_;
    if (list.empty()) return;
    auto& slots = display ? displaySlots_ : dataSlots_;
    for (auto& slot : slots) {
        if (slot.isLoading) continue;
        auto request = std::move(list.front());
        list.pop_front();
        startOn(slot, display, std::move(request));
        return;
    }
}

void LoadManager::startOn(Slot& slot, bool display, std::shared_ptr<LoadFile> request) {
    auto& slots = display ? displaySlots_ : dataSlots_;
    std::size_t index = static_cast<std::size_t>(&slot - slots.data());
    // The slot is filled in before load is called, because onLoaded and onFailed ignore a report
    // for a slot that is not loading or carries another id.
    slot.isLoading = true;
    slot.loadFile = request;
    // Ids start at 1, so a finished slot (id 0) never matches a late report.
    static std::uint64_t nextLoad = 0;
    std::uint64_t loadId = ++nextLoad;
    slot.loadId = loadId;
    auto self = sharedFrom(this);
    std::weak_ptr<LoadFile> weakRequest = request;
    // The queue lives from start-up, before the folders are known and across a change of them.
    loader_->setFolders(Config::installDirectory(), Config::storageDirectory());
    loader_->load(
        Config::localPath(request->fileUrl),
        UrlLoader::Done::bind(self, [this, display, index, loadId](
                                        const UrlLoader::Bytes& bytes) { onLoaded(display, index, loadId, bytes); }),
        UrlLoader::Failed::bind(
            self, [this, display, index, loadId](const std::string& why) { onFailed(display, index, loadId, why); }),
        UrlLoader::Progress::bind(self, [weakRequest](std::uint64_t loaded, std::uint64_t total) {
            // The loader reports loaded before total while the handler expects total first, so 30
            // of 100 bytes is passed on as (100, 30).
            if (auto r = weakRequest.lock()) r->loadProgressHandler(total, loaded);
        }));
}

std::shared_ptr<const LoadData> LoadManager::decode(const LoadFile& request, const std::vector<std::uint8_t>& bytes,
                                                    std::string& why) const {
    auto data = std::make_shared<LoadData>();
    switch (request.fileType) {
        case TYPE_IMG: {
            auto texture = Texture::fromBytes(bytes, &why);
            if (!texture) return nullptr;
            data->display = std::make_shared<Image>(texture);
            break;
        }
        case TYPE_SWF: {
            // Has to precede movie->load, since nothing after this point asks where the bytes came
            // from.
            if (!movieAdmitted(request.fileUrl, bytes, why)) return nullptr;
            auto movie = std::make_shared<MoviePlayer>();
            if (!movie->load(bytes, &why)) return nullptr;
            data->display = movie;
            break;
        }
        case TYPE_TXT: data->text.assign(bytes.begin(), bytes.end()); break;
        default: data->bytes = bytes; break;
    }
    return data;
}

void LoadManager::onLoaded(bool display, std::size_t slotIndex, std::uint64_t loadId,
                           const std::vector<std::uint8_t>& bytes) {
    auto& slot = (display ? displaySlots_ : dataSlots_)[slotIndex];
    // Once load 7 has ended, its slot holds id 0, or a higher id if reused, so another report for
    // 7 matches neither and is dropped.
    if (!slot.isLoading || slot.loadId != loadId) return;
    std::string why;
    auto data = decode(*slot.loadFile, bytes, why);
    // Bytes that arrive but cannot be decoded take the failure path, so those waiting for the
    // address get their error handler too.
    if (!data) {
        log::warn("LoadManager", "{} does not load: {}", slot.loadFile->fileUrl, why);
        fail(display, slotIndex);
        return;
    }
    complete(display, slotIndex, std::move(data));
}

void LoadManager::onFailed(bool display, std::size_t slotIndex, std::uint64_t loadId, const std::string& why) {
    auto& slot = (display ? displaySlots_ : dataSlots_)[slotIndex];
    if (!slot.isLoading || slot.loadId != loadId) return;
    log::warn("LoadManager", "{} does not load: {}", slot.loadFile->fileUrl, why);
    fail(display, slotIndex);
}

void LoadManager::complete(bool display, std::size_t slotIndex, std::shared_ptr<const LoadData> data) {
    auto keep = sharedFrom(this);
    auto request = (display ? displaySlots_ : dataSlots_)[slotIndex].loadFile;
    request->loadData = data;
    // The slot still counts as loading while handlers run. With a single slot, a request that a
    // handler queues therefore waits in the list, and one appended for this same address is served
    // by the loop below.
    request->loadCompleteHandler(*request);
    // Everyone still waiting for this address is served from the same result. The list is walked by
    // index because a handler may queue further requests.
    List& list = display ? displayList_ : dataList_;
    for (std::size_t i = 0; i < list.size();) {
        if (list[i]->fileUrl != request->fileUrl) {
            ++i;
            continue;
        }
        auto waiter = list[i];
        // Taken off the list before its handler runs, since the handler may change the list. i
        // stays put because the next entry moves into the gap: with a finished and a, b, a
        // waiting, index 0 goes, b is skipped, then index 1 goes.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        waiter->loadData = data;
        waiter->loadCompleteHandler(*waiter);
    }
    auto& slot = (display ? displaySlots_ : dataSlots_)[slotIndex];
    // Must be reset before startNext, which would otherwise see the slot as busy and pass it over.
    slot = Slot{};
    startNext(display);
}

// The counterpart of complete for errors: one failure answers the requests waiting for the address
// without trying it again for each. Their loadData was never set, so it is null as well.
void LoadManager::fail(bool display, std::size_t slotIndex) {
    auto keep = sharedFrom(this);
    auto request = (display ? displaySlots_ : dataSlots_)[slotIndex].loadFile;
    request->loadData.reset();
    request->loadIoErrorHandler(*request);
    List& list = display ? displayList_ : dataList_;
    for (std::size_t i = 0; i < list.size();) {
        if (list[i]->fileUrl != request->fileUrl) {
            ++i;
            continue;
        }
        auto waiter = list[i];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        waiter->loadIoErrorHandler(*waiter);
    }
    auto& slot = (display ? displaySlots_ : dataSlots_)[slotIndex];
    slot = Slot{};
    startNext(display);
}

}  // namespace dugout
