#pragma once

/// A member's latest save, kept on the device until the server has confirmed it.
/// At the next connection it takes the place of the server's copy, provided that this copy is still one that the save
/// was meant to replace. One that another device or the back office has written since then stands.
///
/// When the server refuses a member's session, the device's progress is held the same way, for whichever member
/// connects next, and the guest's saves go on updating it: so nothing played in the meantime is lost to the member.

#include "game/data/UserVO.h"

#include <string>
#include <vector>

namespace vuzido {

class UnconfirmedSave final {
public:
    /// Gives the copy to load, in the server's form.
    std::string resume(const std::string& serverCopy, const UserVO& member);
    /// A guest's save updates the progress held since a refusal, if any.
    void keep(const std::string& document, const UserVO& member);
    void confirm(const UserVO& member);
    /// `localCopy` is the device's progress when the session was refused, as last loaded from or sent to the server.
    void holdForNextMember(const std::string& localCopy);

private:
    /// The fingerprints of what the server may hold: what it last had for certain, then every save since.
    std::vector<std::string> _onServer;
};

} // namespace vuzido
