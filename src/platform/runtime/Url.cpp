/*
 * Takes addresses and form-encoded texts apart and puts them together. A Form keeps its fields
 * decoded and in order, and percent-encoding is applied only as it is written out. Query strings
 * share the form code, while decoding a plain text differs in that it leaves "+" alone. The
 * address checks work on bytes and do not decode first.
 */
#include "platform/runtime/Url.h"

#include "platform/runtime/Strings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fmt/core.h>

namespace vuzido {

namespace {

/// In one pass, and into one string of the right size, since a form may be megabytes long.
std::string percentDecoded(std::string_view text, bool plusIsBlank) {
    std::string decoded;
    decoded.reserve(text.size());
    while (!text.empty()) {
        unsigned char byte = 0;
        // The size is tested first, so the two digits lie inside the text. Anything but two hex
        // digits leaves the "%" as it stands: "100%" and "%4G" come through unchanged.
        const bool escaped = text.front() == '%' && text.size() >= 3 &&
                             std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        // Only a literal "+" can become a blank; "%2B" gives a real plus.
        decoded += escaped ? static_cast<char>(byte) : plusIsBlank && text.front() == '+' ? ' ' : text.front();
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

} // namespace

Form Form::decode(std::string_view encoded) {
    Form form;
    while (!encoded.empty()) {
        const std::string_view field = encoded.substr(0, encoded.find('&'));
        // Drops the field and its "&". The last field has none, so the count is held to what is
        // left.
        encoded.remove_prefix(std::min(field.size() + 1, encoded.size()));
        if (!field.empty()) {
            // Only the first "=" divides: "a=b=c" gives "a" and "b=c", while "a" alone gets an
            // empty value.
            const auto equals = field.find('=');
            form._fields.emplace_back(
                percentDecoded(field.substr(0, equals), true),
                equals == std::string_view::npos ? "" : percentDecoded(field.substr(equals + 1), true));
        }
    }
    return form;
}

std::string Form::encode() const {
    std::vector<std::string> fields;
    fields.reserve(_fields.size());
    for (const auto& [name, value] : _fields) {
        fields.push_back(Url::encode(name) + "=" + Url::encode(value));
    }
    return join(fields, "&");
}

void Form::set(std::string_view name, std::string value) {
    // Replaced in place, so the field keeps its position in the encoded form.
    for (Field& field : _fields) {
        if (field.first == name) {
            field.second = std::move(value);
            return;
        }
    }
    _fields.emplace_back(name, std::move(value));
}

std::optional<std::string> Form::find(std::string_view name) const {
    for (const Field& field : _fields) {
        if (field.first == name) {
            return field.second;
        }
    }
    return std::nullopt;
}

std::string Url::encode(std::string_view text, std::string_view plain) {
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // isalnum needs a non-negative value, hence the unsigned byte, and the 0x80 limit keeps
        // the locale from adding letters. Each byte of a longer character is escaped: "é" gives
        // "%C3%A9".
        if ((byte < 0x80 && std::isalnum(byte)) || contains(plain, {&character, 1})) {
            encoded += character;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

std::string Url::decode(std::string_view text) {
    return percentDecoded(text, false);
}

std::string Url::withQuery(std::string_view address, const Form& query) {
    if (query.empty()) {
        return std::string(address);
    }
    // An address that already has a query is extended with "&".
    return fmt::format("{}{}{}", address, contains(address, "?") ? '&' : '?', query.encode());
}

Form Url::query(std::string_view address) {
    // The fragment goes first, so a "?" behind "#" does not count as a query.
    address = address.substr(0, address.find('#'));
    const auto mark = address.find('?');
    return mark == std::string_view::npos ? Form() : Form::decode(address.substr(mark + 1));
}

std::string_view Url::withoutQuery(std::string_view address) {
    return address.substr(0, address.find_first_of("?#"));
}

bool Url::isWeb(std::string_view address) {
    const std::string start = toLower(address.substr(0, 8));
    return (start.starts_with("http://") || start.starts_with("https://")) &&
           std::none_of(address.begin(), address.end(), [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
}

bool Url::isDomainLabel(std::string_view text) {
    // DNS allows a label 63 bytes. Capitals fail the test below, so callers must lower the case
    // beforehand.
    constexpr std::size_t LONGEST = 63;
    return !text.empty() && text.size() <= LONGEST && text.front() != '-' && text.back() != '-' &&
           text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string_view::npos;
}

} // namespace vuzido
