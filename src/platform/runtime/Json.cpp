/*
 * Wraps immutable nlohmann values in shared pointers, so that copying a Json or reading a part of
 * it copies no tree. Readers go through value(), which turns a missing pointer into null, and fall
 * back to an empty or zero result when the type does not fit. set() is the one method that changes
 * a Json, and it does so by putting a new tree in place of the old.
 */
#include "platform/runtime/Json.h"

#include "platform/runtime/Strings.h"

#include <nlohmann/json.hpp>

namespace vuzido {

namespace {

using Value = nlohmann::json;

/// Copying and writing recurse, so a hostile answer must not nest without end.
constexpr int MAX_DEPTH = 64;

std::shared_ptr<const Value> held(Value value) {
    return std::make_shared<const Value>(std::move(value));
}

} // namespace

Json::Json(bool value) : _value(held(value)) {}
Json::Json(int value) : _value(held(value)) {}
Json::Json(double value) : _value(held(value)) {}
Json::Json(std::string value) : _value(held(std::move(value))) {}

Json Json::object(const std::vector<Member>& members) {
    Value object = Value::object();
    for (const auto& [key, member] : members) {
        // When a key occurs twice, the later member wins.
        object[key] = member.value();
    }
    return Json(held(std::move(object)));
}

Json Json::array(const std::vector<Json>& items) {
    Value array = Value::array();
    for (const Json& item : items) {
        array.push_back(item.value());
    }
    return Json(held(std::move(array)));
}

std::optional<Json> Json::parse(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Value::parse_event_t, Value&) {
        // Returning false merely discards the value at hand, so the flag is needed to refuse the
        // text as a whole.
        tooDeep = tooDeep || depth > MAX_DEPTH;
        return !tooDeep;
    };
    // The last argument turns exceptions off; a syntax error gives a discarded value instead.
    Value parsed = Value::parse(text, watchDepth, false);
    if (tooDeep || parsed.is_discarded()) {
        return std::nullopt;
    }
    return Json(held(std::move(parsed)));
}

std::string Json::dump() const {
    // Writes a single line. Bytes that are not valid UTF-8 become the replacement character, where
    // the default handler would throw.
    return value().dump(-1, ' ', false, Value::error_handler_t::replace);
}

bool Json::isNull() const {
    return value().is_null();
}

bool Json::isText() const {
    return value().is_string();
}

bool Json::isObject() const {
    return value().is_object();
}

bool Json::isArray() const {
    return value().is_array();
}

Json Json::operator[](std::string_view key) const {
    // find() returns end() for anything that is not an object, so no type check is needed.
    const auto member = value().find(key);
    return member == value().end() ? Json() : part(*member);
}

void Json::set(std::string_view key, const Json& member) {
    // Works on a copy, because other Json values may share the old tree. Each call therefore costs
    // as much as the whole object is large.
    Value object = isObject() ? value() : Value::object();
    object[std::string(key)] = member.value();
    _value = held(std::move(object));
}

std::vector<Json> Json::items() const {
    std::vector<Json> items;
    if (isArray()) {
        for (const Value& item : value()) {
            items.push_back(part(item));
        }
    }
    return items;
}

std::vector<Json::Member> Json::members() const {
    std::vector<Member> members;
    if (isObject()) {
        // Members come sorted by key, not in the order of the text.
        for (auto member = value().begin(); member != value().end(); ++member) {
            members.emplace_back(member.key(), part(*member));
        }
    }
    return members;
}

std::string Json::text() const {
    if (isText()) {
        return value().get<std::string>();
    }
    if (value().is_number_float()) {
        return numberToString(number());
    }
    // What is left is written as JSON: true gives "true", and an array of 1 and 2 gives "[1,2]".
    return isNull() ? "" : dump();
}

double Json::number() const {
    if (value().is_number()) {
        return value().get<double>();
    }
    if (value().is_boolean()) {
        return value().get<bool>() ? 1 : 0;
    }
    return isText() ? parseNumber(text()).value_or(0) : 0;
}

int Json::integer() const {
    return toInt(number());
}

bool Json::truthy() const {
    // Arrays and objects count as true even when empty, and so does the text "0", since a text is
    // judged by its length alone.
    return isText() ? !text().empty() : value().is_structured() || number() != 0;
}

bool Json::operator==(const Json& other) const {
    // Numbers compare by value, so 1 equals 1.0.
    return value() == other.value();
}

const Value& Json::value() const {
    static const Value null;
    return _value ? *_value : null;
}

Json Json::part(const Value& inner) const {
    // The pointer aims at the inner value but shares ownership of the whole tree, so even a small
    // part keeps the full document alive. `inner` must lie inside this value's tree.
    return Json(std::shared_ptr<const Value>(_value, &inner));
}

} // namespace vuzido
