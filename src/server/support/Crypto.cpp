/*
 * Wraps libsodium and an MD5 routine in functions that take and return strings. Those that hash or
 * draw random bytes with libsodium pass through one start-up check first, so callers need no
 * set-up call. Failing to start or to find memory throws, while a wrong password is just a false
 * result.
 */
#include "server/support/Crypto.h"

#include <md5.h>
#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace vuzido::server::crypto {
namespace {

// OWASP's recommendation for Argon2id.
constexpr unsigned long long PASSES = 2;
constexpr size_t MEMORY = 19 * 1024 * 1024;
// `sodium_init` gives 1 when the library has already started, so only a negative result is a
// failure. The static keeps the outcome: after one failure, later calls throw too.
void requireSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) {
        throw std::runtime_error("libsodium cannot start");
    }
}

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string hex(std::span<const unsigned char> data) {
    std::string digits(data.size() * 2, '\0');
    // A closing NUL is written too, so the size passed counts the string's own terminator.
    sodium_bin2hex(digits.data(), digits.size() + 1, data.data(), data.size());
    return digits;
}

} // namespace

std::string randomHex(size_t digits) {
    requireSodium();
    // An odd count is rounded up and the surplus digit cut: 5 digits take 3 bytes, which give 6.
    std::vector<unsigned char> data((digits + 1) / 2);
    randombytes_buf(data.data(), data.size());
    return hex(data).substr(0, digits);
}

std::string fingerprint(std::string_view secret) {
    requireSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash;
    // Without a key, equal secrets give equal fingerprints, so a stored one can be looked up.
    crypto_generichash(hash.data(), hash.size(), bytes(secret), secret.size(), nullptr, 0);
    return hex(hash);
}

std::string hashPassword(std::string_view password, Cost cost) {
    requireSodium();
    const bool full = cost == Cost::Full;
    std::array<char, crypto_pwhash_STRBYTES> hash;
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), full ? PASSES : crypto_pwhash_OPSLIMIT_MIN,
                              full ? MEMORY : crypto_pwhash_MEMLIMIT_MIN, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("out of memory while hashing a password");
    }
    return hash.data();
}

bool verifyPassword(std::string_view password, const std::string& hash) {
    requireSodium();
    // Salt and cost are read from the hash itself, so hashes of either cost can be checked here.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

bool verifyNoPassword(std::string_view password, Cost cost) {
    // Made at the first need, and of a password that nobody knows.
    if (cost == Cost::Full) {
        // If hashing throws, the static stays unset and the next call tries again.
        static const std::string full = hashPassword(randomHex(32), Cost::Full);
        verifyPassword(password, full);
    } else {
        static const std::string token = hashPassword(randomHex(32), Cost::Token);
        verifyPassword(password, token);
    }
    return false;
}

bool isMd5Of(std::string_view digest, std::string_view text) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> expected;
    MD5Data(bytes(text), text.size(), expected.data());
    // The length goes first, since the comparison reads that many bytes from both sides. The array
    // also counts a closing NUL, hence the 1.
    return digest.size() == expected.size() - 1 && sodium_memcmp(digest.data(), expected.data(), digest.size()) == 0;
}

} // namespace vuzido::server::crypto
