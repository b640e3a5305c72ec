/*
 * Sends requests to a server on this machine and checks how each outcome is told: a status with a
 * body, an error status, or status 0 for a network failure. Answers arrive while frames run, never
 * inside the call, so Exchange keeps running frames until its callback has stored one. The later
 * tests cover certificates, timeouts and requests awaited by a coroutine.
 */
#include "engine/http/http.h"

#include <future>

#include "support/child_process.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

class HttpTest : public EngineTest {
protected:
    HttpTest() {
        // The parameter name itself holds an ampersand, so the form is only read rightly if names
        // are escaped as well as values.
        server.Post("/form",
                    [](const auto& in, auto& out) { out.body = in.get_param_value("a&b") + in.get_param_value("c"); });
        server.Get("/page", [](const auto&, auto& out) { out.set_content("page", "text/plain"); });
        server.Get("/moved", [](const auto&, auto& out) { out.set_redirect("/page"); });
        server.Get("/to-file", [](const auto&, auto& out) { out.set_redirect("file:///etc/passwd"); });
        server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(800ms); });
        // Blocks until the fixture is torn down. A promise hands out its future only once, so a
        // test may ask for this page only once.
        server.Get("/never", [this](const auto&, auto&) { _testOver.get_future().wait(); });
        server.Get("/broken", [](const auto&, auto& out) {
            out.status = 503;
            out.body = "later";
        });
        server.Start();
    }
    // Runs before the members are destroyed, which frees a handler still waiting in /never before
    // the server goes away.
    ~HttpTest() override { _testOver.set_value(); }

    HttpResponse Exchange(const HttpRequest& request) {
        std::optional<HttpResponse> response;
        // The callback writes to a local variable by reference. That holds because the loop below
        // doesn't return before the callback has run.
        Http::Send(request, {WholeRun(), [&](const HttpResponse& answer) { response = answer; }});
        EXPECT_FALSE(response) << "completed inside the call";
        while (!response) RunFrames();
        return *response;
    }

    // Declared before the server and so destroyed after it, since a handler may still use the
    // promise.
    std::promise<void> _testOver;
    LoopbackServer server;
};

// The address is taken by value because the coroutine outlives the call that starts it. The string
// behind the pointer has to outlive the coroutine.
Task FetchTwice(std::string url, std::string* bodies) {
    for (int i = 0; i < 2; ++i) *bodies += (co_await Http::Fetch(HttpRequest::Get(url))).body;
}

TEST_F(HttpTest, TellsSuccessErrorStatusAndNetworkFailureApart) {
    // An error text goes with every status but 200, so 503 has a status, a body and an error,
    // while a network failure has status 0 and an error only. The redirect to a file address must
    // fail just as the direct request for one does.
    const struct {
        HttpRequest request;
        int status;
        std::string body;
    } cases[] = {
        {HttpRequest::PostForm(server.Url("/form"), {{"a&b", "1+1 = é"}, {"c", "%"}}), 200, "1+1 = é%"},
        {HttpRequest::Get(server.Url("/moved")), 200, "page"},
        {HttpRequest::Head(server.Url("/page")), 200, ""},
        {HttpRequest::Get(server.Url("/slow")), 200, ""},
        {HttpRequest::Get(server.Url("/broken")), 503, "later"},
        {HttpRequest::Get("http://127.0.0.1:1/"), 0, ""},
        {HttpRequest::Get(""), 0, ""},
        {HttpRequest::Get("file:///etc/passwd"), 0, ""},
        {HttpRequest::Get(server.Url("/to-file")), 0, ""},
    };
    for (const auto& [request, status, body] : cases) {
        SCOPED_TRACE(request.url);
        const HttpResponse response = Exchange(request);
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, body);
        EXPECT_EQ(response.error.empty(), status == 200);
        EXPECT_FALSE(response.timedOut);
    }
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    const TemporaryFolder folder;
    const std::string key = folder / "key.pem";
    const std::string certificate = folder / "certificate.pem";
    // The certificate names the right address, so its being signed by nobody but itself is what is
    // left to refuse.
    ChildProcess openssl({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1",
                          "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
    ASSERT_EQ(openssl.Wait(), 0) << openssl.Errors();
    // Port 0 lets the system choose a free port, which is then read from what the server prints.
    const ChildProcess impostor(
        {"openssl", "s_server", "-www", "-accept", "127.0.0.1:0", "-key", key, "-cert", certificate});
    const auto portAt = [&] { return impostor.Output().find("127.0.0.1:"); };
    ASSERT_TRUE(Eventually([&] { return portAt() != std::string::npos; })) << impostor.Errors();
    const int port = std::stoi(impostor.Output().substr(portAt() + std::strlen("127.0.0.1:")));

    const HttpResponse response = Exchange(HttpRequest::Get(fmt::format("https://127.0.0.1:{}/", port)));
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
}

TEST_F(HttpTest, ASilentServerTimesOutInRealTime) {
    // With game time standing still, the 0.25 seconds can only run out on the real clock.
    Time::SetScale(0);
    const HttpResponse response = Exchange(HttpRequest::Get(server.Url("/never"), 0.25f));
    EXPECT_TRUE(response.timedOut && response.IsNetworkError());
    EXPECT_NEAR(Time::Real(), 0.25, 0.02);
}

TEST_F(HttpTest, AStepAwaitsAnswersUnlessItsOwnerDies) {
    std::string living, dead;
    const auto owner = SceneObject::Create("Owner");
    RunFor(WholeRun(), FetchTwice(server.Url("/page"), &living));
    RunFor(owner, FetchTwice(server.Url("/page"), &dead));
    // The owner dies before a frame has run, so its coroutine must not get as far as the second
    // body.
    Destroy(owner);
    RunSeconds(30);
    EXPECT_EQ(living, "pagepage");
    EXPECT_NE(dead, "pagepage");
}

}  // namespace
