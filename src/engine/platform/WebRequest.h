#pragma once

#include <memory>
#include <string>

namespace engine {

/// An HTTP or HTTPS GET that follows redirects and never blocks: it moves on only inside `Poll`, and destroying it
/// cancels it. Main thread only.
class WebRequest {
public:
    /// A longer answer is cut off here, which is not an error.
    static constexpr std::size_t MaxTextBytes = 1 << 20;

    /// The timeout covers the whole request, in real time.
    WebRequest(const std::string& address, float timeoutSeconds);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    /// Call once a frame; true once the request has succeeded or failed.
    bool Poll();
    /// Empty unless the request has failed. A status of 400 or above is a failure.
    const std::string& error() const { return error_; }
    /// The body received so far.
    const std::string& text() const { return text_; }

private:
    struct Transfer;

    void Finish(std::string error);

    std::string error_;
    std::string text_;
    std::unique_ptr<Transfer> transfer_;  ///< Gone once the request is done.
};

}  // namespace engine
