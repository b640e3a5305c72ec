#pragma once

#include <functional>
#include <future>
#include <memory>

namespace engine::Workers {

/// Runs a job on one of a few threads beside the main one, in the order asked. A job must touch nothing that the game
/// reads or writes: it works on copies, and hands back its result.
void Run(std::function<void()> job);

template <class Job>
auto Start(Job job) -> std::future<decltype(job())> {
    auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
    auto result = task->get_future();
    Run([task] { (*task)(); });
    return result;
}

}  // namespace engine::Workers
