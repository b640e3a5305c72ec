#pragma once

#include <atomic>
#include <map>
#include <mutex>

#include "engine/render/texture.h"
#include "support/loopback_server.h"

/// The maker's web service, on this machine. It answers as told, serves a picture at every address below /img/, and
/// remembers what it was asked.
class FakeService {
public:
    static constexpr const char* INIT = "/rpc/mobile/tuvani/main/init/v2/";
    static constexpr const char* MORE_APPS = "/rpc/mobile/tuvani/main/more_app/v2/";
    static constexpr const char* REVIEW = "/rpc/mobile/tuvani/main/review";
    static constexpr const char* SHOW = "/rpc/mobile/advertise/show";
    static constexpr const char* CLICK = "/rpc/mobile/advertise/click";
    static constexpr const char* EVENT = "/rpc/mobile/advertise/event";
    /// The status of an answer that does not come until the test is over.
    static constexpr int NEVER = 0;

    FakeService() {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            const Reply reply = Take(request);
            while (reply.status == NEVER && !_isClosing) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            response.status = reply.status;
            response.set_content(reply.body, "application/octet-stream");
        };
        _server.Get(".*", serve).Post(".*", serve);
        _server.Start();
    }
    ~FakeService() { _isClosing = true; }

    std::string Url(const std::string& path = {}) const { return _server.Url(path); }

    void Answer(const std::string& path, std::string body, int status = 200) {
        const std::scoped_lock lock(_mutex);
        _replies[path] = {status, std::move(body)};
    }

    /// A successful answer with these members in its "data". "@" stands for the service's own address.
    void AnswerData(const std::string& path, std::string members) {
        for (size_t at; (at = members.find('@')) != std::string::npos;) members.replace(at, 1, Url());
        Answer(path, R"({"success":"true","data":{)" + members + "}}");
    }

    /// The bodies of the requests for a path, in order.
    std::vector<std::string> Requests(const std::string& path) {
        const std::scoped_lock lock(_mutex);
        return _requests[path];
    }

    bool WasSent(const std::string& path, const std::string& fields) {
        return std::ranges::any_of(Requests(path), [&](const std::string& body) { return body.ends_with(fields); });
    }

private:
    struct Reply {
        int status = 200;
        std::string body = R"({"success":"true"})";
    };

    Reply Take(const httplib::Request& request) {
        const std::scoped_lock lock(_mutex);
        _requests[request.path].push_back(request.body);
        if (_replies.contains(request.path) || !request.path.starts_with("/img/")) return _replies[request.path];
        return {.body = {_picture.begin(), _picture.end()}};
    }

    const std::vector<std::uint8_t> _picture = engine::Texture::Create(400, 240, {255, 179, 92, 255})->EncodePng();
    std::mutex _mutex;
    std::map<std::string, Reply> _replies;
    std::map<std::string, std::vector<std::string>> _requests;
    std::atomic<bool> _isClosing = false;
    LoopbackServer _server;  // last, so that its threads end first
};
