/*
 * Runs the server as a child process and turns method calls into HTTP requests to its loopback web
 * port. Construction writes the starting state into a new temporary folder, forks the server and
 * waits for its port file; the ports read from it serve the calls that follow. Requests go through
 * request(), which throws unless the answer has status 200, and the control methods wrap it with a
 * JSON body or pick fields out of the JSON answer. pid_ is positive only while there is a child
 * still to be reaped, which lets stop() be called again, by a failed start, a test or the
 * destructor.
 */
#include "Sandbox.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <stdexcept>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dugout::test {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A string gives its bare characters, where dump() would put quotes round them. Null gives empty
// text, and other values give their JSON text, so the number 12 becomes "12".
std::string text(const json& v) {
    return v.is_string() ? v.get<std::string>() : v.is_null() ? "" : v.dump();
}

}  // namespace

Sandbox::Sandbox() : Sandbox(Options{}) {}

Sandbox::Sandbox(Options options) {
    // C++ runs no destructor for an object whose constructor throws, so the child and the folder
    // are cleared away here. The error_code overload keeps a failed removal from replacing the
    // exception that is passed on.
    try {
        start(options);
    } catch (...) {
        stop();
        std::error_code ec;
        fs::remove_all(dir_, ec);
        throw;
    }
}

void Sandbox::start(const Options& options) {
    // mkdtemp overwrites the six X characters in place, so it needs this writable copy, which
    // afterwards holds the real path.
    std::string pattern = (fs::temp_directory_path() / "dugout-sandbox-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("sandbox: no temporary folder");
    }
    dir_ = pattern;
    statePath_ = dir_ + "/state.json";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // server is forked.
    if (!options.state.empty()) {
        std::ofstream(statePath_) << options.state;
    }
    auto portFile = dir_ + "/ports";
    std::vector<std::string> args = {DUGOUT_SANDBOX_EXE,
                                     "--state",
                                     statePath_,
                                     "--port-file",
                                     portFile,
                                     "--tables",
                                     options.tables.value_or(DUGOUT_TABLES_DIR),
                                     "--resources",
                                     options.resources.value_or(DUGOUT_PACK_DIR),
                                     "--seed",
                                     std::to_string(options.seed),
                                     "--gift-port",
                                     "0"};
    // A key of its own, shared with the stand-in payment provider of the client under test.
    std::random_device entropy;
    // Each draw modulo 16 gives one digit, so 64 draws make the hex form of 32 bytes.
    static constexpr char kHex[] = "0123456789abcdef";
    providerKey_.clear();
    for (int i = 0; i < 64; ++i) providerKey_ += kHex[entropy() % 16];
    args.push_back("--provider-key");
    args.push_back(providerKey_);
    // Under the address sanitizer the server keeps freed memory aside (a quarantine, 256 MiB by default) to catch
    // a late use; a small one does for a server whose state lives for one test, and spares the memory that a
    // dozen soak shards side by side need.
    std::vector<std::string> env;
    // The environment is copied, so the change reaches the child and not the test process. An
    // environment without ASAN_OPTIONS is passed on as it is.
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (auto& e : env) {
        if (e.starts_with("ASAN_OPTIONS=")) e += ":quarantine_size_mb=32";
    }
    // Both pointer lists point into the strings of env and args, which must not change or grow
    // until execve has run; the null entries mark their ends. They are built before the fork
    // because another thread may hold the allocator's lock at that moment, and the child would
    // then hang on its first allocation.
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = fork();
    // From here to _exit the code runs in the child. Linux ties the death signal to the thread
    // that forked, so the thread that makes a Sandbox has to live as long as the server is needed.
    if (pid_ == 0) {
        // A test that dies leaves no server behind (which would also hold the test's output open).
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // execve returns only when it fails. _exit then skips the exit handlers and stream buffers
        // copied from the test process, and the parent's wait loop sees the child as ended at
        // start.
        execve(argv[0], argv.data(), envp.data());
        std::perror("sandbox: exec");
        _exit(127);
    }
    if (pid_ < 0) {
        throw std::runtime_error("sandbox: fork failed");
    }
    // The port file appears, whole, once the server listens.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(portFile)) {
        int status = 0;
        // With WNOHANG the call gives 0 while the child runs and its pid once it has ended and
        // been reaped. pid_ is reset at once, since stop() would otherwise signal a number that
        // the system may have given to another process.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            throw std::runtime_error("sandbox: the server exited at start");
        }
        // On this path pid_ stays set, so the constructor's handler ends the slow server through
        // stop().
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("sandbox: the server did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ifstream ports(portFile);
    // The file holds the three numbers in this order: web, game, gift.
    ports >> webPort_ >> gamePort_ >> giftPort_;
}

Sandbox::~Sandbox() {
    // After an earlier stop() this returns the kept status, so a bad end is still reported. It is
    // only printed, as a destructor must not throw.
    auto status = stop();
    if (status != 0) {
        std::cerr << "sandbox: the server ended with status " << status << "\n";
    }
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

// Asks with SIGTERM, waits up to 20 seconds, then kills. A second call skips all this and returns
// the status of the first.
int Sandbox::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A death by signal becomes 128 plus its number, as shells do: SIGKILL, number 9, gives
        // 137.
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        pid_ = -1;
    }
    // The initial -1 means that no child was ever reaped here, which counts as 0.
    return exitStatus_ < 0 ? 0 : exitStatus_;
}

// Makes a new client for each call. Any method other than GET and DELETE is sent as a POST, and
// the body is used only then.
std::string Sandbox::request(const char* method, const std::string& path, const std::string& body) {
    httplib::Client client("127.0.0.1", webPort_);
    client.set_read_timeout(30, 0);
    httplib::Result result = std::string(method) == "GET"      ? client.Get(path)
                             : std::string(method) == "DELETE" ? client.Delete(path)
                                                               : client.Post(path, body, "application/json");
    if (!result) {
        // The kind says whether the server had gone (a refused connection) or was too slow (a read timeout).
        throw std::runtime_error("sandbox: no answer to " + path + " (" + httplib::to_string(result.error()) + ")");
    }
    // Any other status is an error, 201 and 204 included; the message carries the body, so the
    // server's explanation reaches the test log.
    if (result->status != 200) {
        throw std::runtime_error("sandbox: " + path + " gave " + std::to_string(result->status) + ": " + result->body);
    }
    return result->body;
}

std::string Sandbox::get(const std::string& path) {
    return request("GET", path, "");
}
std::string Sandbox::post(const std::string& path, const std::string& body) {
    return request("POST", path, body);
}

void Sandbox::seed(std::uint64_t seed) {
    post("/control/seed", json{{"seed", seed}}.dump());
}
void Sandbox::setClock(std::int64_t ms) {
    post("/control/clock", json{{"now", ms}}.dump());
}
void Sandbox::advanceClock(std::int64_t ms) {
    post("/control/clock", json{{"advance", ms}}.dump());
}
std::int64_t Sandbox::clock() {
    return json::parse(get("/control/clock"))["now"].get<std::int64_t>();
}

std::string Sandbox::state() {
    return get("/control/state");
}
void Sandbox::editState(std::string_view mergePatch) {
    post("/control/state", std::string(mergePatch));
}

int Sandbox::push(std::string_view serviceId, std::string_view payloadJson, std::string_view account) {
    // The payload is parsed so that it nests as JSON and not as a quoted string; malformed text
    // throws here, before a request is sent.
    json body = {{"si", serviceId}, {"payload", json::parse(payloadJson)}, {"account", account}};
    return json::parse(post("/control/push", body.dump()))["reached"].get<int>();
}

int Sandbox::dropConnections(std::string_view account) {
    return json::parse(post("/control/drop", json{{"account", account}}.dump()))["dropped"].get<int>();
}

void Sandbox::deliver(Delivery delivery) {
    // Indexed by the enum's value, so the names must keep the order of Delivery: Together is 2 and
    // gives "together".
    static const char* const modes[] = {"normal", "bytes", "together"};
    post("/control/delivery", json{{"mode", modes[static_cast<int>(delivery)]}}.dump());
}

void Sandbox::fail(Fault fault, std::string_view serviceId, int count, int code, int delayMs) {
    // In the order of Fault, as with the delivery modes: Late is 2 and gives "late".
    static const char* const kinds[] = {"refuse", "stall", "late", "garble", "drop"};
    json body = {{"kind", kinds[static_cast<int>(fault)]},
                 {"service", serviceId},
                 {"count", count},
                 {"code", code},
                 {"delay", delayMs}};
    post("/control/fault", body.dump());
}

void Sandbox::startSweep(std::uint64_t seed, double rate, int shard, int shards) {
    post("/control/sweep", json{{"seed", seed}, {"rate", rate}, {"shard", shard}, {"shards", shards}}.dump());
}

void Sandbox::stopSweep() {
    request("DELETE", "/control/sweep", "");
}

Sandbox::SweepReport Sandbox::sweepReport() {
    auto body = json::parse(get("/control/sweep"));
    SweepReport report;
    report.replies = body.value("replies", std::int64_t{0});
    report.spoiled = body.value("spoiled", std::int64_t{0});
    // Both are held in variables because items() refers to the object it is called on; looping
    // over items() of a temporary would read a destroyed value.
    const json applied = body.value("applied", json::array());
    const json remaining = body.value("remaining", json::object());
    for (const auto& a : applied) {
        // An entry with push true, service "a" and spoil "b" becomes "push a b"; without push it
        // is "a b".
        report.applied.push_back((a.value("push", false) ? "push " : "") + a.value("service", std::string()) + " " +
                                 a.value("spoil", std::string()));
    }
    for (const auto& [key, left] : remaining.items()) {
        report.remaining[key] = left.get<std::int64_t>();
    }
    return report;
}

void Sandbox::clearFaults() {
    request("DELETE", "/control/fault", "");
}
void Sandbox::clearReceived() {
    request("DELETE", "/control/received", "");
}

std::vector<Sandbox::Received> Sandbox::received(std::string_view serviceIdOrPath) {
    // The parameter is encoded into the query, so a path with "/" or "&" in it arrives as one
    // value.
    httplib::Params params{{"si", std::string(serviceIdOrPath)}};
    auto list = json::parse(get(httplib::append_query_params("/control/received", params)));
    std::vector<Received> out;
    for (const auto& entry : list) {
        Received r;
        r.serviceId = entry.value("si", "");
        r.path = entry.value("path", "");
        // A path marks a web request, whose parameters are under "query"; a game request has them
        // under "rps".
        auto params = entry.value(r.path.empty() ? "rps" : "query", json::object());
        for (const auto& [key, value] : params.items()) {
            r.rps[key] = text(value);
        }
        // A missing id falls back to null, which text() turns into an empty string; a numeric 7
        // becomes "7".
        r.ri = text(entry.value("ri", json()));
        r.messageType = entry.value("messageType", 0);
        r.unknown = entry.value("unknown", false);
        out.push_back(std::move(r));
    }
    return out;
}

// Gives one id per request, in the order received, so a service asked for twice is listed twice.
std::vector<std::string> Sandbox::unknownServices() {
    std::vector<std::string> ids;
    for (const auto& r : received()) {
        if (r.unknown) {
            ids.push_back(r.serviceId);
        }
    }
    return ids;
}

}  // namespace dugout::test
