#pragma once

#include <httplib.h>

#include <string>
#include <thread>

/// A web server on this machine. Add routes as to any httplib::Server, then Start it.
class LoopbackServer : public httplib::Server {
public:
    LoopbackServer() : _port(bind_to_any_port("127.0.0.1")) { set_keep_alive_max_count(1); }
    ~LoopbackServer() override {
        stop();
        if (_thread.joinable()) _thread.join();
    }

    void Start() {
        _thread = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
    }

    std::string Url(const std::string& path = {}) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    int _port;
    std::thread _thread;
};
