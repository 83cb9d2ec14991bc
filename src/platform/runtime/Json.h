/// JSON values that forgive: answers come from outside, so no reading throws.
///
///     const auto answer = Json::parse(text);              // nothing when it is not JSON
///     const std::string name = (*answer)["info"]["ReferrerUsername"].text();   // "" when any level is missing
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuzido {

class Json final {
public:
    using Member = std::pair<std::string, Json>;

    /// Null.
    Json() = default;
    Json(bool value);
    Json(int value);
    Json(double value);
    Json(const char* value) : Json(std::string(value)) {}
    Json(std::string value);

    static Json object(const std::vector<Member>& members = {});
    static Json array(const std::vector<Json>& items = {});
    static std::optional<Json> parse(std::string_view text);
    std::string dump() const;

    bool isNull() const;
    bool isText() const;
    bool isObject() const;
    bool isArray() const;

    /// Null when this is no object or has no such member.
    Json operator[](std::string_view key) const;
    /// True when the member is there and not null.
    bool has(std::string_view key) const { return !(*this)[key].isNull(); }
    /// Makes this an object if it is none. Copies of this value are not affected.
    void set(std::string_view key, const Json& member);

    /// Empty unless this is an array, or an object.
    std::vector<Json> items() const;
    std::vector<Member> members() const;

    /// A text as it is, null as "", anything else as it is written in JSON.
    std::string text() const;
    /// A number, a text that reads as one, or 1 for true; otherwise 0.
    double number() const;
    int integer() const;
    /// False for null, false, 0 and "".
    bool truthy() const;

    bool operator==(const Json& other) const;

private:
    explicit Json(std::shared_ptr<const nlohmann::json> value) : _value(std::move(value)) {}

    const nlohmann::json& value() const;
    Json part(const nlohmann::json& inner) const;

    std::shared_ptr<const nlohmann::json> _value;
};

} // namespace vuzido
