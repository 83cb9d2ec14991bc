/// The real local server without its socket, on a database that lives as long as the object. It answers a host's
/// requests in-process and at once, so that screens are tested against the rules that players meet.
///
///     LocalBackend backend;
///     const std::string sid = backend.addMember("ann@example.org", "secret");
///     backend.grantPrize("ann", {.type = "gems", .prize = "300"});
///     // Start the program with backend.settings() among its parameters, and have its host call backend.answer().
#pragma once

#include "platform/runtime/Json.h"
#include "platform/runtime/host/HttpClient.h"
#include "server/backend/Backend.h"
#include "support/TemporaryFolder.h"

namespace vuzido {

class LocalBackend final {
    TemporaryFolder _folder;
    std::int64_t _now = 1'700'000'000;

public:
    static constexpr char HOST[] = "localhost:8080";
    static constexpr char FOUNDER[] = "gallant";

    /// `adjust` may change how the server is set up.
    explicit LocalBackend(const std::function<void(server::Options&)>& adjust = {});

    /// The parameters that point a program at this server.
    Form settings() const { return _backend.clientSettings(HOST); }
    /// Takes absolute addresses, and relative ones as a page at the root would mean them.
    HttpResponse answer(const HttpRequest& request);

    /// Runs one operation of the protocol and gives its answer.
    Json ask(const std::string& operation, Form query = {}, std::optional<Form> body = {});
    Json profile(const std::string& sid) { return ask("getdata", {{"sid", sid}}); }

    /// Registers a full member, whose user name is the address up to its "@", and gives the session id.
    std::string addMember(const std::string& email, const std::string& password, const std::string& firstName = "Ann",
                          const std::string& lastName = "Archer", const std::string& referrer = FOUNDER);
    /// Registers a device and gives the session id.
    std::string addDevice(const std::string& deviceId = std::string(32, 'd'), const std::string& referrer = FOUNDER);
    void visitShareLink(const std::string& username);
    void grantPoints(const std::string& member, int points) { _backend.grantPoints(member, points); }
    void grantPrize(const std::string& member, const server::Prize& prize) { _backend.grantPrize(member, prize); }

    /// The server's clock stands still but for this.
    void passDays(int days) { passSeconds(days * 24 * 60 * 60); }
    void passSeconds(std::int64_t seconds) { _now += seconds; }
    std::int64_t now() const { return _now; }

    /// Holds "data/", the server's data folder; "levels.xml", which the file script replaces; and "site/", whose files
    /// are served before those of the project.
    const TemporaryFolder& folder() const { return _folder; }
    server::Backend& backend() { return _backend; }

private:
    server::Options options(const std::function<void(server::Options&)>& adjust) const;

    server::Backend _backend;
};

} // namespace vuzido
