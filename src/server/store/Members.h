/// The members of the network. A member starts either as a device, known only by its device id, or in full, with an
/// e-mail address and a password; a device may become a full member later and keeps all that it had.
#pragma once

#include "server/store/Database.h"

namespace vuzido::server {

struct Member {
    Id id = 0;
    std::string username;
    std::string email;
    std::string firstName;
    std::string lastName;
    std::string passwordHash;
    /// Zero for the founder, whom nobody referred.
    Id referrer = 0;
    std::int64_t points = 0;
    double topScore = 0;

    bool isDevice() const { return passwordHash.empty(); }
    /// What other members see: the first name, else the user name.
    std::string publicName() const;
    std::string fullName() const;
};

struct DeviceFacts {
    std::int64_t system = 0;
    std::int64_t form = 0;
    std::string hardware;
};

class Members final {
public:
    static constexpr std::int64_t WELCOME_POINTS = 5;

    explicit Members(Database& database) : _database(database) {}

    std::optional<Member> byId(Id id);
    /// By e-mail address or user name, in any case, and composed or not (they are stored composed).
    std::optional<Member> byName(const std::string& name);
    std::optional<Member> byDevice(const std::string& deviceId);
    /// The first member of all.
    std::optional<Member> founder();

    /// A new member without a name, holding the welcome points.
    Member add();
    /// Stores the member's names, password and referrer. A full member can no longer be reached by a device id.
    void update(const Member& member);
    void bindDevice(Id member, const std::string& deviceId);
    /// A user name that nobody has, as close to `wish` as a user name can be.
    std::string freeUsername(const std::string& wish);

    /// The copies of the progression that one line of saves has kept.
    static constexpr size_t CHAIN_LENGTH = 16;

    /// The game's own document, which the server keeps without reading it.
    std::string progression(Id member);
    /// Replaces the document. A save that `continues` the copy it replaces (one made from it) adds to that copy's
    /// chain; any other begins a chain of its own.
    void setProgression(Id member, const std::string& document, bool continues);
    /// The fingerprints of the copy kept now and of those that it grew from, newest first, at most `CHAIN_LENGTH`;
    /// none for a member who has never saved.
    std::vector<std::string> progressionChain(Id member);
    void recordScore(Id member, double score);
    void recordDevice(Id member, const std::string& deviceId, const DeviceFacts& facts);

private:
    Database& _database;
};

} // namespace vuzido::server
