/// Random secrets, and the forms in which secrets are stored.
#pragma once

#include <string>
#include <string_view>

namespace vuzido::server::crypto {

enum class Cost {
    Full,
    /// Protects nothing: for a database that lives as long as one test.
    Token,
};

/// Unpredictable lower-case hexadecimal digits.
std::string randomHex(size_t digits);

/// What is stored in place of a session id or a device id. Both are long and random, so a fast hash is enough.
std::string fingerprint(std::string_view secret);

/// An Argon2id hash that carries its own salt and cost. Both take long and hold much memory while they run: call them
/// outside any lock, from a bounded number of threads (the server's hashing queue).
std::string hashPassword(std::string_view password, Cost cost);
bool verifyPassword(std::string_view password, const std::string& hash);
/// Takes as long as `verifyPassword` with a hash of that cost, and is false: what stands in for the check when there
/// is no hash to check, so that the time of the answer does not tell.
bool verifyNoPassword(std::string_view password, Cost cost);

/// Whether `digest` is the lower-case hexadecimal MD5 of `text`, compared in constant time.
bool isMd5Of(std::string_view digest, std::string_view text);

} // namespace vuzido::server::crypto
