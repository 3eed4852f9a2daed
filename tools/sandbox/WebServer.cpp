/*
 * Runs two loopback HTTP servers for the sandbox: one answers the client's web requests, serves
 * resource files and takes the /control/ commands with which a test steers the world, the other
 * answers the version gift request. The constructor registers the routes, after which bind, start,
 * stop and join must be called in that order. Handlers run on the HTTP servers' worker threads, so
 * they reach World and GameServer through loop_.call, which hands back a result for the worker to
 * send. Requests outside /control/ are recorded in the world before they are answered.
 */
#include "WebServer.h"

#include "GameServer.h"
#include "Loop.h"
#include "Payments.h"
#include "Sweep.h"
#include "World.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

namespace sandbox {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kJsonType = "application/json; charset=utf-8";
// The first path segment after /res/ must be one of these names, or the resource route answers
// 404.
const char* const kRoots[] = {"assets", "assetsIOS", "assetsAndroid"};

// Invalid UTF-8 in a string is replaced on output, because the default error handler of dump would
// throw instead. Request data echoed from the state can hold such bytes.
void sendJson(httplib::Response& res, const json& body, int status = 200) {
    res.status = status;
    res.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), kJsonType);
}

// Parameters come from a multimap, so a name given twice keeps its last value: a=1&a=2 becomes
// {"a":"2"}. Values stay strings, numbers included.
json queryOf(const httplib::Request& req) {
    json query = json::object();
    for (const auto& [key, value] : req.params) {
        query[key] = value;
    }
    return query;
}

// The body of a control request, which must be a JSON object (an empty body is an empty object).
std::optional<json> bodyOf(const httplib::Request& req, httplib::Response& res) {
    // An empty string is not valid JSON, so it is handled before the parse. This lets a bare POST
    // to /control/seed mean seed 1, the default.
    if (req.body.empty()) {
        return json::object();
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and shares the 400 answer with arrays and plain values.
    auto body = json::parse(req.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        // The error answer is complete here, so a caller that gets nullopt must return without
        // writing to res again.
        sendJson(res, {{"error", "the body must be a JSON object"}}, 400);
        return std::nullopt;
    }
    return body;
}

// The match is on the exact extension, case included: a.png is image/png, while a.PNG or a name
// without an extension falls back to application/octet-stream.
std::string contentType(const fs::path& path) {
    static const std::map<std::string, std::string> types = {{".png", "image/png"},
                                                             {".xml", "text/xml; charset=utf-8"},
                                                             {".mp3", "audio/mpeg"},
                                                             {".txt", "text/plain; charset=utf-8"},
                                                             {".json", kJsonType},
                                                             {".fnt", "text/plain; charset=utf-8"},
                                                             {".html", "text/html; charset=utf-8"}};
    auto it = types.find(path.extension().string());
    return it == types.end() ? "application/octet-stream" : it->second;
}

// Both paths are resolved through links first, then compared by component rather than by text.
// With base /r, /r/a/b gives a/b and is inside; /r2/x gives ../r2/x and is outside, though its
// text starts with /r. The base itself gives "." and counts as inside.
bool isInside(const fs::path& base, const fs::path& path) {
    std::error_code ec;
    auto b = fs::weakly_canonical(base, ec);
    auto p = fs::weakly_canonical(path, ec);
    if (ec) {
        return false;
    }
    auto rel = p.lexically_relative(b);
    return !rel.empty() && *rel.begin() != "..";
}

// File times use a clock with its own epoch, so the value is converted to system time before it is
// counted in milliseconds since 1970. A time that can't be read gives 0.
std::int64_t mtimeMs(const fs::path& path) {
    std::error_code ec;
    auto t = fs::last_write_time(path, ec);
    if (ec) {
        return 0;
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(file_clock::to_sys(t).time_since_epoch()).count();
}

}  // namespace

// The loop, world and game are kept as references and must outlive this object. Routes are
// registered before a server listens, so no request can meet a half-filled route table.
WebServer::WebServer(Loop& loop, World& world, GameServer& game, fs::path resources)
    : loop_(loop),
      world_(world),
      game_(game),
      resources_(std::move(resources)),
      http_(std::make_unique<httplib::Server>()),
      gift_(std::make_unique<httplib::Server>()) {
    for (auto* server : {http_.get(), gift_.get()}) {
        // A kept-alive connection occupies a worker thread while it idles. One second frees the
        // few workers soon and keeps join from waiting long after a stop.
        server->set_keep_alive_timeout(1);
        // The server takes ownership of the pool returned here and deletes it when listening ends.
        server->new_task_queue = [] { return new httplib::ThreadPool(4); };
    }
    routeGame();
    routeResources();
    routeControl();
    routeGift();
}

// The threads use the servers and this object, so they must end before the members go. Destroying
// a thread that is still joinable would also terminate the program.
WebServer::~WebServer() {
    stop();
    join();
}

// Port 0 asks the system for a free port, and the number it chose is stored in httpPort_ or
// giftPort_. Both servers must bind for true; on failure the stored ports keep their former
// values.
bool WebServer::bind(std::uint16_t httpPort, std::uint16_t giftPort) {
    auto bindOne = [](httplib::Server& server, std::uint16_t port) -> int {
        if (port == 0) {
            return server.bind_to_any_port("127.0.0.1");
        }
        // The result is an int so that -1 can mark failure, which a 16-bit unsigned port could not
        // show.
        return server.bind_to_port("127.0.0.1", port) ? port : -1;
    };
    auto h = bindOne(*http_, httpPort);
    auto g = bindOne(*gift_, giftPort);
    if (h <= 0 || g <= 0) {
        return false;
    }
    httpPort_ = static_cast<std::uint16_t>(h);
    giftPort_ = static_cast<std::uint16_t>(g);
    return true;
}

// Needs a successful bind, since the threads only listen on sockets that are already bound. It
// returns once both servers report that they run, so a stop issued afterwards takes effect.
void WebServer::start() {
    httpThread_ = std::thread([this] { http_->listen_after_bind(); });
    giftThread_ = std::thread([this] { gift_->listen_after_bind(); });
    // A stop before the servers run would be lost, and they would then run for ever.
    while (!http_->is_running() || !gift_->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Asks both servers to end their listen calls; the threads may still be finishing, and join waits
// for them.
void WebServer::stop() {
    http_->stop();
    gift_->stop();
}

// The joinable checks allow a call without a start and a repeated call, such as an explicit join
// followed by the destructor.
void WebServer::join() {
    if (httpThread_.joinable()) {
        httpThread_.join();
    }
    if (giftThread_.joinable()) {
        giftThread_.join();
    }
}

void WebServer::routeGame() {
    // Every web request is noted, so that a test can assert what the client asked for.
    http_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        // Control requests are left out, so a test's own commands don't mix with what the client
        // asked for. This hook belongs to http_ alone, which is why the gift route records its
        // request itself.
        if (!req.path.starts_with("/control/")) {
            loop_.call([&] { world_.record({{"path", req.path}, {"method", req.method}, {"query", queryOf(req)}}); });
        }
        // Unhandled lets the request go on to its route; Handled would end it here without an
        // answer from that route.
        return httplib::Server::HandlerResponse::Unhandled;
    });

    auto serverList = [this](const httplib::Request& req, httplib::Response& res) {
        auto body = loop_.call([&] {
            auto& state = world_.state();
            const auto& web = state["web"];
            json list = json::array();
            // Each entry is a copy, since the erase and the defaults below must not alter the
            // servers kept in the state.
            for (auto entry : state["servers"]) {
                json config = {{"message_type", entry.value("messageType", 1)}, {"payBaseUrl", world_.webRoot()}};
                // The value has already moved into config under the name message_type, so the
                // client doesn't see it twice.
                entry.erase("messageType");
                entry["addr"] = entry.value("addr", "127.0.0.1");
                entry["port"] = entry.value("port", static_cast<int>(game_.port()));
                // config is sent as a string holding JSON text, not as a nested object, so the
                // receiver has to parse it a second time.
                entry["config"] = config.dump();
                list.push_back(std::move(entry));
            }
            json reply = {{"code_version", web.value("code_version", "")},
                          {"res_version", web.value("res_version", "")},
                          {"res_url", world_.webRoot() + "/res/"},
                          {"code_url", world_.absoluteUrl(web.value("code_url", ""))},
                          {"web_url", web.value("web_url", "")},
                          {"assistant_url", world_.absoluteUrl(web.value("assistant_url", ""))},
                          {"list", std::move(list)}};
            // last_server is added only when the account exists and its lastServer is not empty.
            // Otherwise the member is absent rather than blank.
            auto openId = req.get_param_value("openId");
            const auto& accounts = state["accounts"];
            if (accounts.contains(openId) && !accounts[openId].value("lastServer", "").empty()) {
                reply["last_server"] = accounts[openId]["lastServer"];
            }
            return reply;
        });
        // The body is a value of its own by now, so writing it out happens on the worker and
        // doesn't hold up the loop.
        sendJson(res, body);
    };
    http_->Post("/game/data/getServerList", serverList);
    http_->Get("/game/data/getServerList", serverList);

    auto loginNotices = [this](const httplib::Request&, httplib::Response& res) {
        auto body = loop_.call([&] {
            json msgs = json::array();
            for (auto notice : world_.state()["notices"].value("login", json::array())) {
                notice["targetURL"] = world_.absoluteUrl(notice.value("targetURL", ""));
                msgs.push_back(std::move(notice));
            }
            return json{{"msgs", std::move(msgs)}};
        });
        sendJson(res, body);
    };
    http_->Post("/game/data/get_msgs", loginNotices);
    http_->Get("/game/data/get_msgs", loginNotices);

    // Pay orders, and the provider's notice that one was paid.
    auto payOrder = [this](const char* idKey) {
        // Builds one handler for each route. idKey is captured as a pointer, so it must point to
        // text that outlives the server, as the string literals below do.
        return [this, idKey](const httplib::Request& req, httplib::Response& res) {
            auto body = loop_.call([&] { return Payments::placeOrder(world_, req.path, queryOf(req), idKey); });
            sendJson(res, body);
        };
    };
    http_->Get("/pay/partner/halvane_buy_goods", payOrder("url_params"));
    http_->Get("/pay/partner/vn_get_order", payOrder("payId"));
    // The body goes on as the raw bytes received, next to its signature header. Parsing and
    // dumping it first could change spacing or member order, and a signature over the bytes would
    // no longer match.
    http_->Post("/pay/notify", [this](const httplib::Request& req, httplib::Response& res) {
        auto answer = loop_.call([&] {
            return Payments::confirm(world_, game_, req.body, req.get_header_value("X-Provider-Signature"),
                                     providerKey_);
        });
        sendJson(res, answer.body, answer.status);
    });

    // The name is limited to letters, digits and underscores: /notice/rules.html looks up the page
    // "rules". A name without a page yields null, which fails the object test and gives 404.
    http_->Get(R"(/notice/(\w+)\.html)", [this](const httplib::Request& req, httplib::Response& res) {
        auto page = loop_.call([&] {
            return world_.state()["notices"].value("pages", json::object()).value(req.matches[1].str(), json());
        });
        if (!page.is_object()) {
            res.status = 404;
            return;
        }
        std::string html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + page.value("title", "") +
                           "</title></head><body>" + page.value("body", "") + "</body></html>";
        res.set_content(html, "text/html; charset=utf-8");
    });
}

void WebServer::routeResources() {
    // Below the resource root: resources_/<root>/<path> when the pack keeps one tree a root, else
    // resources_/<path>, which then serves every root.
    auto baseFor = [this](const std::string& root) {
        std::error_code ec;
        auto perRoot = resources_ / root;
        return fs::is_directory(perRoot, ec) ? perRoot : resources_;
    };

    http_->Get(R"(/res/([A-Za-z]+)/(.+))", [this, baseFor](const httplib::Request& req, httplib::Response& res) {
        auto root = req.matches[1].str();
        // Normalising folds inner steps, so a/../b.png becomes b.png, and a path that climbs out
        // keeps its ".." in front. Looking at the first component below is therefore enough.
        auto rel = fs::path(req.matches[2].str()).lexically_normal();
        bool known = std::find(std::begin(kRoots), std::end(kRoots), root) != std::end(kRoots);
        // An empty resources_ means there is no pack to serve, so each resource request gets 404,
        // the file list included.
        if (!known || resources_.empty() || rel.is_absolute() || rel.empty() || *rel.begin() == "..") {
            res.status = 404;
            return;
        }
        auto base = baseFor(root);
        auto path = base / rel;
        std::error_code ec;
        if (rel == "fileNames.txt") {
            // A test may put a list of its own in the state, to announce files as it likes.
            auto given = loop_.call([&] { return world_.state()["web"].value("fileNames", json()); });
            // The list has three sources in this order: a string in the state, a fileNames.txt on
            // disk, and a list made from the tree. A missing or non-string value falls through to
            // the other two.
            if (given.is_string()) {
                res.set_content(given.get<std::string>(), "text/plain; charset=utf-8");
                return;
            }
        }
        if (rel == "fileNames.txt" && !fs::exists(path, ec)) {
            // The update list of every file below the root: name|modified ms|size, records ended by "&".
            std::string list;
            // The error-code forms keep a missing or unreadable directory from throwing; the walk
            // then ends and the list holds what was found so far, perhaps nothing.
            for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::recursive_directory_iterator();
                 it.increment(ec)) {
                // The same inside test guards the download below, so a link that leads out of the
                // pack is not announced and then refused.
                if (!it->is_regular_file() || !isInside(base, it->path())) {
                    continue;
                }
                auto name = it->path().lexically_relative(base).generic_string();  // a link keeps its own name
                // Hidden files are caught in two ways: starts_with for .git/x at the top, and "/."
                // for ui/.cache/x further down. The list itself and .tmp files are skipped too.
                if (name == "fileNames.txt" || name.ends_with(".tmp") || name.find("/.") != std::string::npos ||
                    name.starts_with('.')) {
                    continue;
                }
                // A 2048-byte file ui/a.png gives "ui/a.png|1700000000000|2048&". The last record
                // ends with "&" as well.
                list += name + "|" + std::to_string(mtimeMs(it->path())) + "|" + std::to_string(it->file_size()) + "&";
            }
            res.set_content(list, "text/plain; charset=utf-8");
            return;
        }
        // A link may not lead out of the pack.
        if (!fs::is_regular_file(path, ec) || !isInside(base, path)) {
            res.status = 404;
            return;
        }
        // Binary mode keeps the bytes unchanged on platforms that translate line ends. The file is
        // read whole into memory before it is sent.
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        res.set_content(bytes.str(), contentType(path).c_str());
    });
}

void WebServer::routeGift() {
    gift_->Post("/portal/portal/get_version_gift", [this](const httplib::Request& req, httplib::Response& res) {
        auto body = loop_.call([&] {
            world_.record({{"path", req.path}, {"method", req.method}, {"query", queryOf(req)}});
            // Server, team and version together form the key: 1, 20 and 3 give "1_20_3". The same
            // team is therefore first again for a new version or on another server.
            auto key = req.get_param_value("serverId") + "_" + req.get_param_value("teamId") + "_" +
                       req.get_param_value("version");
            auto& gifts = world_.state()["versionGifts"];
            // Must be read before the key is written below, or first would be false on the first
            // request too. A repeat request leaves the stored time alone and still answers result
            // 0.
            bool first = !gifts.contains(key);
            if (first) {
                gifts[key] = world_.now();
                world_.changed();
                world_.saveIfChanged();
            }
            return json{{"result", 0}, {"first", first}};
        });
        sendJson(res, body);
    });
}

// Handlers here parse and check the body on the worker and enter the loop only for the change
// itself, so a rejected body leaves the world untouched.
void WebServer::routeControl() {
    http_->Post("/control/seed", [this](const httplib::Request& req, httplib::Response& res) {
        auto body = bodyOf(req, res);
        if (!body) {
            return;
        }
        loop_.call([&] { world_.seed(body->value("seed", std::uint64_t{1})); });
        sendJson(res, {{"ok", true}});
    });

    http_->Get("/control/clock", [this](const httplib::Request&, httplib::Response& res) {
        sendJson(res, {{"now", loop_.call([&] { return world_.now(); })}});
    });
    http_->Post("/control/clock", [this](const httplib::Request& req, httplib::Response& res) {
        auto body = bodyOf(req, res);
        if (!body) {
            return;
        }
        auto now = loop_.call([&] {
            // One action is taken per request, in the order now, advance, real:
            // {"now":1000,"advance":5} sets 1000 and ignores advance. A body with none of them
            // changes nothing and just returns the time.
            if (body->contains("now")) {
                world_.setClock(body->value("now", std::int64_t{0}));
            } else if (body->contains("advance")) {
                world_.advanceClock(body->value("advance", std::int64_t{0}));
            } else if (body->value("real", false)) {
                world_.realClock();
            }
            return world_.now();
        });
        sendJson(res, {{"now", now}});
    });

    http_->Get("/control/state", [this](const httplib::Request&, httplib::Response& res) {
        // The lambda returns by value, so the state is copied inside the loop and the worker then
        // writes out a copy that later changes can't touch.
        sendJson(res, loop_.call([&] { return world_.state(); }));
    });
    // A merge patch: members given replace those of the state, null removes them.
    http_->Post("/control/state", [this](const httplib::Request& req, httplib::Response& res) {
        auto body = bodyOf(req, res);
        if (!body) {
            return;
        }
        auto state = loop_.call([&] {
            // Nested objects are merged member by member, but arrays are replaced whole.
            // {"web":{"code_version":"2"}} keeps the rest of web, while a servers array must list
            // all servers that are to remain.
            world_.state().merge_patch(*body);
            world_.changed();
            world_.saveIfChanged();
            return world_.state();
        });
        sendJson(res, state);
    });

    http_->Post("/control/push", [this](const httplib::Request& req, httplib::Response& res) {
        auto body = bodyOf(req, res);
        if (!body) {
            return;
        }
        auto si = body->value("si", "");
        if (si.empty()) {
            sendJson(res, {{"error", "si is required"}}, 400);
            return;
        }
        auto reached = loop_.call(
            [&] { return game_.push(body->value("account", ""), si, body->value("payload", json::object())); });
        sendJson(res, {{"reached", reached}});
    });

    http_->Post("/control/drop", [this](const httplib::Request& req, httplib::Response& res) {
        auto body = bodyOf(req, res);
        if (!body) {
            return;
        }
        sendJson(res, {{"dropped", loop_.call([&] { return game_.drop(body->value("account", "")); })}});
    });

    http_->Post("/control/fault", [this](const httplib::Request& req, httplib::Response& res) {
        auto body = bodyOf(req, res);
        if (!body) {
            return;
        }
        // The values are given by position, so their order must follow the fields of World::Fault.
        // The delay is held to 0 to 60000: 90000 becomes 60000, and a missing one is 500.
        World::Fault fault{body->value("kind", ""), body->value("service", ""), body->value("count", 1),
                           body->value("code", 0), std::clamp(body->value("delay", 500), 0, 60000)};
        // Checked before arming, so a misspelt kind is reported to the test at once instead of
        // being armed.
        if (fault.kind != "refuse" && fault.kind != "stall" && fault.kind != "late" && fault.kind != "garble" &&
            fault.kind != "drop") {
            sendJson(res, {{"error", "kind is one of refuse, stall, late, garble, drop"}}, 400);
            return;
        }
        loop_.call([&] { world_.arm(fault); });
        sendJson(res, {{"ok", true}});
    });
    http_->Delete("/control/fault", [this](const httplib::Request&, httplib::Response& res) {
        loop_.call([&] { world_.disarm(); });
        sendJson(res, {{"ok", true}});
    });

    // The reply sweep: started for a shard of the ways, read (what was spoiled since the last read, the counts
    // and what is left of each service id), stopped.
    http_->Post("/control/sweep", [this](const httplib::Request& req, httplib::Response& res) {
        auto body = bodyOf(req, res);
        if (!body) {
            return;
        }
        // shards must be clamped first, because it sets the upper bound for shard, and clamp needs
        // a low bound no greater than the high one. With shards 4, shard 9 becomes 3; with shards
        // 0, both settle at 1 and 0.
        const int shards = std::clamp(body->value("shards", 1), 1, 1000);
        const int shard = std::clamp(body->value("shard", 0), 0, shards - 1);
        const auto seed = body->value("seed", std::uint64_t{1});
        const double rate = std::clamp(body->value("rate", 1.0), 0.0, 1.0);
        loop_.call([&] { world_.sweep().start(shard, shards, seed, rate); });
        sendJson(res, {{"ok", true}});
    });
    http_->Get("/control/sweep", [this](const httplib::Request&, httplib::Response& res) {
        json out = loop_.call([&] {
            auto& sweep = world_.sweep();
            json applied = json::array();
            // Reading has an effect: the entries reported here belong to this answer, so two
            // pollers would each see just a part of them. The counts and the remaining list are
            // gathered in the same loop call and so match the entries.
            for (const auto& a : sweep.take()) {
                applied.push_back({{"service", a.serviceId}, {"push", a.push}, {"spoil", a.spoil}});
            }
            // Made an object explicitly, so that with nothing left it is sent as {} and not as
            // null.
            json remaining = json::object();
            for (const auto& [key, left] : sweep.remaining()) {
                remaining[key] = left;
            }
            return json{{"on", sweep.on()},
                        {"replies", sweep.replies()},
                        {"spoiled", sweep.spoiled()},
                        {"applied", applied},
                        {"remaining", remaining}};
        });
        sendJson(res, out);
    });
    http_->Delete("/control/sweep", [this](const httplib::Request&, httplib::Response& res) {
        loop_.call([&] { world_.sweep().stop(); });
        sendJson(res, {{"ok", true}});
    });

    http_->Post("/control/delivery", [this](const httplib::Request& req, httplib::Response& res) {
        auto body = bodyOf(req, res);
        if (!body) {
            return;
        }
        static const std::map<std::string, World::Delivery> modes = {{"normal", World::Delivery::Normal},
                                                                     {"bytes", World::Delivery::ByteByByte},
                                                                     {"together", World::Delivery::Together}};
        // A missing mode is looked up as an empty string, which is not in the map, so it gets the
        // same 400 as an unknown one.
        auto mode = modes.find(body->value("mode", ""));
        if (mode == modes.end()) {
            sendJson(res, {{"error", "mode is one of normal, bytes, together"}}, 400);
            return;
        }
        loop_.call([&] { world_.setDelivery(mode->second); });
        sendJson(res, {{"ok", true}});
    });

    http_->Get("/control/received", [this](const httplib::Request& req, httplib::Response& res) {
        sendJson(res, loop_.call([&] { return world_.received(req.get_param_value("si")); }));
    });
    http_->Delete("/control/received", [this](const httplib::Request&, httplib::Response& res) {
        loop_.call([&] { world_.clearReceived(); });
        sendJson(res, {{"ok", true}});
    });

    // This handler captures nothing and runs wholly on the HTTP worker, without entering the loop.
    http_->Get("/control/services",
               [](const httplib::Request&, httplib::Response& res) { sendJson(res, Services::ids()); });
}

}  // namespace sandbox
