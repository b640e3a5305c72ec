#include "engine/core/workers.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::Workers {
namespace {

/// Enough to read a scene's pages while the main thread draws, without crowding it.
constexpr unsigned MOST_THREADS = 3;
/// Jobs read ahead what later frames will want, so they yield to the threads that draw this one: on two cores, a
/// burst of pages read at the same priority took half of the processor from the drawing and made frames late. A
/// frame that needs a page still being read waits for it, and leaves the processor to it meanwhile.
constexpr int NICENESS = 10;

class Pool {
public:
    Pool() {
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, MOST_THREADS);
        for (unsigned i = 0; i < count; ++i) _threads.emplace_back([this] { Work(); });
    }

    ~Pool() {
        {
            const std::scoped_lock lock(_mutex);
            _isStopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads) thread.join();
    }

    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    void Add(std::function<void()> job) {
        {
            const std::scoped_lock lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _wake.notify_one();
    }

private:
    void Work() {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), NICENESS);
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [&] { return _isStopping || !_jobs.empty(); });
                // Jobs still waiting at the end are dropped: nobody is left to want their results.
                if (_isStopping) return;
                job = std::move(_jobs.front());
                _jobs.pop_front();
            }
            job();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _isStopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace

void Run(std::function<void()> job) {
    static Pool pool;
    pool.Add(std::move(job));
}

}  // namespace engine::Workers
