#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "engine/http/http_message.h"

struct curl_slist;

namespace engine {

/// The connections that transfers share. libcurl starts up with the first pool.
class HttpPool {
public:
    HttpPool();
    HttpPool(const HttpPool&) = delete;
    ~HttpPool();

    /// Sends and receives what it can without blocking.
    void Pump();
    /// Blocks until there is something to pump, or the time is over.
    void Wait(std::chrono::milliseconds atMost);

private:
    friend class HttpTransfer;

    void* _multi;
};

/// One request on its way. Destroying it abandons the request.
class HttpTransfer {
public:
    HttpTransfer(HttpPool& pool, const HttpRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    ~HttpTransfer();

    /// Empty until the exchange has ended.
    const std::optional<HttpResponse>& Response() const { return _response; }

private:
    friend class HttpPool;

    static size_t Receive(char* bytes, size_t size, size_t count, void* transfer);
    void Finish(int curlCode);

    HttpPool& _pool;
    void* _easy;
    curl_slist* _headers = nullptr;
    std::string _received;
    std::optional<HttpResponse> _response;
};

}  // namespace engine
