#pragma once

#include <stdexcept>

namespace vuzido::server {

/// A request that cannot be granted. Its text is shown to the player as it stands, so it is short and polite.
/// Throwing one rolls back whatever the request had changed.
class Refusal final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vuzido::server
