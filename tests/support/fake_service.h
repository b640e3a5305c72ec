#pragma once

#include <condition_variable>
#include <map>
#include <mutex>

#include "engine/render/texture.h"
#include "support/loopback_server.h"

/// The maker's web service, on this machine. It answers as told, serves a picture at every address below /img/ (the
/// same one unless told otherwise), and remembers what it was asked.
class FakeService {
public:
    static constexpr const char* INIT = "/rpc/mobile/tuvani/main/init/v2/";
    static constexpr const char* MORE_APPS = "/rpc/mobile/tuvani/main/more_app/v2/";
    static constexpr const char* REVIEW = "/rpc/mobile/tuvani/main/review";
    static constexpr const char* SHOW = "/rpc/mobile/advertise/show";
    static constexpr const char* CLICK = "/rpc/mobile/advertise/click";
    static constexpr const char* EVENT = "/rpc/mobile/advertise/event";
    /// The status of an answer that is held back until another is given.
    static constexpr int HELD = 0;

    FakeService() {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            const Reply reply = Take(request);
            response.status = reply.status;
            response.set_content(reply.body, "application/octet-stream");
        };
        _server.Get(".*", serve).Post(".*", serve);
        _server.Start();
    }
    ~FakeService() {
        const std::scoped_lock lock(_mutex);
        _replies.clear();
        _changed.notify_all();
    }

    std::string Url(const std::string& path = {}) const { return _server.Url(path); }

    void Answer(const std::string& path, std::string body, int status = 200) {
        const std::scoped_lock lock(_mutex);
        _replies[path] = {status, std::move(body)};
        _changed.notify_all();
    }

    void ServePicture(const std::string& path, std::vector<std::uint8_t> bytes) {
        const std::scoped_lock lock(_mutex);
        _pictures[path] = std::move(bytes);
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
        std::unique_lock lock(_mutex);
        _requests[request.path].push_back(request.body);
        if (request.path.starts_with("/img/")) {
            const auto found = _pictures.find(request.path);
            const std::vector<std::uint8_t>& picture = found == _pictures.end() ? _picture : found->second;
            return {.body = {picture.begin(), picture.end()}};
        }
        _changed.wait(lock, [&] { return _replies[request.path].status != HELD; });
        return _replies[request.path];
    }

    const std::vector<std::uint8_t> _picture = engine::Texture::Create(400, 240, {255, 179, 92, 255})->EncodePng();
    std::mutex _mutex;
    std::map<std::string, std::vector<std::uint8_t>> _pictures;
    std::map<std::string, Reply> _replies;
    std::map<std::string, std::vector<std::string>> _requests;
    std::condition_variable _changed;
    LoopbackServer _server;  // last, so that its threads end first
};
