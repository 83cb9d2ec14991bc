/// The whole server but its socket: `handle` turns a request into its response. `LocalServer` puts it on the network,
/// and tests call it directly.
#pragma once

#include "platform/runtime/Url.h"
#include "server/backend/StaticFiles.h"
#include "server/store/Store.h"
#include "server/support/WorkQueue.h"

namespace vuzido::server {

class Backend final {
public:
    /// Opens the data folder, and founds the network when it is new. Throws one readable line when it cannot.
    explicit Backend(Options options);

    /// Never throws, and may be called from several threads at once. Waits for a password's hashing, if any.
    Response handle(const Request& request);
    /// Whether `request` hashes a password, which takes long.
    static bool hashesPassword(const Request& request);
    /// As `handle`, but a request that hashes a password waits for its turn on the hashing queue without holding the
    /// calling thread, and `reply` gets its response from there later; for such a request this returns at once. One
    /// that the queue could not answer in time is refused at once, so that logins never make other requests wait.
    void handle(Request request, Reply reply);

    /// For a shutdown: hashes no more passwords, and drops the logins and registrations that wait for their turn,
    /// whose answers nobody is left to read.
    void stop() { _hashing.close(); }

    /// What a game needs to use this server when it reaches it as `host` ("localhost:8080"), by the names that the
    /// game's `Settings` reads. Includes the signing key, which pages are never given.
    Form clientSettings(const std::string& host) const;

    const std::string& founder() const { return _founder; }
    /// Empty unless this start made the founder. It is kept nowhere, so show it now.
    const std::string& founderPassword() const { return _founderPassword; }

    /// `member` is an e-mail address or a user name; an unknown one throws.
    void grantPoints(const std::string& member, std::int64_t points);
    void grantPrize(const std::string& member, const Prize& prize);

private:
    void loadSigningKey();
    void foundNetwork();
    Id findMember(const std::string& name);

    Response answer(const Request& request);
    Response route(const Request& request);
    Response pageSettings(const Request& request) const;
    Response followShareLink(const Request& request, const std::string& owner);

    Options _options;
    Store _store;
    StaticFiles _files{_options};
    std::string _founder;
    std::string _founderPassword;
    /// Last, so that the hashing that it has taken on ends before the store closes.
    WorkQueue _hashing;
};

} // namespace vuzido::server
