/*
 * Runs requests beside the frames and calls their completions from a hook in the network phase.
 * Send only adds an Exchange to the run's Client. Each Update pumps the pool, then takes out the
 * exchanges that are answered or timed out and calls back for each. Fetch puts a coroutine on top
 * of Send, through a response that both sides share.
 */
#include "engine/http/http.h"

#include <list>

#include "engine/core/engine.h"
#include "engine/core/frame.h"
#include "engine/core/per_run.h"
#include "engine/http/http_transfer.h"
#include "engine/time/clock.h"

namespace engine::Http {
namespace {

using namespace std::chrono_literals;
using WallClock = std::chrono::steady_clock;

/// Under simulated clocks, an answer this quick arrives in the very next frame, so that runs repeat exactly.
constexpr auto QUICK_ANSWER = 500ms;
constexpr auto WALL_TIME_OF_A_FRAME = 17ms;

struct Exchange {
    Exchange(HttpPool& pool, const HttpRequest& request, Callback<const HttpResponse&> onDone)
        : transfer(pool, request), onDone(std::move(onDone)), timeout(request.timeout) {}

    bool HasTimedOut() const { return timeout > 0 && Time::Real() - sentAt >= timeout; }

    HttpTransfer transfer;
    Callback<const HttpResponse&> onDone;
    float timeout;
    double sentAt = Time::Real();
    bool isNew = true;
};

class Client {
public:
    void Send(const HttpRequest& request, Callback<const HttpResponse&> onDone) {
        if (!_pool) _pool.emplace();
        _exchanges.emplace_back(*_pool, request, std::move(onDone));
    }

    void Update() {
        if (_exchanges.empty()) return;
        _pool->Pump();
        if (Engine::Options().now) KeepPaceWithTheNetwork();
        DeliverAnswers();
    }

private:
    /// Simulated frames race ahead of the wall clock, and would reach a time-out before any server could answer.
    void KeepPaceWithTheNetwork() {
        const bool anyIsNew = std::ranges::any_of(_exchanges, &Exchange::isNew);
        // The longer wait is granted once for each exchange, since isNew is cleared below. Later
        // frames wait at most 17 ms, and both waits end as soon as all are answered.
        const auto until = WallClock::now() + (anyIsNew ? QUICK_ANSWER : WALL_TIME_OF_A_FRAME);
        const auto isAnswered = [](const Exchange& exchange) { return exchange.transfer.Response().has_value(); };
        while (!std::ranges::all_of(_exchanges, isAnswered) && WallClock::now() < until) {
            _pool->Wait(WALL_TIME_OF_A_FRAME);
            _pool->Pump();
        }
        for (Exchange& exchange : _exchanges) exchange.isNew = false;
    }

    void DeliverAnswers() {
        std::list<Exchange> ended;  // taken out first, because a completion may send the next request
        for (auto next = _exchanges.begin(); next != _exchanges.end();) {
            // Steps on before the splice, after which this node's successor would be one in the
            // other list.
            const auto exchange = next++;
            if (exchange->transfer.Response() || exchange->HasTimedOut())
                ended.splice(ended.end(), _exchanges, exchange);
        }
        for (const Exchange& exchange : ended) {
            const auto& response = exchange.transfer.Response();
            // An answer that is there wins, even when the time-out has passed as well.
            exchange.onDone(response ? *response : HttpResponse{.error = "Request timeout", .timedOut = true});
        }
    }

    // Declared before the exchanges so that it is destroyed after them: a transfer's destructor
    // still needs the pool.
    std::optional<HttpPool> _pool;
    // A list, because libcurl holds the address of each transfer, and neither adding nor splicing
    // moves an element.
    std::list<Exchange> _exchanges;
};

const FrameHook hook{Phase::Network, [] { PerRun<Client>().Update(); }};

}  // namespace

void Send(const HttpRequest& request, Callback<const HttpResponse&> onDone) {
    PerRun<Client>().Send(request, std::move(onDone));
}

Fetch::Fetch(const HttpRequest& request)
    : _response(std::make_shared<std::optional<HttpResponse>>()),
      _wait(Until([response = _response] { return response->has_value(); })) {
    // The callback holds the shared response and not `this`, so it can still write when the Fetch
    // is already gone.
    Send(request, {WholeRun(), [response = _response](const HttpResponse& answer) { *response = answer; }});
}

}  // namespace engine::Http
