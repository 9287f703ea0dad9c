/*
 * Runs one libcurl transfer through a multi handle, so that it advances in slices inside `Poll`.
 * The body gathers in `text_` as it arrives. `Finish` stores the outcome and drops the transfer,
 * whose absence marks the request as done, so later polls return true at once.
 */
#include "engine/platform/WebRequest.h"

#include <algorithm>
#include <cmath>

#include <curl/curl.h>
#include <fmt/core.h>

namespace engine {
namespace {

constexpr long MaxRedirects = 8;
constexpr long FirstErrorStatus = 400;

/// Taking less than was offered ends the transfer with `CURLE_WRITE_ERROR`.
std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* destination) {
    std::string& text = *static_cast<std::string*>(destination);
    // With 10 bytes of room left and 16 offered, 10 are kept. The subtraction cannot wrap, as the
    // text never grows past the limit.
    const std::size_t taken = std::min(count, WebRequest::MaxTextBytes - text.size());
    text.append(bytes, taken);
    return taken;
}

std::string ErrorOf(CURL* request, CURLcode result) {
    long status = 0;
    curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
    // Checked before the result, so a 404 whose long body was cut off still fails.
    if (status >= FirstErrorStatus) return fmt::format("HTTP status {}", status);
    return result == CURLE_OK || result == CURLE_WRITE_ERROR ? "" : curl_easy_strerror(result);
}

}  // namespace

struct WebRequest::Transfer {
    // The easy handle must leave the multi handle before either is cleaned up, and the members go
    // only after this body.
    ~Transfer() { curl_multi_remove_handle(multi.get(), request.get()); }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request{curl_easy_init(), curl_easy_cleanup};
};

WebRequest::WebRequest(const std::string& address, float timeoutSeconds) {
    // Never undone: the name look-up of a cancelled request may still be running when the program ends.
    [[maybe_unused]] static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);

    transfer_ = std::make_unique<Transfer>();
    CURL* request = transfer_->request.get();
    const auto set = [&](CURLoption option, auto value) {
        return curl_easy_setopt(request, option, value) == CURLE_OK;
    };
    // Stops at the first option that curl refuses. The timeout is at least 1 ms because curl takes
    // 0 as no limit. Curl keeps the address of `text_`, so this object must stay where it is.
    const bool started =
        set(CURLOPT_URL, address.c_str()) && set(CURLOPT_PROTOCOLS_STR, "http,https") &&  // Binds redirects as well.
        set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, MaxRedirects) &&
        set(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(timeoutSeconds * 1000))) && set(CURLOPT_NOSIGNAL, 1L) &&
        set(CURLOPT_QUICK_EXIT, 1L) &&  // Or cancelling would wait for the name look-up.
        set(CURLOPT_WRITEFUNCTION, &Receive) && set(CURLOPT_WRITEDATA, &text_) &&
        curl_multi_add_handle(transfer_->multi.get(), request) == CURLM_OK;
    if (!started) Finish("The request could not be started");
}

WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
    if (!transfer_) return true;
    int remaining = 0;
    if (const CURLMcode code = curl_multi_perform(transfer_->multi.get(), &remaining); code != CURLM_OK) {
        Finish(curl_multi_strerror(code));
    } else if (const CURLMsg* done = curl_multi_info_read(transfer_->multi.get(), &remaining)) {
        // The error is worked out before `Finish` frees the handles that own `done`.
        Finish(ErrorOf(done->easy_handle, done->data.result));
    }
    return !transfer_;
}

void WebRequest::Finish(std::string error) {
    error_ = std::move(error);
    transfer_.reset();
}

}  // namespace engine
