/*
 * Binds a TCP socket to a loopback port when constructed and publishes its URL in `address`, so a
 * client can be pointed at it before anything answers. `Listen` starts one thread that serves the
 * answers, and the destructor ends and joins that thread before it closes the socket.
 */
#pragma once

#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

/// A loopback port that refuses connections until `Listen`, and then gives its answers in turn, one a connection.
class LoopbackServer {
public:
    LoopbackServer() {
        setenv("no_proxy", "*", 1);
        // The port stays zero, so the system picks a free one, which `getsockname` reads back.
        sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof local;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&local), size), 0);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &size);
        address = fmt::format("http://127.0.0.1:{}/", ntohs(local.sin_port));
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        // On Linux this wakes a thread blocked in `accept`, which the join would otherwise wait
        // for without end.
        shutdown(socket_, SHUT_RDWR);
        if (server_.joinable()) server_.join();
        close(socket_);
    }

    /// Each answer is a whole reply, status line first.
    void Listen(std::vector<std::string> answers) {
        listen(socket_, 4);
        server_ = std::thread([this, answers] {
            for (const std::string& answer : answers) {
                const int client = accept(socket_, nullptr, nullptr);
                if (client < 0) return;
                char request[4096];
                recv(client, request, sizeof request, 0);
                // A client that has already gone gives an error here, not a SIGPIPE that ends the
                // process.
                send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
                close(client);
            }
        });
    }

    std::string address;

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::thread server_;
};
