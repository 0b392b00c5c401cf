/*
 * Runs HTTP transfers in the background, one thread for each, on libcurl. `Get` and `Post` both go
 * through `Start`, which shares a `Transfer` between the thread and the returned `Request`. The
 * thread fills in the body and error and sets `done` last; until then the request shows empty
 * strings. Destroying the request marks the transfer abandoned, and the thread stops by itself
 * without making the caller wait.
 */
#include "Engine/platform/Web.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <optional>
#include <thread>

namespace Engine::Web {

/// Until `done` is set, `body` and `error` belong to the transfer's thread.
struct Transfer {
    std::string url;
    std::optional<std::string> form;
    float timeout = 0;

    std::string body;
    std::string error;
    std::atomic<bool> done = false;
    std::atomic<bool> abandoned = false;
};

namespace {

constexpr size_t maxBodySize = size_t{256} << 20;
/// How soon an abandoned transfer notices.
constexpr int pollMilliseconds = 50;
const std::string nothing;

size_t Receive(char* data, size_t /*itemSize*/, size_t size, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->body;
    // Taking fewer bytes than were offered makes libcurl fail the transfer, which caps the body at
    // 256 MiB.
    if (body.size() + size > maxBodySize) return 0;
    body.append(data, size);
    return size;
}

void Configure(CURL* curl, Transfer& transfer) {
    curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 8L);
    // A status of 400 or above, such as 404, counts as a failure and fills in `error`.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a time-out would still wait for a name server that does not answer.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    // 2.5 seconds becomes 2500; to libcurl, 0 means no limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.timeout * 1000));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // libcurl does not copy this text, so it must live in the transfer until the end. An empty
    // form still makes a POST.
    if (transfer.form) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, transfer.form->c_str());
}

// Drives a single transfer through the multi interface, whose poll returns at least every 50 ms,
// so that the loop can notice an abandoned request or the program's exit.
void Perform(const std::stop_token& exiting, Transfer& transfer) {
    char details[CURL_ERROR_SIZE] = "";
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(),
                                                                       curl_multi_cleanup);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(),
                                                                   curl_easy_cleanup);
    Configure(curl.get(), transfer);
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, details);
    curl_multi_add_handle(driver.get(), curl.get());

    int count = 0;
    while (curl_multi_perform(driver.get(), &count) == CURLM_OK && count > 0 &&
           !transfer.abandoned && !exiting.stop_requested()) {
        curl_multi_poll(driver.get(), nullptr, 0, pollMilliseconds, nullptr);
    }
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &count);
    // No message is waiting when the loop was left early, so that counts as an abort.
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    if (code != CURLE_OK) transfer.error = *details ? details : curl_easy_strerror(code);
    // The handle leaves the driver before either is cleaned up.
    curl_multi_remove_handle(driver.get(), curl.get());
}

Request Start(std::string url, std::optional<std::string> form, float timeout) {
    struct Worker {
        std::shared_ptr<Transfer> transfer;
        std::jthread thread;
    };
    // In this order, so that at exit the threads are joined while the library still stands.
    [[maybe_unused]] static const CURLcode ready = curl_global_init(CURL_GLOBAL_DEFAULT);
    static std::vector<Worker> workers;
    // Erasing a worker joins its thread, which is brief here: setting `done` is the last thing the
    // thread does.
    std::erase_if(workers, [](const Worker& worker) { return worker.transfer->done.load(); });

    const auto transfer = std::make_shared<Transfer>();
    transfer->url = std::move(url);
    transfer->form = std::move(form);
    transfer->timeout = timeout;
    workers.push_back({transfer, std::jthread([transfer](const std::stop_token& exiting) {
                           Perform(exiting, *transfer);
                           // Publishes the results: whoever reads true here also sees the finished
                           // body and error.
                           transfer->done = true;
                       })});
    return Request(transfer);
}

}  // namespace

Request::~Request() {
    if (transfer) transfer->abandoned = true;
}
bool Request::IsDone() const {
    return transfer->done;
}
Wait Request::Finished() const {
    // The condition holds its own pointer, so it can outlive the request; an abandoned transfer
    // also ends by setting `done`.
    return Until([transfer = transfer] { return transfer->done.load(); });
}
const std::string& Request::Body() const {
    return IsDone() ? transfer->body : nothing;
}
const std::string& Request::Error() const {
    return IsDone() ? transfer->error : nothing;
}

Request Get(const std::string& url, float timeout) {
    return Start(url, std::nullopt, timeout);
}

Request Post(const std::string& url, const Form& form, float timeout) {
    std::string encoded;
    for (const auto& [name, value] : form) {
        // The pairs a=1 and b=x y give "a=1&b=x%20y". Names and values are encoded, so an "&"
        // inside one cannot split it.
        encoded += fmt::format("{}{}={}", encoded.empty() ? "" : "&", PercentEncode(name),
                               PercentEncode(value));
    }
    return Start(url, std::move(encoded), timeout);
}

std::string PercentEncode(std::string_view text, std::string_view kept) {
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char character : text) {
        if (unreserved.find(character) != unreserved.npos || kept.find(character) != kept.npos) {
            encoded += character;
        } else {
            // Encodes byte by byte, so "é" in UTF-8 becomes "%C3%A9". Without the cast, a byte
            // above 127 could be negative and print a minus sign.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return encoded;
}

}  // namespace Engine::Web
