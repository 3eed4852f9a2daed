/*
 * Serves two kinds of loads through one interface. load() passes web addresses to the HttpClient
 * and keeps the pair of ids in remote_, while local addresses wait in local_ until poll()
 * resolves, checks and reads them. Both kinds draw from one id counter, so cancel() can search
 * both lists without confusing them.
 */
#include "platform/net/UrlLoader.h"

#include <algorithm>

#include "platform/io/Files.h"

namespace dugout {

namespace {
bool isWeb(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}
}  // namespace

UrlLoader::UrlLoader(HttpClient& http, std::filesystem::path installDir, std::filesystem::path storageDir)
    : http_(http), install_(std::move(installDir)), storage_(std::move(storageDir)) {}

// The HTTP callbacks capture this, so requests still running are cancelled before the loader goes.
UrlLoader::~UrlLoader() {
    for (auto& [id, httpId] : remote_) http_.cancel(httpId);
}

UrlLoader::Id UrlLoader::load(const std::string& url, Done done, Failed failed, Progress progress) {
    Id id = ++nextId_;
    if (!isWeb(url)) {
        local_.push_back({id, url, std::move(done), std::move(failed), std::move(progress)});
        return id;
    }
    HttpRequest req{.url = url, .idleTimeoutMs = HttpRequest::kDownloadIdleTimeoutMs};
    // The HTTP client raises these; the entry is dropped first so that a handler may load again.
    auto forget = [this, id] { std::erase_if(remote_, [id](const auto& r) { return r.first == id; }); };
    auto httpId = http_.start(std::move(req), HttpClient::Done::unowned([forget, done](const HttpResponse& r) {
                                  forget();
                                  done(r.body);
                              }),
                              HttpClient::Failed::unowned([forget, failed](const std::string& e) {
                                  forget();
                                  failed(e);
                              }),
                              progress);
    // start() raises nothing itself, so the pair is stored before forget() can look for it.
    remote_.push_back({id, httpId});
    return id;
}

void UrlLoader::setFolders(std::filesystem::path installDir, std::filesystem::path storageDir) {
    install_ = std::move(installDir);
    storage_ = std::move(storageDir);
}

void UrlLoader::cancel(Id id) {
    std::erase_if(local_, [id](const Local& l) { return l.id == id; });
    for (auto it = remote_.begin(); it != remote_.end(); ++it) {
        if (it->first == id) {
            http_.cancel(it->second);
            remote_.erase(it);
            return;
        }
    }
}

void UrlLoader::poll() {
    // Taken out first, so a load started by a handler waits for the next poll instead of changing
    // the list being walked.
    std::vector<Local> due = std::move(local_);
    local_.clear();
    for (Local& l : due) {
        std::optional<std::filesystem::path> path;
        std::string rest = l.url.rfind("file://", 0) == 0 ? l.url.substr(7) : l.url;
        // The file that the system will open, links followed, lies inside a folder (its links followed too).
        if (rest.empty() || files::hasNul(rest) || rest.find("://") != std::string::npos) {
            // refused before it came here, another scheme, or a name that the system would cut short
        } else if (std::filesystem::path p(rest); p.is_absolute()) {
            if (files::inside(install_, p) || files::inside(storage_, p)) path = p;
        } else {
            // Without an install folder, relative paths are looked up below the working directory.
            const std::filesystem::path root = install_.empty() ? std::filesystem::path(".") : install_;
            if (auto installed = files::below(root, rest); installed && files::inside(root, *installed))
                path = installed;
        }
        auto bytes = path ? files::read(*path) : std::nullopt;
        if (!bytes) {
            // An empty path means that no rule accepted the address; a set one means that the file
            // could not be read.
            l.failed(path ? "cannot read " + path->string() : "refused address " + l.url);
            continue;
        }
        l.progress(bytes->size(), bytes->size());
        l.done(*bytes);
    }
}

}  // namespace dugout
