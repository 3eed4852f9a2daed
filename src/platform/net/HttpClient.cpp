/*
 * Runs HTTP transfers on one libcurl multi handle that is driven by poll(). start() builds a
 * Transfer, hands its address to curl for the data and progress callbacks, and stores it by id.
 * The curl callbacks only record bytes and counters in that Transfer. poll() lets curl work, turns
 * finished and stalled transfers into reports and outcomes, frees them, and only then calls the
 * user's callbacks, so those never run while curl or the transfer map is being walked.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <cctype>
#include <map>
#include <mutex>

#include "platform/core/Log.h"

namespace dugout {

namespace {

// curl_global_init must come before other curl use and is not thread-safe in every libcurl, so
// concurrent constructors meet at the once flag.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool schemeAllowed(const std::string& url) {
    auto lower = url.substr(0, 8);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

}  // namespace

struct HttpClient::Impl {
    // One request in flight. curl holds raw pointers to it, so it lives behind a unique_ptr and
    // keeps its address until it is released.
    struct Transfer {
        Id id = 0;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        HttpRequest request;
        HttpResponse response;
        Done done;
        Failed failed;
        Progress progress;
        std::int64_t lastActivity = 0;
        std::uint64_t loaded = 0, total = 0, sent = 0;
        bool progressDue = false;
        bool tooLarge = false;
        Impl* owner = nullptr;
    };

    // What poll() raises once curl has returned, so that callbacks may start and cancel freely.
    struct Outcome {
        Done done;
        Failed failed;
        HttpResponse response;
        std::string error;
    };

    explicit Impl(TimeSource c) : clock(std::move(c)) {
        initCurlOnce();
        multi = curl_multi_init();
    }
    ~Impl() {
        for (auto& [id, t] : transfers) release(*t);
        curl_multi_cleanup(multi);
    }

    // The order matters: the easy handle leaves the multi handle before it is cleaned up, and the
    // header list is freed last because curl does not copy it.
    void release(Transfer& t) {
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        curl_slist_free_all(t.headers);
        t.easy = nullptr;
        t.headers = nullptr;
    }

    static size_t onData(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t n = size * count;
        // The limit is tested before the bytes are added, so the body never grows past maxBytes:
        // with a limit of 100 and 90 held, a piece of 10 fits and one of 11 stops the transfer.
        if (t->response.body.size() + n > t->request.maxBytes) {
            t->tooLarge = true;
            return 0;  // makes curl stop with a write error
        }
        t->response.body.insert(t->response.body.end(), data, data + n);
        t->lastActivity = t->owner->clock();
        return n;
    }

    // curl also calls this when nothing has moved, so only a changed counter marks progress.
    // Uploaded bytes count too, which keeps a long upload from timing out while no reply arrives.
    // Returning 0 lets the transfer go on.
    static int onProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t ulNow) {
        auto* t = static_cast<Transfer*>(user);
        auto loaded = static_cast<std::uint64_t>(dlNow);
        auto total = static_cast<std::uint64_t>(dlTotal);
        auto sent = static_cast<std::uint64_t>(ulNow);
        if (loaded != t->loaded || total != t->total || sent != t->sent) {
            t->loaded = loaded;
            t->total = total;
            t->sent = sent;
            t->progressDue = true;
        }
        return 0;
    }

    TimeSource clock;
    CURLM* multi = nullptr;
    std::map<Id, std::unique_ptr<Transfer>> transfers;
    Id nextId = 0;
};

HttpClient::HttpClient(TimeSource clock) : impl_(std::make_unique<Impl>(clock ? std::move(clock) : steadyMillis)) {}

HttpClient::~HttpClient() = default;

HttpClient::Id HttpClient::start(HttpRequest request, Done done, Failed failed, Progress progress) {
    Impl& s = *impl_;
    auto t = std::make_unique<Impl::Transfer>();
    t->id = ++s.nextId;
    t->owner = &s;
    t->done = std::move(done);
    t->failed = std::move(failed);
    t->progress = std::move(progress);
    t->request = std::move(request);
    t->lastActivity = s.clock();
    log::debug("http", "{} {}", t->request.method == HttpRequest::Method::Post ? "POST" : "GET", t->request.url);

    CURL* e = curl_easy_init();
    t->easy = e;
    curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::onData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Impl::onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    // Lets poll() get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (t->request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The size must be set before COPYPOSTFIELDS; otherwise curl measures the text up to its
        // first zero byte, and a binary body would be cut.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->request.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, t->request.body.c_str());
    }
    for (const auto& [name, value] : t->request.headers) {
        t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    }
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

    Id id = t->id;
    if (!schemeAllowed(t->request.url)) {
        // Refused before any connection; reported from the next poll like every other failure.
        curl_easy_setopt(e, CURLOPT_URL, "");
    }
    curl_multi_add_handle(s.multi, e);
    s.transfers.emplace(id, std::move(t));
    return id;
}

void HttpClient::cancel(Id id) {
    auto it = impl_->transfers.find(id);
    if (it == impl_->transfers.end()) return;
    impl_->release(*it->second);
    impl_->transfers.erase(it);
}

std::size_t HttpClient::active() const {
    return impl_->transfers.size();
}

void HttpClient::poll() {
    Impl& s = *impl_;
    if (s.transfers.empty()) return;
    int running = 0;
    curl_multi_perform(s.multi, &running);

    std::vector<Impl::Outcome> outcomes;
    struct Report {
        Id id;
        Progress progress;
        std::uint64_t loaded, total;
        bool finished;
    };
    std::vector<Report> reports;
    // Moves a transfer's result into the outcome list and frees it. The callbacks are copied out
    // first, because erasing the entry destroys the Transfer; callers must not touch t afterwards.
    auto finish = [&](Impl::Transfer& t, std::string error) {
        // A transfer may start and end within one poll; its last progress still goes out, before its end.
        if (t.progressDue && t.progress && error.empty())
            reports.push_back({t.id, t.progress, t.loaded, t.total, true});
        Impl::Outcome o;
        o.done = t.done;
        o.failed = t.failed;
        o.error = std::move(error);
        o.response = std::move(t.response);
        if (!o.error.empty()) log::info("http", "{} failed: {}", t.request.url, o.error);
        outcomes.push_back(std::move(o));
        s.release(t);
        s.transfers.erase(t.id);
    };

    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Impl::Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (!t) continue;
        // Read before finish(), because removing the easy handle invalidates msg.
        CURLcode rc = msg->data.result;
        std::string error;
        // The specific causes are tested before rc: a reply over the limit also ends in a curl
        // write error, whose general text would hide the reason.
        if (!schemeAllowed(t->request.url)) {
            error = "only http and https addresses are fetched";
        } else if (t->tooLarge) {
            error = "reply larger than " + std::to_string(t->request.maxBytes) + " bytes";
        } else if (rc != CURLE_OK) {
            error = curl_easy_strerror(rc);
        } else {
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &t->response.status);
            // 404 becomes a failure with the text "HTTP status 404", while 399 still counts as
            // done.
            if (t->response.status >= 400) error = "HTTP status " + std::to_string(t->response.status);
        }
        finish(*t, std::move(error));
    }

    // Progress first, then idle time-outs, on the transfers still running.
    const std::int64_t now = s.clock();
    // Collected first, because finish() erases from the map that this loop walks.
    std::vector<Impl::Transfer*> stalled;
    for (auto& [id, t] : s.transfers) {
        if (t->progressDue) {
            t->progressDue = false;
            t->lastActivity = now;
            if (t->progress) reports.push_back({id, t->progress, t->loaded, t->total, false});
        }
        // With a limit of 7000 and the last activity at 1000, the request survives at 7999 and
        // fails at 8000. A limit of 0 or less turns the time-out off.
        if (t->request.idleTimeoutMs > 0 && now - t->lastActivity >= t->request.idleTimeoutMs)
            stalled.push_back(t.get());
    }
    for (Impl::Transfer* t : stalled) {
        finish(*t, "no data for " + std::to_string(t->request.idleTimeoutMs) + " ms");
    }

    for (Report& r : reports) {
        // Finished transfers have already left the map, so their flag stands in for the lookup.
        if (r.finished || s.transfers.contains(r.id)) r.progress(r.loaded, r.total);  // unless cancelled meanwhile
    }
    for (Impl::Outcome& o : outcomes) {
        if (o.error.empty()) {
            o.done(o.response);
        } else {
            o.failed(o.error);
        }
    }
}

}  // namespace dugout
