#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// A real web server on a free loopback port. A path that has been given no reply answers 404.
class HttpServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        /// Whole lines, each ending in "\r\n".
        std::string headers;
        /// Keeps the connection open and never answers.
        bool stalls = false;
    };
    struct Request {
        std::string method;
        std::string path;
        std::string body;
    };

    HttpServer();
    ~HttpServer();

    /// "http://127.0.0.1:port" and then `path`.
    std::string Url(const std::string& path = {}) const;
    /// Gives `reply` to every request for `path`, which begins with '/', and returns its address.
    std::string Serve(const std::string& path, Reply reply);
    /// The requests that have arrived so far, in order.
    std::vector<Request> Requests() const;

    /// An address at which connections are refused.
    static std::string RefusingUrl();

private:
    void Accept();
    /// False if the connection is to be left open.
    bool Answer(int connection);

    int listener;
    mutable std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
    std::thread thread;
};

}  // namespace Testing
