/*
 * A small HTTP server that answers from its own thread, one connection at a time. The test
 * registers replies and reads back requests while that thread looks up and records them, so both
 * containers are guarded by the mutex. Each connection carries one request and is then closed, or
 * set aside if its reply stalls.
 */
#include "tests/support/HttpServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <sstream>

namespace Testing {
namespace {

int BindToLoopback() {
    const int bound = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port is left at zero, which makes the system pick a free one; UrlOf asks for it
    // afterwards.
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(bound, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::system_error(errno, std::generic_category(), "binding to loopback");
    }
    return bound;
}

std::string UrlOf(int bound) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(bound, reinterpret_cast<sockaddr*>(&address), &size);
    return fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
}

// Gives nothing if the client closes, fails or times out before the whole request has arrived.
std::optional<HttpServer::Request> ReadRequest(int connection) {
    std::string text;
    const auto readMore = [&] {
        char block[4096];
        const ssize_t size = read(connection, block, sizeof block);
        if (size > 0) text.append(block, size);
        return size > 0;
    };
    constexpr std::string_view blankLine = "\r\n\r\n", lengthField = "Content-Length:";
    while (text.find(blankLine) == text.npos) {
        if (!readMore()) return std::nullopt;
    }
    const size_t bodyStart = text.find(blankLine) + blankLine.size();
    const size_t field = text.find(lengthField);
    // A missing field is found at npos, which is beyond bodyStart, so the length is 0; so is a
    // match inside the body. For "Content-Length: 5" stoul skips the space and stops after the 5.
    const size_t length =
        field < bodyStart ? std::stoul(text.substr(field + lengthField.size())) : 0;
    // The first reads may have brought part of the body along, so only the remainder is waited
    // for.
    while (text.size() < bodyStart + length) {
        if (!readMore()) return std::nullopt;
    }
    HttpServer::Request request{.body = text.substr(bodyStart)};
    std::istringstream(text) >> request.method >> request.path;
    return request;
}

}  // namespace

HttpServer::HttpServer() : listener(BindToLoopback()) {
    // Listening starts before the constructor returns, so a client can connect at once, even if
    // the thread has not reached accept4 yet.
    listen(listener, SOMAXCONN);
    thread = std::thread(&HttpServer::Accept, this);
}

HttpServer::~HttpServer() {
    // Shutting the socket down makes the waiting accept4 fail, which ends the loop in Accept. The
    // descriptor is closed after the join, so that the thread never uses a number that has been
    // given to something else.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string HttpServer::Url(const std::string& path) const {
    return UrlOf(listener) + path;
}

std::string HttpServer::Serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(mutex);
    // A later reply for the same path replaces the earlier one.
    replies[path] = std::move(reply);
    return Url(path);
}

std::vector<HttpServer::Request> HttpServer::Requests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

std::string HttpServer::RefusingUrl() {
    // Bound but not listening, so that no other test can be given the port.
    static const int bound = BindToLoopback();
    return UrlOf(bound);
}

void HttpServer::Accept() {
    std::vector<int> stalled;
    for (int connection; (connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        // A client that falls silent must not keep the test from ending.
        const timeval patience{.tv_sec = 5};
        for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO}) {
            setsockopt(connection, SOL_SOCKET, option, &patience, sizeof patience);
        }
        if (Answer(connection)) {
            close(connection);
        } else {
            // Closing it would tell the client that no answer is coming, so it stays open until
            // the server ends.
            stalled.push_back(connection);
        }
    }
    for (const int connection : stalled) close(connection);
}

bool HttpServer::Answer(int connection) {
    const std::optional<Request> request = ReadRequest(connection);
    // An incomplete request is neither recorded nor answered; true lets Accept close the
    // connection.
    if (!request) return true;
    Reply reply{.status = 404};
    {
        // The request is recorded before the reply goes out, so a client that has its answer will
        // find it in Requests. The lock ends with this block and is not held while sending.
        const std::scoped_lock lock(mutex);
        requests.push_back(*request);
        if (replies.contains(request->path)) reply = replies.at(request->path);
    }
    if (reply.stalls) return false;
    // The reply's own headers come just before the blank line, which is why each must end in a
    // line break.
    const std::string text =
        fmt::format("HTTP/1.1 {} Reply\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                    reply.status, reply.body.size(), reply.headers, reply.body);
    // If the client has gone, MSG_NOSIGNAL turns the signal that would end the process into a mere
    // error.
    send(connection, text.data(), text.size(), MSG_NOSIGNAL);
    return true;
}

}  // namespace Testing
