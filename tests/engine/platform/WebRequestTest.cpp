#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/WebRequest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// A loopback port that refuses connections until `Listen`, and then gives its answers in turn, one a connection.
class WebRequestTest : public testing::Test {
protected:
    WebRequestTest() {
        setenv("no_proxy", "*", 1);
        sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof local;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&local), size), 0);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &size);
        address = fmt::format("http://127.0.0.1:{}/", ntohs(local.sin_port));
    }
    ~WebRequestTest() override {
        shutdown(socket_, SHUT_RDWR);
        if (server_.joinable()) server_.join();
        close(socket_);
    }

    void Listen(std::vector<std::string> answers) {
        listen(socket_, 4);
        server_ = std::thread([this, answers] {
            for (const std::string& answer : answers) {
                const int client = accept(socket_, nullptr, nullptr);
                if (client < 0) return;
                char request[4096];
                recv(client, request, sizeof request, 0);
                send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
                close(client);
            }
        });
    }

    struct Outcome {
        std::string error;
        std::string text;
    };
    static Outcome Get(const std::string& from, float timeoutSeconds = 20) {
        WebRequest request(from, timeoutSeconds);
        while (!request.Poll()) std::this_thread::sleep_for(1ms);
        return {request.error(), request.text()};
    }

    std::string address;

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::thread server_;
};

TEST_F(WebRequestTest, FollowsARedirectAndCapsTheText) {
    Listen({"HTTP/1.0 302 Found\r\nLocation: /next\r\n\r\n", "HTTP/1.0 200 OK\r\n\r\nhello",
            "HTTP/1.0 200 OK\r\n\r\n" + std::string(WebRequest::MaxTextBytes + 100, 'x')});
    EXPECT_THAT(Get(address), testing::FieldsAre("", "hello"));
    const Outcome large = Get(address);
    EXPECT_EQ(large.error, "");
    EXPECT_EQ(large.text.size(), WebRequest::MaxTextBytes);
}

TEST_F(WebRequestTest, ReportsFailures) {
    EXPECT_THAT(Get(address).error, HasSubstr("connect"));
    EXPECT_THAT(Get("file://" FIXTURE_DIR "/audio/long-tone.ogg"), testing::FieldsAre(HasSubstr("protocol"), ""));

    Listen({"HTTP/1.0 404 Not Found\r\n\r\n", "HTTP/1.0 302 Found\r\nLocation: ftp://127.0.0.1/\r\n\r\n"});
    EXPECT_THAT(Get(address).error, HasSubstr("404"));
    EXPECT_THAT(Get(address).error, HasSubstr("protocol"));
    EXPECT_THAT(Get(address, 0.05f).error, HasSubstr("Timeout"));
}

TEST_F(WebRequestTest, NeitherPollingNorCancellingWaitsForTheServer) {
    Listen({});
    const auto start = std::chrono::steady_clock::now();
    {
        WebRequest request(address, 60);
        for (int frame = 0; frame < 10; ++frame) EXPECT_FALSE(request.Poll());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

}  // namespace
}  // namespace engine
