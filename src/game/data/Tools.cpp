#include "game/data/Tools.h"

#include "game/data/Settings.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Strings.h"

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
        if (!number)
            return {};
        parts.push_back(toInt(*number));
    }
    while (!parts.empty() && parts.back() == 0)
        parts.pop_back();
    return parts;
}

std::string generateRandomString(int strlen) {
    constexpr std::string_view ALPHABET = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string text;
    for (int i = 0; i < strlen; ++i)
        text += randomSource().pick(ALPHABET);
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
    fetch(Runtime::service<Outbox>(), {.url = settings.mailScript, .form = mail}, [](const HttpResponse&) {});
}

} // namespace vuzido::Tools
