#pragma once

/// The form that a save posts to the server.

#include "game/data/ResultVO.h"
#include "game/data/UserVO.h"
#include "platform/runtime/Url.h"

#include <optional>
#include <string>

namespace vuzido {

struct SaveRequest final {
    const std::string& document;
    const UserVO& record;
    const std::optional<ResultVO>& result;
    /// Stars won in the tutorial zone earn no prize entries.
    bool tutorialZone = false;
    /// The stored session id, which signs a matching-prize claim.
    std::string localSID;

    Form fields() const;
};

} // namespace vuzido
