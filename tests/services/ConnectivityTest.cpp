#include "services/Connectivity.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

struct Runner : engine::Component {};

class ConnectivityTest : public EngineTest {
protected:
    /// Probes the address, and gives the answer once it has come.
    std::optional<bool> Ask(std::string address) {
        std::optional<bool> answer;
        NewNode().Add<Runner>().StartRoutine(
            Connectivity::Probe(std::move(address), [&answer](bool online) { answer = online; }));
        for (int frame = 0; frame < 600 && !answer; ++frame) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return answer;
    }
};

TEST_F(ConnectivityTest, TheLocalProviderFollowsThePlatform) {
    EXPECT_EQ(Ask("local"), true);
    // Nothing but a web address is ever requested, so this is no failed request.
    EXPECT_EQ(Ask("file:///etc/hostname"), true);
    platform.online = false;
    EXPECT_EQ(Ask("local"), false);
}

TEST_F(ConnectivityTest, AWebAddressIsAskedWithOneRequest) {
    LoopbackServer server;
    EXPECT_EQ(Ask(server.address), false);  // Nobody listens yet.
    server.Listen({"HTTP/1.0 204 No Content\r\n\r\n", "HTTP/1.0 503 Service Unavailable\r\n\r\n"});
    EXPECT_EQ(Ask(server.address), true);
    EXPECT_EQ(Ask(server.address), false);
}

}  // namespace
