/*
 * Fetches addresses from a server on the local machine that gives prepared answers, and checks the
 * text or the error that WebRequest ends with. Get polls a request until it is done, while the
 * last test polls by hand to show that neither polling nor dropping a request blocks.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/WebRequest.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class WebRequestTest : public testing::Test {
protected:
    void Listen(std::vector<std::string> answers) { server.Listen(std::move(answers)); }

    struct Outcome {
        std::string error;
        std::string text;
    };
    static Outcome Get(const std::string& from, float timeoutSeconds = 20) {
        WebRequest request(from, timeoutSeconds);
        while (!request.Poll()) std::this_thread::sleep_for(1ms);
        return {request.error(), request.text()};
    }

    LoopbackServer server;
    // Copied from the server, so it must be declared after it: members are initialised in the
    // order of their declaration.
    std::string address = server.address;
};

TEST_F(WebRequestTest, FollowsARedirectAndCapsTheText) {
    // The first Get uses up two answers, the redirect and the page it leads to; the third is for
    // the large text.
    Listen({"HTTP/1.0 302 Found\r\nLocation: /next\r\n\r\n", "HTTP/1.0 200 OK\r\n\r\nhello",
            "HTTP/1.0 200 OK\r\n\r\n" + std::string(WebRequest::MaxTextBytes + 100, 'x')});
    EXPECT_THAT(Get(address), testing::FieldsAre("", "hello"));
    const Outcome large = Get(address);
    EXPECT_EQ(large.error, "");
    EXPECT_EQ(large.text.size(), WebRequest::MaxTextBytes);
}

TEST_F(WebRequestTest, ReportsFailures) {
    // Nothing listens at the address until Listen is called below.
    EXPECT_THAT(Get(address).error, HasSubstr("connect"));
    EXPECT_THAT(Get("file://" FIXTURE_DIR "/audio/long-tone.ogg"), testing::FieldsAre(HasSubstr("protocol"), ""));

    Listen({"HTTP/1.0 404 Not Found\r\n\r\n", "HTTP/1.0 302 Found\r\nLocation: ftp://127.0.0.1/\r\n\r\n"});
    EXPECT_THAT(Get(address).error, HasSubstr("404"));
    EXPECT_THAT(Get(address).error, HasSubstr("protocol"));
    // Both answers are used up, so the request waits in silence until its own short limit.
    EXPECT_THAT(Get(address, 0.05f).error, HasSubstr("Timeout"));
}

TEST_F(WebRequestTest, NeitherPollingNorCancellingWaitsForTheServer) {
    Listen({});
    const auto start = std::chrono::steady_clock::now();
    {
        // The request ends with this block, still unanswered, so the measured time includes its
        // cancelling; waiting out its limit would take 60 seconds.
        WebRequest request(address, 60);
        for (int frame = 0; frame < 10; ++frame) EXPECT_FALSE(request.Poll());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

}  // namespace
}  // namespace engine
