// Loads the bytes behind a resource address: a web address through HTTP, a path relative to the install
// directory, or a file path inside the install or storage directory (a stored copy). Results always arrive from poll(),
// never during load(), so a caller sees the same order for a local file as for a download.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/io/IoReactor.h"
#include "platform/net/HttpClient.h"

namespace dugout {

class UrlLoader {
public:
    using Id = std::uint64_t;
    using Bytes = std::vector<std::uint8_t>;
    using Done = Callback<const Bytes&>;
    using Failed = Callback<const std::string&>;
    using Progress = Callback<std::uint64_t, std::uint64_t>;  // bytes loaded, bytes total

    UrlLoader(HttpClient& http, std::filesystem::path installDir, std::filesystem::path storageDir = {});
    UrlLoader(const UrlLoader&) = delete;
    UrlLoader& operator=(const UrlLoader&) = delete;
    ~UrlLoader();

    // "http://..." and "https://..." are fetched with the download idle time-out; "file://" URLs and
    // absolute paths are read only inside the install or storage directory; another scheme is refused;
    // any other text is a path below the install directory, which it may not leave. Addresses come from
    // the server too, so nothing else on the device is read. Exactly one of done and failed follows
    // unless the load is cancelled.
    Id load(const std::string& url, Done done, Failed failed = {}, Progress progress = {});
    void cancel(Id id);
    // The folders that local addresses may read, from the next poll on.
    void setFolders(std::filesystem::path installDir, std::filesystem::path storageDir);

    void poll();

private:
    struct Local {
        Id id;
        std::string url;
        Done done;
        Failed failed;
        Progress progress;
    };

    HttpClient& http_;
    std::filesystem::path install_;
    std::filesystem::path storage_;
    std::vector<Local> local_;
    std::vector<std::pair<Id, HttpClient::Id>> remote_;
    Id nextId_ = 0;
    IoReactor::Registration polled_{[this] { poll(); }};
};

}  // namespace dugout
