#pragma once

#include <functional>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace engine {

/// Something to call later on behalf of an owner: `{this, [this] { ... }}` or `{this, &Cat::OnFed}`.
/// The function may leave out all the arguments. Calling an empty callback, or one whose owner has died, does
/// nothing; an exception is logged and ends only this call.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class O, class F>
        requires std::convertible_to<const O&, Owner>
    Callback(const O& owner, F function) : _owner(owner) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            Bind(std::bind_front(function, &*owner));
        } else {
            Bind(std::move(function));
        }
    }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto function = _function;  // the call may overwrite or destroy this callback
        Guarded([&] { (*function)(args...); });
    }

    explicit operator bool() const { return _function && _owner; }
    Owner GetOwner() const { return _owner; }

private:
    using Function = std::function<void(Args...)>;

    template <class F>
    void Bind(F function) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            _function = std::make_shared<Function>(std::move(function));
        } else {
            _function = std::make_shared<Function>([function = std::move(function)](Args...) mutable { function(); });
        }
    }

    Owner _owner;
    std::shared_ptr<Function> _function;
};

using Action = Callback<>;

}  // namespace engine
