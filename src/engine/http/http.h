#pragma once

#include <memory>
#include <optional>

#include "engine/core/callback.h"
#include "engine/http/http_message.h"
#include "engine/time/task.h"

/// Requests that run beside the frames. Nothing touches the network until the first one is sent.
namespace engine::Http {

/// `onDone` runs early in a later frame, never inside this call. If its owner has died by then, the request has
/// still been made.
void Send(const HttpRequest& request, Callback<const HttpResponse&> onDone = {});

/// The form for timed steps: `const HttpResponse answer = co_await Http::Fetch(HttpRequest::Get(url));`
class [[nodiscard]] Fetch {
public:
    explicit Fetch(const HttpRequest& request);

    bool await_ready() const { return false; }
    void await_suspend(Task::Handle waiting) { _wait.await_suspend(waiting); }
    HttpResponse await_resume() { return std::move(**_response); }

private:
    std::shared_ptr<std::optional<HttpResponse>> _response;
    Wait _wait;
};

}  // namespace engine::Http
