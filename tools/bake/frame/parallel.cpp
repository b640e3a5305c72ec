/*
 * Starts at most one thread per core, and each takes the next index from a shared counter until
 * none is left.
 */
#include "bake/frame/parallel.h"

#include <atomic>
#include <future>
#include <thread>

namespace bake {

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0, which still has to give one worker.
    std::vector<std::future<void>> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace bake
