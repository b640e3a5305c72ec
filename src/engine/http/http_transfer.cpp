/*
 * Carries requests out through libcurl without blocking. A HttpTransfer sets up an easy handle and
 * joins the pool's multi handle. Pump then moves all transfers on, which brings body bytes to
 * Receive, and calls Finish on those that have ended. Finish fills in the response that the owner
 * looks for. The pool must outlive its transfers, and a transfer must stay at its address, because
 * libcurl keeps a pointer to it.
 */
#include "engine/http/http_transfer.h"

#include <curl/curl.h>

namespace engine {
namespace {

constexpr long MAX_REDIRECTIONS = 10;
// 64 * 2^20 = 67108864 bytes.
constexpr size_t MAX_BODY_BYTES = 64 << 20;

}  // namespace

HttpPool::HttpPool() {
    // Static, so the global start-up runs once per process, however many pools are made.
    static const CURLcode startUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = startUp == CURLE_OK ? curl_multi_init() : nullptr;
    if (!_multi) throw std::runtime_error("libcurl could not start");
}

HttpPool::~HttpPool() { curl_multi_cleanup(_multi); }

void HttpPool::Pump() {
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        char* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) reinterpret_cast<HttpTransfer*>(transfer)->Finish(message->data.result);
    }
}

void HttpPool::Wait(std::chrono::milliseconds atMost) {
    curl_multi_poll(_multi, nullptr, 0, static_cast<int>(atMost.count()), nullptr);
}

HttpTransfer::HttpTransfer(HttpPool& pool, const HttpRequest& request) : _pool(pool), _easy(curl_easy_init()) {
    if (!_easy) throw std::bad_alloc();
    // Pump reads this pointer back to find the transfer that a finished handle belongs to.
    curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
    // Addresses can come from a server's answer, and must not reach local files.
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MAX_REDIRECTIONS);
    curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);  // abandoning a slow name look-up must not freeze the game
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);

    for (const auto& [name, value] : request.headers) {
        _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
    }
    // libcurl does not copy this list, so it is kept in a member and freed only after the handle.
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);

    if (request.method == HttpMethod::Head) curl_easy_setopt(_easy, CURLOPT_NOBODY, 1L);
    if (request.method == HttpMethod::Post) {
        // The size must be set before the copy below, or libcurl would measure the body itself and
        // stop at its first zero byte.
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    curl_multi_add_handle(_pool._multi, _easy);
}

HttpTransfer::~HttpTransfer() {
    // The handle has to leave the pool before it is cleaned up. This also abandons a transfer that
    // is still running.
    curl_multi_remove_handle(_pool._multi, _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
}

// Called during Pump, possibly many times for one body, with the next piece each time.
size_t HttpTransfer::Receive(char* bytes, size_t size, size_t count, void* transfer) {
    std::string& received = static_cast<HttpTransfer*>(transfer)->_received;
    if (received.size() + size * count > MAX_BODY_BYTES) return 0;  // fails the transfer
    received.append(bytes, size * count);
    return size * count;
}

void HttpTransfer::Finish(int curlCode) {
    if (curlCode != CURLE_OK) {
        // The status stays 0, which is what IsNetworkError tests. Bytes received so far are not
        // handed on.
        _response = HttpResponse{.error = curl_easy_strerror(static_cast<CURLcode>(curlCode))};
        return;
    }
    // libcurl writes a long through this pointer, so an int would not do.
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    _response = HttpResponse{.status = static_cast<int>(status), .body = std::move(_received)};
    // An error status is still a finished transfer: a 404 keeps its body and gets the text "HTTP
    // status 404".
    if (!_response->Succeeded()) _response->error = fmt::format("HTTP status {}", status);
}

}  // namespace engine
