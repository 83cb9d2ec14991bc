/// HTTP through libcurl, without threads: requests move on whenever poll() is called. Relative addresses are answered
/// from a folder. Certificates are verified, and no scheme but http and https is followed.
#pragma once

#include "platform/runtime/Handle.h"
#include "platform/runtime/host/HttpClient.h"

#include <curl/curl.h>

namespace vuzido {

/// True for the address of a server on this machine, which needs neither a network nor a proxy.
bool isLoopbackAddress(std::string_view address);

class CurlHttpClient final : public HttpClient {
public:
    /// It must outlive its transfers.
    explicit CurlHttpClient(std::string filesRoot);

    std::unique_ptr<HttpTransfer> send(const HttpRequest& request, Completion onDone) override;

    /// Runs the completions of the requests that have ended, after waiting up to `waitMs` for the network.
    void poll(int waitMs = 0);

private:
    class Transfer;

    std::string _filesRoot;
    Handle<CURLM, curl_multi_cleanup> _transfers;
};

} // namespace vuzido
