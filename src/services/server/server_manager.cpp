/*
 * Sends the app's requests to its server and hands the parsed answers to callbacks. Each request
 * builds a form and goes through RequestToServer, which starts CWaitForResponse. Good answers to
 * the init and more-app requests are also saved on the device; when a request fails,
 * LoadServerData falls back to that copy, then to the one shipped with the app. The init answer
 * feeds InitData and CurrentTimeMS, so both are meaningful only after InitRequest has been
 * answered.
 */
#include "services/server/server_manager.h"

#include "engine/http/http.h"
#include "engine/resources/resources.h"
#include "engine/settings/settings.h"
#include "foundation/common/letters.h"
#include "foundation/json/raw_member.h"
#include "services/platform/app_info.h"
#include "services/platform/device.h"
#include "services/platform/startup_facts.h"
#include "services/server/device_files.h"
#include "services/server/server_answers.h"
#include "services/server/web_texture_cache.h"

namespace Zelva {

namespace {

using namespace Server;

constexpr float TIMEOUT = 5;

constexpr const char* INIT_PATH = "/rpc/mobile/tuvani/main/init/v2/";
constexpr const char* MORE_APP_PATH = "/rpc/mobile/tuvani/main/more_app/v2/";
constexpr const char* REVIEW_PATH = "/rpc/mobile/tuvani/main/review";
constexpr const char* SHOW_PATH = "/rpc/mobile/advertise/show";
constexpr const char* CLICK_PATH = "/rpc/mobile/advertise/click";
constexpr const char* EVENT_PATH = "/rpc/mobile/advertise/event";

/// What the device's copy of an address's answer is called; nothing for those that have none.
std::optional<std::string> CopyName(const std::string& url) {
    // Compares only the end, because LoadServerData may get a bare path, when no server is set, or
    // the full URL of a request. Both must lead to the same file.
    if (url.ends_with(INIT_PATH)) return "server_data_init";
    if (url.ends_with(MORE_APP_PATH)) return "server_data_more_app";
    return std::nullopt;
}

/// The words may stand anywhere in the answer's "data", which may be any kind of value.
bool SaysAppIsUnknown(const std::string& body) {
    return JsonMap::RawMember(body, "data").value_or("").find("request app is not found") != std::string::npos;
}

// Appends without merging, so a name already in the first list would be sent twice.
HttpFields Joined(HttpFields fields, const HttpFields& more) {
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

// The package goes under a name chosen by the caller: "popup_package" for a show, "click_package"
// for a click.
HttpFields PlaceFields(AdPlace place, const std::string& packageField, const std::string& package) {
    return {{"home", std::to_string(place.home)},
            {"list", std::to_string(place.list)},
            {"banner", std::to_string(place.banner)},
            {"popup", std::to_string(place.popup)},
            {packageField, package}};
}

}  // namespace

REGISTER_COMPONENT(ServerManager);

// An empty setting is allowed: RequestToServer then stays off the network and answers from the
// device.
std::string ServerManager::SERVER() {
    return Settings::GetString(Device::IsDevelopmentBuild() ? DEV_SERVER : REAL_SERVER);
}

// Only a development build can pose as another package, and it uses its own when the setting is
// absent.
std::string ServerManager::PackageName() {
    const std::string own = AppInfo::Identifier();
    return Device::IsDevelopmentBuild() ? Settings::GetString(TEST_PACKAGE, own) : own;
}

std::string ServerManager::AppVersion() { return AppInfo::Version(); }

// A language without a described name gives an empty string. LoadServerData compares this result
// with "korean", so the lower case matters there too.
std::string ServerManager::Language() {
    return Letters::Lowered(boost::describe::enum_to_string(Device::Language(), ""));
}

void ServerManager::InitRequest(OnAnswer<InitResponse> callback) {
    // Stores everything before calling back, so the callback can already use InitData and
    // CurrentTimeMS. An empty answer also replaces the earlier one.
    const auto keep = [this, callback](const std::optional<InitResponse>& answer) {
        initResponse = answer;
        _initTime = Time::Now();
        // Goes through the getter and not through the answer, which may be empty; the startup
        // facts then come from a blank record.
        const Server::InitData& data = InitData();
        PerRun<StartupFacts>() = {data.service_url, data.privacy_url, data.init.use_admob.banner == 1};
        callback(answer);
    };
    RequestToServer<InitResponse>(INIT_PATH, CreateBaseWWWForm(), {this, keep});
}

void ServerManager::MoreAppRequest(int count, OnAnswer<MoreAppResponse> callback) {
    MoreAppRequest(count, "0", callback);
}

void ServerManager::MoreAppRequest(int count, const std::string& lastKey, OnAnswer<MoreAppResponse> callback) {
    const auto keep = [this, callback](const std::optional<MoreAppResponse>& answer) {
        moreAppResponse = answer;
        callback(answer);
    };
    const HttpFields form = CreateBaseWWWForm({{"count", std::to_string(count)}, {"last_key", lastKey}});
    RequestToServer<MoreAppResponse>(MORE_APP_PATH, form, {this, keep});
}

void ServerManager::ReviewRequest(int rateCount, const std::string& text, OnAnswer<ReviewResponse> callback) {
    RequestToServer(REVIEW_PATH, CreateBaseWWWForm({{"rate_count", std::to_string(rateCount)}, {"text", text}}),
                    callback);
}

void ServerManager::LogShowRequest(AdPlace place, const std::string& popupPackage, OnAnswer<LogResponse> callback) {
    RequestToServer(SHOW_PATH, CreateLogBaseWWWForm(PlaceFields(place, "popup_package", popupPackage)), callback);
}

void ServerManager::LogClickRequest(AdPlace place, const std::string& clickPackage, OnAnswer<LogResponse> callback) {
    RequestToServer(CLICK_PATH, CreateLogBaseWWWForm(PlaceFields(place, "click_package", clickPackage)), callback);
}

void ServerManager::LogEventRequest(const std::string& eventName, const std::string& type,
                                    OnAnswer<LogResponse> callback) {
    RequestToServer(EVENT_PATH, CreateLogBaseWWWForm({{"event_name", eventName}, {"type", type}}), callback);
}

// An empty URL reports null at once, without starting a task.
void ServerManager::DownloadTexture(const std::string& url, Callback<TexturePtr> downloadResult) {
    if (ShowLog) Log::Info("<color=blue>GetTexture :</color> {}", url);
    if (url.empty()) return downloadResult(nullptr);
    const auto report = [this, url, downloadResult](bool usedCache, TexturePtr texture) {
        if (ShowLog) Log::Info("<color=green>{} :</color> {}", usedCache ? "Cache" : "Download", url);
        downloadResult(texture);
    };
    Run(WebTextureCache::Instance()->CGetTexture(url, {this, report}));
}

// The texture itself is ignored here. The download only fills the cache first, and GetSprite then
// looks the picture up by URL, even after a failed download.
void ServerManager::DownloadSprite(const std::string& url, Callback<Picture> downloadResult) {
    DownloadTexture(url,
                    {this, [url, downloadResult] { WebTextureCache::Instance()->GetSprite(url, downloadResult); }});
}

// The blank record is static, so the returned reference is valid even without an answer. A
// reference to real data lasts only until the next init answer replaces it, so don't hold on to
// it.
const InitData& ServerManager::InitData() const {
    static const Server::InitData nothing;
    return HasInitData() ? *initResponse->data : nothing;
}

// Adds the time since the init answer to the server's time: 1000 plus 2.5 seconds gives 3500. The
// min caps the first part so that the sum stops at the largest 64-bit value instead of
// overflowing.
std::int64_t ServerManager::CurrentTimeMS() const {
    const auto passed = static_cast<std::int64_t>(static_cast<float>(Time::Now() - _initTime) * 1000);
    return std::min(InitData().time, std::numeric_limits<std::int64_t>::max() - passed) + passed;
}

HttpFields ServerManager::CreateBaseWWWForm(const HttpFields& more) const {
    return Joined({{"package_name", PackageName()},
                   {"os", OS()},
                   {"language", Language()},
                   {"version", AppVersion()},
                   {"code", std::to_string(VersionCode)}},
                  more);
}

// Log requests use other field names than the base form: "package" for "package_name", and
// "country" for the language. They carry no version or code.
HttpFields ServerManager::CreateLogBaseWWWForm(const HttpFields& more) {
    return Joined({{"package", PackageName()}, {"os", OS()}, {"country", Language()}}, more);
}

template <class Response>
void ServerManager::RequestToServer(const std::string& path, const HttpFields& form, OnAnswer<Response> callback) {
    const std::string server = SERVER();
    // Here the callback runs before this method returns; otherwise it runs from the task.
    if (server.empty()) return callback(LoadServerData<Response>(path));
    Run(CWaitForResponse(HttpRequest::PostForm(server + path, form, TIMEOUT), callback));
}

// The request is taken by value because the coroutine still reads its URL after the co_await, when
// a caller's temporary would be gone.
template <class Response>
Task ServerManager::CWaitForResponse(HttpRequest request, OnAnswer<Response> callback) {
    if (ShowLog) Log::Info("<color=blue>Request :</color> url:{}\n{}", request.url, request.body);
    const HttpResponse reply = co_await Http::Fetch(request);

    if (reply.Succeeded()) {
        if (ShowLog) Log::Info("<color=green>Response :</color> {}", reply.body);
        if (const auto answer = ReadAnswer<Response>(reply.body)) {
            callback(answer);
            // An answer that reports failure still reaches the callback, but must not overwrite
            // the last good copy.
            if (answer->Succeeded()) SaveServerData(reply.body, request.url);
            co_return;
        }
    }
    Log::Error("<color=red>Error :</color> {}", reply.Succeeded() ? "The answer cannot be read" : reply.error);
    // Reached both when the request failed and when the body could not be read. If the server says
    // it doesn't know the app, the caller gets nothing, not an old copy.
    callback(SaysAppIsUnknown(reply.body) ? std::nullopt : LoadServerData<Response>(request.url));
}

// Does nothing for addresses without a copy name, such as review and log requests.
void ServerManager::SaveServerData(const std::string& data, const std::string& url) {
    if (const auto name = CopyName(url)) DeviceFiles::Write(*name + ".json", data);
}

template <class Response>
std::optional<Response> ServerManager::LoadServerData(const std::string& url) {
    // Set before looking, so it is also true when no copy is found.
    isUseLocalData = true;
    const auto name = CopyName(url);
    if (!name) return std::nullopt;

    auto answer = ReadAnswer<Response>(DeviceFiles::Read(*name + ".json").value_or(""));
    if (!answer) {  // there is no copy yet, or it is damaged
        // For example "server_data_init_korean"; every language but Korean gets the English text.
        const auto shipped = Resources::Text(*name + (Language() == "korean" ? "_korean" : "_english"));
        if (!shipped) return std::nullopt;
        SaveServerData(*shipped, url);
        answer = ReadAnswer<Response>(*shipped);
    }
    // Lets the receiver tell a stored or shipped answer from a fresh one.
    if (answer) answer->isDeviceCopy = true;
    return answer;
}

}  // namespace Zelva
