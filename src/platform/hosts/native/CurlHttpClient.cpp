/*
 * Runs web requests on one curl multi handle and answers all other addresses from the folder at
 * once. A web request starts moving in send(), but its completion runs only in poll(), which
 * drives the sockets and then hands each ended request to its Transfer. Destroying a Transfer
 * withdraws the request without calling its completion.
 */
#include "platform/hosts/native/CurlHttpClient.h"

#include "platform/hosts/native/LocalFiles.h"

#include <utility>

namespace vuzido {

namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr int MAX_ROUNDS = 8;

HttpResponse failureFor(CURLcode code) {
    // receive() provokes this code when the body outgrows the request's limit.
    if (code == CURLE_WRITE_ERROR) {
        return HttpResponse::failure("the answer is too long");
    }
    const bool refused = code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_UNSUPPORTED_PROTOCOL;
    return HttpResponse::failure(curl_easy_strerror(code), refused);
}

} // namespace

bool isLoopbackAddress(std::string_view address) {
    return address.starts_with("http://127.0.0.1:") || address.starts_with("http://localhost:");
}

class CurlHttpClient::Transfer final : public HttpTransfer {
public:
    // Curl keeps `this` as a bare pointer, so a transfer must stay at its address. A request that
    // begins with https may be redirected only to https.
    Transfer(CURLM* transfers, const HttpRequest& request, Completion onDone)
        : _transfers(transfers), _maxBytes(request.maxBytes), _onDone(std::move(onDone)) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https") ? "https" : "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        // An empty proxy also overrides one named in the environment.
        if (isLoopbackAddress(request.url)) {
            set(CURLOPT_PROXY, "");
        }
        // The encoded form is a temporary, so curl has to copy it. Setting it makes the request a
        // POST.
        if (request.form) {
            set(CURLOPT_COPYPOSTFIELDS, request.form->encode().c_str());
        }
        for (const auto& [name, value] : request.headers) {
            // Appending may return a new head, so the handle gives the list up and takes the
            // result. Curl does not copy the list, which therefore lives as long as the transfer.
            _headers.reset(curl_slist_append(_headers.release(), (name + ": " + value).c_str()));
        }
        set(CURLOPT_HTTPHEADER, _headers.get());
        curl_multi_add_handle(_transfers, _easy.get());
    }

    // The easy handle has to leave the multi handle before the member's own cleanup frees it.
    ~Transfer() override { curl_multi_remove_handle(_transfers, _easy.get()); }

    /// The completion may destroy this transfer.
    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // The completion is moved to the stack, and the response is built before the call, so
        // nothing of this object is touched afterwards.
        const Completion onDone = std::exchange(_onDone, nullptr);
        onDone(result == CURLE_OK ? HttpResponse{static_cast<int>(status), std::move(_body)} : failureFor(result));
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        // The call is variadic and checks no types, so numbers must arrive as long.
        curl_easy_setopt(_easy.get(), option, value);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes curl abort. With a limit of 100 and 90 held, 10
        // more fit and 11 end the transfer. The bytes are counted after decompression.
        if (transfer._body.size() + count > transfer._maxBytes) {
            return 0;
        }
        transfer._body.append(bytes, count);
        return count;
    }

    CURLM* _transfers;
    Handle<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
    Handle<curl_slist, curl_slist_free_all> _headers;
    std::size_t _maxBytes;
    std::string _body;
    Completion _onDone;
};

CurlHttpClient::CurlHttpClient(std::string filesRoot) : _filesRoot(std::move(filesRoot)) {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started == CURLE_OK) {
        _transfers.reset(curl_multi_init());
    }
}

std::unique_ptr<HttpTransfer> CurlHttpClient::send(const HttpRequest& request, Completion onDone) {
    if (Url::isWeb(request.url)) {
        auto transfer = std::make_unique<Transfer>(_transfers.get(), request, std::move(onDone));
        // Left to the next poll, the request would wait for the frame to be drawn.
        int remaining = 0;
        curl_multi_perform(_transfers.get(), &remaining);
        return transfer;
    }
    onDone(readGameFile(_filesRoot, request));
    return nullptr;
}

void CurlHttpClient::poll(int waitMs) {
    if (waitMs > 0) {
        curl_multi_poll(_transfers.get(), nullptr, 0, waitMs, nullptr);
    }
    int remaining = 0;
    // One round connects and the next one sends. Were that left to the next frame, and the frame a slow one, the
    // server would hang up on the silent connection.
    for (int round = 0, ready = 1; round < MAX_ROUNDS && ready > 0; ++round) {
        curl_multi_perform(_transfers.get(), &remaining);
        // Does not block, only counts the sockets with something to do. The limit on rounds keeps
        // a busy download from holding up the frame.
        curl_multi_wait(_transfers.get(), nullptr, 0, 0, &ready);
    }
    while (const CURLMsg* message = curl_multi_info_read(_transfers.get(), &remaining)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // finish() may destroy the transfer and so invalidate the message; the result is passed by
        // value, and the loop fetches the next message afresh.
        transfer->finish(message->data.result);
    }
}

} // namespace vuzido
