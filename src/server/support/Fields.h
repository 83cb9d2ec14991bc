/// The fields of a query or of a posted form. Every getter checks what it hands out and throws a `Refusal` that
/// names the field, so the code that uses them reads as if all input were sound.
#pragma once

#include "platform/runtime/Url.h"

#include <cstdint>
#include <string>

namespace vuzido::server {

class Fields final {
public:
    /// Room for any name, address or password, in characters, and for every field of a query.
    static constexpr size_t LINE = 254;
    /// Room for a person's name, in characters.
    static constexpr size_t NAME = 100;

    explicit Fields(Form values) : _values(std::move(values)) {}

    bool has(const std::string& name) const { return _values.find(name).has_value(); }

    /// A field that is present and not empty. Lengths count characters, whatever their script.
    std::string text(const std::string& name, size_t maxCharacters = LINE) const;
    /// A field that may be missing or empty.
    std::string optionalText(const std::string& name, size_t maxCharacters = LINE) const;

    /// A person's name, composed and trimmed, which is not blank.
    std::string name(const std::string& field) const;
    /// A person's name, composed and trimmed, which may be missing or blank: then it is empty.
    std::string optionalName(const std::string& field) const { return checkedName(_values.get(field), field); }
    /// The same limits for a name from anywhere: clean UTF-8 without a character that does not show as itself
    /// (`holdsControls`), and at most `NAME` characters once composed and trimmed of blanks (`trimBlanks`). `field`
    /// names it in the refusal.
    static std::string checkedName(std::string_view name, const std::string& field);

    /// Refuses the first field longer than `maxCharacters`, before any other check can refuse another field: a
    /// request is as long as that field makes it, and its player must learn which one.
    void refuseLongerThan(size_t maxCharacters) const;

    std::int64_t integer(const std::string& name, std::int64_t min, std::int64_t max) const;
    /// A finite number, zero or more.
    double amount(const std::string& name) const;

    [[noreturn]] static void refuse(const std::string& name);

private:
    Form _values;
};

} // namespace vuzido::server
