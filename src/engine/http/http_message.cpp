/*
 * Builds requests and encodes text for them. PostForm joins the encoded fields into a body and
 * hands it to Post, which adds the content type as a header.
 */
#include "engine/http/http_message.h"

namespace engine {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url, float timeout) { return {HttpMethod::Get, std::move(url), timeout}; }

HttpRequest HttpRequest::Head(std::string url, float timeout) { return {HttpMethod::Head, std::move(url), timeout}; }

HttpRequest HttpRequest::Post(std::string url, std::string contentType, std::string body, float timeout) {
    return {HttpMethod::Post, std::move(url), timeout, {{"Content-Type", std::move(contentType)}}, std::move(body)};
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& form, float timeout) {
    std::string body;
    for (const auto& [name, value] : form) {
        // After the first field the body holds at least "=", so even an empty name and value get a
        // separator behind them.
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", UrlEncode(name), UrlEncode(value));
    }
    return Post(std::move(url), "application/x-www-form-urlencoded", std::move(body), timeout);
}

std::string UrlEncode(const std::string& text) {
    std::string encoded;
    for (const char c : text) {
        // Works byte by byte: a space becomes %20. The cast keeps bytes from 0x80 up from being
        // formatted as negative numbers where char is signed.
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace engine
