/// Addresses and form encoding.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vuzido {

/// Named values in order, as they travel in a query or a posted form.
class Form final {
public:
    using Field = std::pair<std::string, std::string>;

    Form() = default;
    Form(std::initializer_list<Field> fields) : _fields(fields) {}

    static Form decode(std::string_view encoded);
    std::string encode() const;

    /// Replaces the value of that name, or appends it.
    void set(std::string_view name, std::string value);
    std::optional<std::string> find(std::string_view name) const;
    /// The empty text when there is no such field.
    std::string get(std::string_view name) const { return find(name).value_or(""); }

    bool empty() const { return _fields.empty(); }
    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }
    bool operator==(const Form&) const = default;

private:
    std::vector<Field> _fields;
};

namespace Url {

/// Percent-encodes all but letters, digits and the `plain` signs.
std::string encode(std::string_view text, std::string_view plain = "-_.~");
/// Undoes percent-encoding; a malformed escape stays as it is. "+" stays too: only forms read it as a blank.
std::string decode(std::string_view text);

/// `address` with `query` appended to any query that it has.
std::string withQuery(std::string_view address, const Form& query);
/// The text between "?" and "#", decoded.
Form query(std::string_view address);
/// The address up to its "?" or "#".
std::string_view withoutQuery(std::string_view address);

/// True for an absolute http or https address that holds no control character.
bool isWeb(std::string_view address);
/// True for one part of a host name: lower-case letters, digits and inner dashes.
bool isDomainLabel(std::string_view text);

} // namespace Url

} // namespace vuzido
