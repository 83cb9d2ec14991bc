/*
 * Holds a conversation with the console over named mailboxes. The first send() opens a mailbox and
 * starts asking for an id, while records wait in a queue. The console's calls arrive in obey();
 * its setID leads to identify(), which moves to the mailbox of that id, confirms it and empties
 * the queue. From then on records go straight out. The static operations all work on the one
 * ConsoleLink that Runtime::service() gives.
 */
#include "platform/logger/outputs/DesktopConsoleLogger.h"

#include "platform/logger/LogText.h"
#include "platform/logger/outputs/RemoteCall.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/host/Host.h"

#include <deque>

namespace vuzido {

namespace {

using Console = DesktopConsoleLogger;

// Each logged message travels as type "log", so this number alone carries its level. Log and Debug
// arrive alike.
constexpr ByLevel<int> LEVEL_NUMBERS{{10000, 10000, 20000, 30000, 40000, 50000}};
constexpr ByLevel<std::string_view> LEVEL_METHODS{{"log", "debug", "info", "warn", "error", "fatal"}};
constexpr double REQUEST_PERIOD_MS = 1000;
/// Ends the search for a free name where the channel cannot listen at all.
constexpr std::size_t MAX_SUFFIX_LENGTH = 16;
/// Mostly no console ever answers. The oldest records then give way, so that a long run does not fill the memory.
constexpr std::size_t MAX_QUEUED = 10'000;

// The defaults matter: focus() and clear() fill in the type alone, and the rest goes out as null
// and 0.
struct DesktopConsoleRecord {
    std::string type;
    Json message;
    int level = 0;
    Json date;
    Json messageType;

    RemoteCall call() const {
        return {type,
                {Json::object({{"type", type},
                               {"message", message},
                               {"level", level},
                               {"date", date},
                               {"messageType", messageType}})}};
    }
};

const char* classOf(const Json& value) {
    if (value.isText()) {
        return "String";
    }
    if (value.isArray() || value.isObject()) {
        return value.isArray() ? "Array" : "Object";
    }
    if (value.isNull()) {
        return "null";
    }
    // Only booleans and numbers are left here, and comparing with both booleans tells them apart.
    return value == Json(true) || value == Json(false) ? "Boolean" : "Number";
}

// Looks the method up among the operations and then among the level names; an unknown one does
// nothing. Only the first argument is used.
void obey(const std::string& message) {
    static constexpr std::pair<std::string_view, void (*)(const std::string&)> OPERATIONS[] = {
        {"setID", Console::setID},
        {"setName", Console::setName},
        {"focus", [](const std::string&) { Console::focus(); }},
        {"clear", [](const std::string&) { Console::clear(); }},
        {"close", [](const std::string&) { Console::close(); }},
        {"pingRequest", [](const std::string&) { Console::pingRequest(); }},
    };
    const RemoteCall call = RemoteCall::decode(message);
    const Json argument = call.arguments.empty() ? Json() : call.arguments.front();
    for (const auto& [name, operation] : OPERATIONS) {
        if (name == call.method) {
            operation(argument.text());
        }
    }
    for (std::size_t level = 0; level < LEVEL_METHODS.entries.size(); ++level) {
        if (LEVEL_METHODS.entries[level] == call.method) {
            // The position in LEVEL_METHODS is the level, so that table must keep the order of
            // LogLevel: "warn" stands at 3, which is LogLevel::Warn. The message comes back to the
            // console as a record of this program.
            Console::take(static_cast<LogLevel>(level), argument, nullptr);
        }
    }
}

/// One run's conversation with the console.
class ConsoleLink final : public Owner {
public:
    static ConsoleLink& get() { return Runtime::service<ConsoleLink>(); }

    ~ConsoleLink() override { close(); }

    void send(DesktopConsoleRecord record) {
        start();
        if (identified) {
            tell(record.call());
            return;
        }
        _queue.push_back(std::move(record));
        // Checked after the push, so the newest record stays: the 10,001st drives out the first.
        if (_queue.size() > MAX_QUEUED) {
            _queue.pop_front();
        }
        // The flag lets only the first waiting record start the timer. One request goes out at
        // once, the next a second later.
        if (!std::exchange(requesting, true)) {
            requestId();
            // Once started, it goes on calling until a console answers, also when logging has been switched off.
            _request = setInterval(*this, REQUEST_PERIOD_MS, [this] { requestId(); });
        }
    }

    void identify(const std::string& id) {
        _request.cancel();
        _id = id;
        // When the id's mailbox is taken, the link goes back to its earlier name and reports the
        // clash. Queued records stay queued until a later setID succeeds.
        if (!listen(id)) {
            listen(_suffix);
            control({"idAlreadyUsed", {id}});
            return;
        }
        control({"confirmID", {id, _tabName}});
        // Setting `_started` matters when setID comes before the first message: otherwise start()
        // would later swap the id's mailbox for the one of the suffix.
        _started = identified = true;
        requesting = false;
        // The queue is emptied before the sending begins. `identified` is already true, so a
        // record logged meanwhile is not queued.
        for (const DesktopConsoleRecord& record : std::exchange(_queue, {})) {
            tell(record.call());
        }
    }

    // A name given early is kept and travels with confirmID; a later one needs a call of its own.
    void nameTab(const std::string& name) {
        _tabName = name;
        if (identified) {
            tell({"setTabName", {name}});
        }
    }

    void requestId() const { control({"requestID", {_suffix}}); }

    void close() {
        // The name is cleared as it is handed over, so a second close() does nothing.
        if (!_mailbox.empty()) {
            host().messages().listen(std::exchange(_mailbox, ""), nullptr);
        }
    }

    bool identified = false;
    bool requesting = false;

private:
    void start() {
        if (std::exchange(_started, true)) {
            return;
        }
        // Another program may already hold the name. Each clash is reported and adds one
        // underscore, until a name is free or the suffix has 16 of them.
        while (!listen(_suffix) && _suffix.size() < MAX_SUFFIX_LENGTH) {
            control({"mainConnectionAlreadyUsed", {_suffix}});
            _suffix += '_';
        }
    }

    bool listen(const std::string& name) {
        // The old mailbox is given up first, so a link holds one at most, and after a failure
        // none. The result below relies on that.
        close();
        const std::string mailbox = Console::channel + name + "_OUT";
        if (host().messages().listen(mailbox, guarded(*this, obey))) {
            _mailbox = mailbox;
        }
        return !_mailbox.empty();
    }

    // Records go to the mailbox of this program's id, while control() uses the one that needs no
    // id.
    void tell(const RemoteCall& call) const { call.sendTo(Console::channel + _id + "_IN"); }
    static void control(const RemoteCall& call) { call.sendTo(Console::channel + "_IN"); }

    bool _started = false;
    std::string _suffix;
    std::string _id;
    std::string _mailbox;
    Json _tabName;
    std::deque<DesktopConsoleRecord> _queue;
    Binding _request;
};

} // namespace

void DesktopConsoleLogger::write(LogLevel level, const Json& message, LogSource source) {
    ConsoleLink::get().send({"log", message, LEVEL_NUMBERS[level], host().device().epochMs(),
                             source ? qualifiedClassName(*source) : classOf(message)});
}

void DesktopConsoleLogger::setID(const std::string& id) {
    ConsoleLink::get().identify(id);
}

void DesktopConsoleLogger::setName(const std::string& name) {
    ConsoleLink::get().nameTab(name);
}

void DesktopConsoleLogger::focus() {
    // Queued like a message while there is no id, so it keeps its place among the records.
    ConsoleLink::get().send({"focus"});
}

void DesktopConsoleLogger::clear() {
    ConsoleLink::get().send({"clear"});
}

void DesktopConsoleLogger::close() {
    ConsoleLink::get().close();
}

void DesktopConsoleLogger::pingRequest() {
    ConsoleLink::get().requestId();
}

bool DesktopConsoleLogger::isRequesting() {
    return ConsoleLink::get().requesting;
}

bool DesktopConsoleLogger::isIdentified() {
    return ConsoleLink::get().identified;
}

} // namespace vuzido
