#pragma once

/// What a member has played on this device that the server may not have taken, kept until it has: the device's latest
/// copy, the server copy that both last shared (its base), and the copies sent since. At the member's next connection,
/// and whenever the server says that its copy has changed, the three are merged (`ProgressionMerge`), so that play is
/// never dropped, whoever wrote the server's copy meanwhile.
///
/// When a member's session ends, the device's copy stays the member's: the guest who goes on playing it adds to it,
/// and only that member's next connection takes it. Another account that loads on the device leaves it where it is.

#include "game/data/UserVO.h"
#include "platform/runtime/Url.h"

#include <optional>
#include <string>
#include <vector>

namespace vuzido {

class UnconfirmedSave final {
public:
    struct Resumed {
        /// In the server's form.
        std::string copy;
        /// Whether the copy holds play that the server has not taken, so that it must be saved now.
        bool mustSend = false;
    };

    /// A save that spends or earns something, kept until its answer comes, so that one whose answer was lost is sent
    /// again under its `SaveID`, which the server counts once.
    struct Held {
        /// All but the progression and what it replaces.
        Form fields;
        /// The item that a purchase pays for; 0 for other saves.
        int item = 0;
    };

    /// At a connection, with the member's profile just fed: the copy to load. `chain` names the server's copy and
    /// those it grew from, newest first, as the profile's `ProfileChain` does; empty where the server names none.
    Resumed resume(const std::string& serverCopy, std::vector<std::string> chain, const UserVO& member);
    /// Keeps a save's document before anything else is written. Gives the fingerprint of the server copy that the
    /// document grew from, for the save to name; empty for a guest.
    std::string keep(const std::string& document, const UserVO& record, bool sent);
    /// Whether the member has play here that the server has not taken.
    bool pending(const UserVO& member) const;
    /// The server has taken this document.
    void confirm(const std::string& document, const UserVO& member);

    /// Holds a save's fields, with its `SaveID`, before they leave, if they spend or earn something.
    void hold(const Form& fields, const UserVO& member, int item = 0);
    /// The oldest save held for the member, if any.
    std::optional<Held> firstHeld(const UserVO& member) const;
    /// The save with this id has had its answer: it is held no longer. Gives what was held.
    std::optional<Held> answered(const std::string& saveId, const UserVO& member);
    /// The member whose copy the device holds, and whose stored session it is.
    std::string member() const;

    /// The device's copy is held for the member whose session has just ended.
    void holdForMember();
    /// The device's copy no longer belongs to a member: a log-out has made it anew. Held play stays held.
    void release();
    /// Whether play is held on the device for a member whose session has ended.
    static bool isHeld();
    /// Whether the device's own copy is such play.
    bool holdsDeviceCopy() const;
};

} // namespace vuzido
