/*
 * Masks a parsed value and then writes it out line by line. traceObject() and traceArray() call
 * each other for what is nested, and both mask their input again, which leaves already masked
 * values as they are.
 */
#include "platform/logger/TraceUtils.h"

#include "platform/display/text/TextField.h"
#include "platform/logger/Log.h"
#include "platform/logger/LogText.h"
#include "platform/runtime/Strings.h"

namespace vuzido {

namespace {

constexpr char MASK[] = "********";
/// Answers come from outside: what lies deeper is left out, and the stack is safe.
constexpr int MAX_DEPTH = 32;

bool isSecret(std::string_view key) {
    const std::string name = toLower(key);
    // "pass" must be the whole key, while "passw" may stand anywhere: "userPassword" is masked,
    // "compass" is not.
    return name == "sid" || name == "pwd" || name == "pass" || contains(name, "passw");
}

/// A copy that is fit for the log at every depth.
Json masked(const Json& value, int depth = 0) {
    // The outermost value has depth 0, so a value at depth 33 is the first to be replaced.
    if (depth > MAX_DEPTH) {
        return "...";
    }
    if (value.isObject()) {
        auto members = value.members();
        for (auto& [key, inner] : members) {
            inner = isSecret(key) ? Json(MASK) : masked(inner, depth + 1);
        }
        return Json::object(members);
    }
    if (value.isArray()) {
        auto items = value.items();
        for (Json& item : items) {
            item = masked(item, depth + 1);
        }
        return Json::array(items);
    }
    return value;
}

} // namespace

std::string TraceUtils::traceObject(const Json& object, TextField* field, const std::string& indent) {
    std::string result;
    for (const auto& [key, value] : masked(object).members()) {
        // A nested record appears here whole, as JSON, and its members then follow on lines of
        // their own.
        const std::string line = key + " - > " + messageText(value);
        if (field) {
            field->setText(fmt::format("{}{} {}\n", field->text(), indent, line));
        } else {
            // The line is an argument and not the format, so braces in the data are printed as
            // they are.
            log("{}", line);
        }
        result += line;

        if (value.isObject()) {
            traceObject(value, field, indent + "\t\t");
        } else if (value.isArray()) {
            traceArray(value);
        }
    }
    return result;
}

void TraceUtils::traceArray(const Json& list) {
    for (const Json& item : masked(list).items()) {
        if (item.isObject()) {
            traceObject(item);
        } else {
            EveryWhereLogger::log(item);
        }
    }
}

} // namespace vuzido
