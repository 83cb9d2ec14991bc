/*
 * Turns each message into a tree of typed nodes and sends it at once, in a single "log" call to
 * the channel. Nothing is queued, and only the run's logger id is kept from one message to the
 * next.
 */
#include "platform/logger/outputs/InspectorLogger.h"

#include "platform/logger/LogText.h"
#include "platform/logger/outputs/RemoteCall.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/host/Host.h"

namespace vuzido {

namespace {

constexpr ByLevel<const char*> LEVEL_NAMES{{"DEBUG", "DEBUG", "INFO", "WARN", "ERROR", "FATAL"}};
constexpr double PROTOCOL_VERSION = 0.15;
constexpr int MAX_DEPTH = 20;

/// Tells the console which messages belong to one run.
struct InspectedRun {
    // The clock in whole milliseconds, read once when the object is made, so that the records of a
    // run share it.
    std::string loggerId = std::to_string(static_cast<long long>(host().device().epochMs()));
};

const char* typeOf(const Json& value) {
    if (value.isText()) {
        return "string";
    }
    if (value.isArray()) {
        return "array";
    }
    // Null counts as an object, as with typeof in JavaScript.
    if (value.isObject() || value.isNull()) {
        return "object";
    }
    return value == Json(true) || value == Json(false) ? "boolean" : "number";
}

// Simple values keep their value beside their type; containers become lists of property and value.
// The array [7] gives type "array" with one entry: property 0, and as value a node of type
// "number" with value 7.
Json serialise(const Json& value, int depth) {
    if (!value.isArray() && !value.isObject() && !value.isNull()) {
        return Json::object({{"type", typeOf(value)}, {"value", value}});
    }
    // write() starts at depth 1, so 20 levels of containers are spelt out and the next is only
    // marked. Simple values have returned above and are never cut.
    if (depth > MAX_DEPTH) {
        return Json::object({{"type", typeOf(value)}, {"reachLimit", true}});
    }

    std::vector<Json> entries;
    const auto addEntry = [&](const Json& property, const Json& inner) {
        entries.push_back(Json::object({{"property", property}, {"value", serialise(inner, depth + 1)}}));
    };
    for (const Json& item : value.items()) {
        // The size before the push is the item's index: 0, 1, 2 and so on.
        addEntry(static_cast<int>(entries.size()), item);
    }
    for (const auto& [key, member] : value.members()) {
        addEntry(key, member);
    }
    return Json::object({{"type", typeOf(value)}, {"value", Json::array(entries)}});
}

} // namespace

void InspectorLogger::write(LogLevel level, const Json& message, LogSource source) {
    if (source) {
        // The class name goes ahead as a record of its own at the same level. Its null source ends
        // the recursion after one step.
        write(level, qualifiedClassName(*source) + " : ", nullptr);
    }
    const Json record = Json::object({{"loggerId", Runtime::service<InspectedRun>().loggerId},
                                      {"levelName", LEVEL_NAMES[level]},
                                      {"time", host().device().epochMs()},
                                      {"version", PROTOCOL_VERSION},
                                      {"argument", serialise(message, 1)}});
    RemoteCall{"log", {record}}.sendTo(channel);
}

} // namespace vuzido
