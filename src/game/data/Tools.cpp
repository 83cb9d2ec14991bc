/*
 * Prepares versions for comparison, makes random keys and posts an alert about lost progression;
 * the three tasks share no state.
 */
#include "game/data/Tools.h"

#include "game/data/Settings.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/host/Host.h"

#include <fmt/core.h>

namespace vuzido::Tools {
namespace {

/// Owns the alerts under way, since no caller waits for them.
struct Outbox final : Owner {};

} // namespace

std::vector<int> formatVersion(std::string_view version) {
    std::vector<int> parts;
    for (const std::string& part : split(version, '.')) {
        const auto number = parseNumber(part);
        // One unreadable part rejects the whole version, so "1.x" gives an empty list rather than
        // {1}.
        if (!number)
            return {};
        parts.push_back(toInt(*number));
    }
    // A shorter list sorts before a longer one with the same beginning, so {2} would otherwise
    // come before {2, 0, 0}.
    while (!parts.empty() && parts.back() == 0)
        parts.pop_back();
    return parts;
}

std::string generateRandomString(int strlen) {
    constexpr std::string_view ALPHABET = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // The few numbers above the last whole run through the alphabet would favour its first letters.
    constexpr std::uint64_t FAIR_LIMIT = UINT64_MAX / ALPHABET.size() * ALPHABET.size();
    std::string text;
    // A negative length is raised to 0 before the cast, which would turn it into a huge unsigned
    // number.
    while (text.size() < static_cast<std::size_t>(std::max(strlen, 0))) {
        const std::uint64_t number = host().device().entropy();
        // With 62 characters, only the top 16 of the 2^64 values are refused, and the loop then
        // draws again. Accepting them would favour "a" to "p".
        if (number < FAIR_LIMIT)
            text += ALPHABET[number % ALPHABET.size()];
    }
    return text;
}

void sendAlertEmail(const std::string& username, double backupStars, double currentStars,
                    const std::string& recordDump) {
    const Settings& settings = Settings::current();
    const Form mail{
        {"to", settings.alertTo},
        {"from", settings.alertFrom},
        {"subject", "Progression fail"},
        {"body", fmt::format("{} has lost his progression\nBackup Stars : {}, currentStars : {}\nProfiles : {}",
                             username, backupStars, currentStars, recordDump)},
    };
    // The handler ignores the response, so a failed alert goes unnoticed here.
    fetch(Runtime::service<Outbox>(), {.url = settings.mailScript, .form = mail}, [](const HttpResponse&) {});
}

} // namespace vuzido::Tools
