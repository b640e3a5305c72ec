#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Names and values in order: the fields of a form, or headers.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Head, Post };

/// A request to an http or https address. Redirections are followed, and certificates verified.
struct HttpRequest {
    static constexpr float DEFAULT_TIMEOUT = 30;

    static HttpRequest Get(std::string url, float timeout = DEFAULT_TIMEOUT);
    static HttpRequest Head(std::string url, float timeout = DEFAULT_TIMEOUT);
    static HttpRequest Post(std::string url, std::string contentType, std::string body,
                            float timeout = DEFAULT_TIMEOUT);
    static HttpRequest PostForm(std::string url, const HttpFields& form, float timeout = DEFAULT_TIMEOUT);

    HttpMethod method = HttpMethod::Get;
    std::string url;
    float timeout = DEFAULT_TIMEOUT;  // seconds of real time for the whole exchange; 0 for no limit
    HttpFields headers;
    std::string body;
};

/// The answer, or the reason why there is none.
struct HttpResponse {
    /// No whole answer came: no connection, a bad certificate, a time-out.
    bool IsNetworkError() const { return status == 0; }
    /// The server answered with an error status. Its body is readable.
    bool IsHttpError() const { return status >= 400; }
    bool Succeeded() const { return !IsNetworkError() && !IsHttpError(); }

    int status = 0;
    std::string body;
    std::string error;  // empty on success
    bool timedOut = false;
};

/// Percent-encodes a text for a query or a form.
std::string UrlEncode(const std::string& text);

}  // namespace engine
