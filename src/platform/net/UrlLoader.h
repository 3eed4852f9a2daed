// Loads the bytes behind a resource address, wherever it points: a web address through HTTP, a path
// relative to the install directory, or a file path (a stored copy). Results always arrive from poll(),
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

    UrlLoader(HttpClient& http, std::filesystem::path installDir);
    UrlLoader(const UrlLoader&) = delete;
    UrlLoader& operator=(const UrlLoader&) = delete;
    ~UrlLoader();

    // "http://..." and "https://..." are fetched with the download idle time-out; "file://" URLs and
    // absolute paths are read as they are; any other text is a path below the install directory, which
    // it may not leave. Exactly one of done and failed follows unless the load is cancelled.
    Id load(const std::string& url, Done done, Failed failed = {}, Progress progress = {});
    void cancel(Id id);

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
    std::vector<Local> local_;
    std::vector<std::pair<Id, HttpClient::Id>> remote_;
    Id nextId_ = 0;
    IoReactor::Registration polled_{[this] { poll(); }};
};

}  // namespace dugout
