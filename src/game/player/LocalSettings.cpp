/*
 * Reads and changes single keys of one JSON record that `Cookie` holds under `STORE_KEY`.
 */
#include "game/player/LocalSettings.h"

#include "game/player/Cookie.h"

namespace vuzido::LocalSettings {
namespace {

constexpr char STORE_KEY[] = "localDatas";

// Starts from the stored record, since the write replaces it whole: writing the one key alone
// would lose the others.
void set(std::string_view key, const Json& value) {
    Json settings = Cookie::read(STORE_KEY);
    settings.set(key, value);
    Cookie::write(STORE_KEY, settings);
}

} // namespace

bool flag(std::string_view key) {
    return Cookie::read(STORE_KEY)[key].truthy();
}

void setFlag(std::string_view key, bool value) {
    set(key, value);
}

std::string text(std::string_view key) {
    return Cookie::read(STORE_KEY)[key].text();
}

void setText(std::string_view key, const std::string& value) {
    set(key, value.empty() ? Json() : Json(value));
}

} // namespace vuzido::LocalSettings
