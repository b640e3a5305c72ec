#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What the maker's web service answers. The fields are named as on the wire. Times are milliseconds since 1970 UTC,
/// intervals are milliseconds, and a switch is on when it is 1.
namespace Zelva::Server {

/// What every answer has.
struct ResponseBase {
    bool Succeeded() const { return success == "true"; }

    std::string success;
    bool isDeviceCopy = false;  // not on the wire: the request failed, and this is what was stored last
};
BOOST_DESCRIBE_STRUCT(ResponseBase, (), (success))

/// The switches of the title's side panel.
struct UseMores {
    int youtube = 0;
    int home_apps = 0;
    int more_apps = 0;
};
BOOST_DESCRIBE_STRUCT(UseMores, (), (youtube, home_apps, more_apps))

/// The switches of the adverts.
struct UseAdmob {
    int banner = 0;
    int interstitial = 0;
};
BOOST_DESCRIBE_STRUCT(UseAdmob, (), (banner, interstitial))

/// The time in which the game may not start: from `start_date` to just before `end_date`.
struct MaintenanceInfo {
    std::int64_t start_date = 0;
    std::int64_t end_date = 0;
};
BOOST_DESCRIBE_STRUCT(MaintenanceInfo, (), (start_date, end_date))

/// A message for the title. An empty key means that there is none.
struct NoticeInfo {
    std::string tbl_key;
    std::string text;
    std::int64_t interval = 0;
};
BOOST_DESCRIBE_STRUCT(NoticeInfo, (), (tbl_key, text, interval))

/// Another app of the maker's.
struct App {
    std::string tbl_key;
    int view_order = 0;
    std::string package_name;
    std::string apple_id;
    std::string img_url;
    std::string ad_name;
};
BOOST_DESCRIBE_STRUCT(App, (), (tbl_key, view_order, package_name, apple_id, img_url, ad_name))

/// An app to show in a popup of its own. A new `fix_date` starts the rotation again.
struct Popup {
    int view_order = 0;
    std::string package_name;
    std::string apple_id;
    std::string img_url;
    std::string img_text;
    std::int64_t fix_date = 0;
};
BOOST_DESCRIBE_STRUCT(Popup, (), (view_order, package_name, apple_id, img_url, img_text, fix_date))

/// A partner's event. A new `fix_date` shows it again at once.
struct AffiliateEvent {
    std::string tbl_key;
    std::string event_name;
    std::int64_t interval = 0;
    std::string event_link;
    std::string img_url;
    std::string btn_text;
    std::int64_t fix_date = 0;
};
BOOST_DESCRIBE_STRUCT(AffiliateEvent, (), (tbl_key, event_name, interval, event_link, img_url, btn_text, fix_date))

/// The side panel's video button.
struct Youtube {
    std::string link;
    std::string img;
};
BOOST_DESCRIBE_STRUCT(Youtube, (), (link, img))

/// A notification for the device to show later.
struct LocalPush {
    std::string tbl_key;
    std::int64_t duration = 0;
    std::int64_t renew_time = 0;
    std::string title;
    std::string text;
};
BOOST_DESCRIBE_STRUCT(LocalPush, (), (tbl_key, duration, renew_time, title, text))

/// The start-up settings.
struct Init {
    std::string version;
    int code = 0;
    std::string force_version;  // the lowest version that may still run
    int force_code = 0;
    int use_popup = 0;
    std::int64_t reset_popup = 0;  // a new value lets an app's popup show again
    std::int64_t admob_interval = 0;
    std::string store_link;
    std::optional<UseMores> use_mores;
    UseAdmob use_admob;
    int maintenance = 0;
    MaintenanceInfo maintenance_info;
    NoticeInfo notice_info;
    std::vector<AffiliateEvent> event_info;
};
BOOST_DESCRIBE_STRUCT(Init, (),
                      (version, code, force_version, force_code, use_popup, reset_popup, admob_interval, store_link,
                       use_mores, use_admob, maintenance, maintenance_info, notice_info, event_info))

/// All that the start-up answer carries. A record that was left out keeps its defaults, which ask for nothing.
struct InitData {
    std::string service_url;
    std::string privacy_url;
    std::int64_t time = 0;
    Init init;
    std::vector<App> apps;
    std::vector<Popup> popup;
    Youtube youtube;
    std::vector<LocalPush> localpush;
    int personalInfoGet = 0;  // a parent must agree to the terms
};
BOOST_DESCRIBE_STRUCT(InitData, (),
                      (service_url, privacy_url, time, init, apps, popup, youtube, localpush, personalInfoGet))

struct InitResponse : ResponseBase {
    std::optional<InitData> data;
};
BOOST_DESCRIBE_STRUCT(InitResponse, (ResponseBase), (data))

/// A wide picture at the top of the more-apps page.
struct Banner {
    std::string tbl_key;
    int view_order = 0;
    std::string package_name;
    std::string apple_id;
    std::string img_text;
    std::string img_url;
};
BOOST_DESCRIBE_STRUCT(Banner, (), (tbl_key, view_order, package_name, apple_id, img_text, img_url))

/// One page of the maker's other apps.
struct MoreAppData {
    std::int64_t time = 0;
    std::string last_key;  // asks for the next page; empty on the last
    std::vector<App> apps;
    int use_banner = 0;
    std::vector<Banner> banners;
    std::string web_site;
};
BOOST_DESCRIBE_STRUCT(MoreAppData, (), (time, last_key, apps, use_banner, banners, web_site))

struct MoreAppResponse : ResponseBase {
    std::optional<MoreAppData> data;
};
BOOST_DESCRIBE_STRUCT(MoreAppResponse, (ResponseBase), (data))

struct ReviewResponse : ResponseBase {
    std::string data;
};
BOOST_DESCRIBE_STRUCT(ReviewResponse, (ResponseBase), (data))

struct LogResponse : ResponseBase {
    std::string data;
};
BOOST_DESCRIBE_STRUCT(LogResponse, (ResponseBase), (data))

}  // namespace Zelva::Server
