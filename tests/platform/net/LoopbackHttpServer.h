// A loopback HTTP server for the network tests, with a few fixed answers:
//   /text...   200 "hello 你好"      /big       200, 300000 bytes
//   /missing   404                   /stall...  reads the request and never answers
// and whatever serve() adds.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dugout::test {

// Serves one connection at a time, on its own thread.
class Server {
public:
    // The port is left at 0, so the kernel picks a free one and getsockname reads it back for
    // url(). The thread starts last, because run() uses fd_ as soon as it begins.
    Server() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 16);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { run(); });
    }
    ~Server() {
        stop_ = true;
        // The join comes before the closes because run() uses fd_ and held_ without a lock. An
        // idle run() sees stop_ within about 20 ms, when its poll times out.
        thread_.join();
        for (int c : held_) ::close(c);
        ::close(fd_);
    }
    std::uint16_t port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Answers `path` with 200 and `body` from now on.
    void serve(const std::string& path, std::string body) {
        std::lock_guard lock(mutex_);
        extra_[path] = std::move(body);
    }
    std::string lastRequestLine() {
        std::lock_guard lock(mutex_);
        return lastLine_;
    }

private:
    void run() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            std::string req;
            char buf[4096];
            // A request can arrive in several pieces, so reading goes on to the blank line that
            // ends the headers. A client that hangs up early leaves whatever came so far.
            while (req.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                req.append(buf, static_cast<std::size_t>(n));
            }
            std::string line = req.substr(0, req.find("\r\n"));
            {
                std::lock_guard lock(mutex_);
                lastLine_ = line;
            }
            // For "GET /text HTTP/1.1" the first cut leaves "/text HTTP/1.1" and the second
            // "/text". With no space, find gives npos, npos + 1 wraps to 0 and the whole line is
            // kept.
            std::string path = line.substr(line.find(' ') + 1);
            path = path.substr(0, path.find(' '));
            if (path.rfind("/stall", 0) == 0) {
                held_.push_back(c);  // answers nothing, keeps the connection open
                continue;
            }
            // A path that matches nothing below is answered with 200 and an empty body.
            std::string body, status = "200 OK";
            if (path.rfind("/text", 0) == 0) body = "hello 你好";
            if (path == "/big") body.assign(300000, 'b');
            if (path == "/missing") status = "404 Not Found";
            {
                // Looked up after the fixed bodies, so a body given to serve() replaces a built-in
                // one. The lock is needed since serve() runs on the test's thread.
                std::lock_guard lock(mutex_);
                if (auto it = extra_.find(path); it != extra_.end()) body = it->second;
            }
            // Content-Length counts bytes, not characters: "hello 你好" is 6 + 2 * 3 = 12.
            std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                                "\r\nConnection: close\r\n\r\n" + body;
            ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }

    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::vector<int> held_;
    std::mutex mutex_;
    std::string lastLine_;
    std::map<std::string, std::string> extra_;
};

}  // namespace dugout::test
