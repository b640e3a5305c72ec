#pragma once

#include <coroutine>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/event.h"

namespace engine {

namespace detail {
struct Step;
}

/// A timed step: a coroutine that waits and resumes. It does nothing until it is given to Run or awaited by
/// another step. An exception is logged and ends this step only; a caller that awaits it goes on. So does a caller
/// whose nested step is a member of an entity that dies meanwhile.
class [[nodiscard]] Task {
public:
    struct Promise;
    using Handle = std::coroutine_handle<Promise>;

    struct Promise {
        struct ReturnToCaller {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle finished) noexcept;
            void await_resume() noexcept {}
        };

        Promise() : self(WholeRun()) {}
        template <class... Rest>
        Promise(const Entity& entity, Rest&...) : self(const_cast<Entity*>(&entity)) {}

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Log::CurrentException(); }

        Owner self;  ///< the entity whose member function this is
        Handle caller;
        detail::Step* step = nullptr;
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Task() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return !_handle.promise().self; }
    Handle await_suspend(Handle caller);
    void await_resume() {}

private:
    friend struct detail::Step;
    explicit Task(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Where in a frame a waiting step or a stream gets its turn.
enum class Moment { FixedStep, Update, LateUpdate, EndOfFrame };

/// What a step awaits; made by the functions below.
struct [[nodiscard]] Wait {
    Moment moment = Moment::Update;
    std::function<bool()> isOver;  ///< asked at each such moment from now on; empty means yes
    bool skipIfOver = false;       ///< also ask now, and do not wait at all if so

    bool await_ready() const { return skipIfOver && isOver(); }
    void await_suspend(Task::Handle waiting);
    void await_resume() {}
};

Wait NextFrame();
Wait Frames(int count);
/// After this frame is drawn; from there, after the next one.
Wait EndOfFrame();
/// After the next step of the physics.
Wait FixedStep();
/// Game time, and at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Does not wait when the condition holds already.
Wait Until(std::function<bool()> condition);

/// Runs a step to its first wait, and on from there for as long as its owner lives. A component uses its own Run.
Subscription RunFor(Owner owner, Task task);
/// Ends all steps of that owner. A step that calls this runs on to its next wait.
void StopStepsOf(Owner owner);

/// For the frame loop.
void ResumeSteps(Moment moment);

namespace detail {

template <class T>
constexpr bool OUTLIVES_A_WAIT = !std::is_reference_v<T> && !std::is_same_v<T, std::string_view>;

template <class... Parameters>
constexpr bool SAFE_IN_A_STEP = true;

template <class First, class... Rest>
constexpr bool SAFE_IN_A_STEP<First, Rest...> =
    (OUTLIVES_A_WAIT<First> || std::is_convertible_v<std::remove_reference_t<First>*, const Entity*>) &&
    (OUTLIVES_A_WAIT<Rest> && ...);

}  // namespace detail
}  // namespace engine

template <class... Parameters>
struct std::coroutine_traits<engine::Task, Parameters...> {
    static_assert(
        engine::detail::SAFE_IN_A_STEP<Parameters...>,
        "A Task is a free function or a member of an Entity (never a lambda), and takes its parameters by value");
    using promise_type = engine::Task::Promise;
};
