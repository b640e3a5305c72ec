#pragma once

#include "engine/http/http_message.h"
#include "engine/render/picture.h"
#include "foundation/singleton/singleton.h"
#include "services/server/server_records.h"

namespace Zelva {

/// Where another app was shown or tapped, for the service's counts: `{.list = 1, .banner = 1}`.
struct AdPlace {
    int home = 0;
    int list = 0;
    int banner = 0;
    int popup = 0;
};

/// The one client of the maker's web service. Every request is answered exactly once: by the service, by the copy
/// kept on the device, or with nothing. Without a server address it falls back at once and opens no socket.
class ServerManager : public PersistentSingleton<ServerManager> {
public:
    template <class Response>
    using OnAnswer = Callback<const std::optional<Response>&>;

    /// The settings that hold the two base addresses, and the package name of a development build.
    static constexpr const char* REAL_SERVER = "server.url";
    static constexpr const char* DEV_SERVER = "server.developmentUrl";
    static constexpr const char* TEST_PACKAGE = "server.testPackage";

    static std::string SERVER();
    static std::string PackageName();
    static std::string AppVersion();
    static std::string Language();
    static std::string OS() { return "android"; }

    void InitRequest(OnAnswer<Server::InitResponse> callback);
    void MoreAppRequest(int count, OnAnswer<Server::MoreAppResponse> callback);
    void MoreAppRequest(int count, const std::string& lastKey, OnAnswer<Server::MoreAppResponse> callback);
    void ReviewRequest(int rateCount, const std::string& text, OnAnswer<Server::ReviewResponse> callback);
    void LogShowRequest(AdPlace place, const std::string& popupPackage = {},
                        OnAnswer<Server::LogResponse> callback = {});
    void LogClickRequest(AdPlace place, const std::string& clickPackage, OnAnswer<Server::LogResponse> callback = {});
    void LogEventRequest(const std::string& eventName, const std::string& type,
                         OnAnswer<Server::LogResponse> callback = {});

    void DownloadTexture(const std::string& url, Callback<TexturePtr> downloadResult);
    /// A fetch that fails is tried once more.
    void DownloadSprite(const std::string& url, Callback<Picture> downloadResult);

    /// The start-up answer's data. Without any, all its records are empty and ask for nothing.
    const Server::InitData& InitData() const;
    bool HasInitData() const { return initResponse && initResponse->data; }
    /// The service's clock, which runs on with game time from the start-up answer.
    std::int64_t CurrentTimeMS() const;

    std::optional<Server::InitResponse> initResponse;
    std::optional<Server::MoreAppResponse> moreAppResponse;
    bool ShowLog = false;
    int VersionCode = 0;
    bool isUseLocalData = false;  // some request of this run has fallen back to the device

private:
    HttpFields CreateBaseWWWForm(const HttpFields& more = {}) const;
    static HttpFields CreateLogBaseWWWForm(const HttpFields& more);

    template <class Response>
    void RequestToServer(const std::string& path, const HttpFields& form, OnAnswer<Response> callback);
    template <class Response>
    Task CWaitForResponse(HttpRequest request, OnAnswer<Response> callback);
    static void SaveServerData(const std::string& data, const std::string& url);
    template <class Response>
    std::optional<Response> LoadServerData(const std::string& url);

    double _initTime = 0;
};

}  // namespace Zelva
