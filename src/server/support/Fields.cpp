/*
 * Reads typed values out of a form and turns whatever breaks a rule into a `Refusal` that names
 * the field. Texts and names pass through `checked`, which settles encoding and length; numbers
 * are first read as a required text and then parsed. A missing field and an empty one are treated
 * alike.
 */
#include "server/support/Fields.h"

#include "platform/runtime/Strings.h"
#include "server/support/Refusal.h"
#include "server/support/Text.h"

namespace vuzido::server {

std::string Fields::text(const std::string& name, size_t maxCharacters) const {
    std::string value = optionalText(name, maxCharacters);
    if (value.empty()) {
        throw Refusal(name + " is missing");
    }
    return value;
}

namespace {

/// The value, refused when it is not clean UTF-8 or longer than that.
std::string_view checked(std::string_view value, const std::string& name, size_t maxCharacters) {
    // No character takes more than four bytes, so a longer value need not be read.
    constexpr size_t MAX_CHARACTER_BYTES = 4;
    // With a limit of 254, a value of 1020 bytes is refused here (1020 / 4 is 255), while one of
    // 1019 goes on to the exact count below. Dividing the size, rather than multiplying the limit,
    // cannot overflow.
    if (value.size() / MAX_CHARACTER_BYTES > maxCharacters) {
        throw Refusal(name + " is too long");
    }
    if (!isCleanUtf8(value)) {
        Fields::refuse(name);
    }
    if (decodeUtf8(value).size() > maxCharacters) {
        throw Refusal(name + " is too long");
    }
    return value;
}

} // namespace

std::string Fields::optionalText(const std::string& name, size_t maxCharacters) const {
    return std::string(checked(_values.get(name), name, maxCharacters));
}

std::string Fields::name(const std::string& field) const {
    std::string name = optionalName(field);
    if (name.empty()) {
        throw Refusal(field + " is missing");
    }
    return name;
}

std::string Fields::checkedName(std::string_view name, const std::string& field) {
    // The raw name may take up to `LINE` characters, blanks included; the tighter `NAME` applies
    // only after composing and trimming. So 100 letters with 20 blanks around them pass, and a
    // letter sent apart from its accent counts once where the two compose.
    if (holdsControls(checked(name, field, LINE))) {
        throw Refusal(field + " may not hold line breaks, control characters, text direction controls or invisible"
                              " characters");
    }
    // The blanks around a name do not count against its length.
    std::string trimmed = trimBlanks(composedText(name));
    if (decodeUtf8(trimmed).size() > NAME) {
        throw Refusal(field + " is too long");
    }
    return trimmed;
}

// Looks at the length alone, not at whether the text is clean, and stops at the first field over
// the limit in the form's own order.
void Fields::refuseLongerThan(size_t maxCharacters) const {
    for (const auto& [name, value] : _values) {
        if (decodeUtf8(value).size() > maxCharacters) {
            throw Refusal(name + " is too long");
        }
    }
}

std::int64_t Fields::integer(const std::string& name, std::int64_t min, std::int64_t max) const {
    const auto value = parseInteger(text(name));
    // Both bounds are themselves allowed. A missing field has already been refused by `text`, with
    // its own message.
    if (!value || *value < min || *value > max) {
        refuse(name);
    }
    return *value;
}

double Fields::amount(const std::string& name) const {
    const auto value = parseNumber(text(name));
    if (!value || *value < 0) {
        refuse(name);
    }
    return *value;
}

void Fields::refuse(const std::string& name) {
    throw Refusal(name + " is not valid");
}

} // namespace vuzido::server
