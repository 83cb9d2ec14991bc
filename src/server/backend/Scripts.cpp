#include "server/backend/Scripts.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Fingerprint.h"
#include "server/backend/Callers.h"
#include "server/backend/Operations.h"
#include "server/support/Refusal.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <set>

namespace vuzido::server {
namespace {

constexpr size_t ALERT_BYTES = 32 * 1024;
/// The alerts kept in the data folder; a new one takes the place of the oldest.
constexpr size_t KEPT_ALERTS = 100;
/// The levels document as the editor names it: relative to the file script's own folder.
constexpr std::string_view LEVELS_NAME = "../xml/levels.xml";

using Work = Answer (*)(const Call&);

struct Operation {
    Work work;
    /// Runs the whole operation in one transaction. Those that hash a password hold the store only around that.
    bool inTransaction = true;
};

const std::map<std::string, Operation> OPERATIONS = {
    {"getversion", {getVersion}},
    {"checkreferrer", {checkReferrer}},
    {"register", {registerMember, false}},
    {"login", {logIn, false}},
    {"logout", {logOut}},
    {"getdata", {getData}},
    {"savedata", {saveData}},
    {"set-device-data", {setDeviceData}},
    {"esp-allowed", {checkSharing}},
};

Answer run(const Operation& operation, const Call& call) {
    if (!operation.inTransaction) {
        return operation.work(call);
    }
    Answer answer;
    call.store.transaction([&] { answer = operation.work(call); });
    return answer;
}

Answer dispatch(const Call& call) {
    const auto operation = OPERATIONS.find(call.query.optionalText("fginit2"));
    if (operation == OPERATIONS.end()) {
        throw Refusal("Unknown operation");
    }
    if (call.query.optionalText("GameID") != call.options.gameId) {
        throw Refusal("Unknown game");
    }
    return run(operation->second, call);
}

/// Names begin with the time, so the oldest come first.
void dropOldAlerts(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> alerts;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        alerts.push_back(entry.path());
    }
    if (alerts.size() <= KEPT_ALERTS) {
        return;
    }
    std::sort(alerts.begin(), alerts.end());
    for (size_t i = 0; i < alerts.size() - KEPT_ALERTS; ++i) {
        std::filesystem::remove(alerts[i]);
    }
}

Answer fileAlert(const Call& call) {
    const Fields& form = call.form;
    const std::string alert =
        fmt::format("To: {}\nFrom: {}\nSubject: {}\n\n{}\n", form.optionalText("to"), form.optionalText("from"),
                    form.text("subject"), form.text("body", ALERT_BYTES));
    const auto folder = std::filesystem::path(call.options.dataFolder) / "alerts";
    std::filesystem::create_directories(folder);
    replaceFile(folder / fmt::format("{}-{}.txt", call.now, crypto::randomHex(8)), alert);
    dropOldAlerts(folder);
    return {{"result", true}};
}

Response perform(const Operation& operation, const Request& request, const Options& options, Store& store) {
    const Call call{options,      store,        Fields(Url::query(request.target)), Fields(Form::decode(request.body)),
                    request.peer, options.now()};
    Answer answer;
    try {
        call.query.refuseLongerThan(Fields::LINE);
        answer = run(operation, call);
    } catch (const Refusal& refusal) {
        answer = {{"error", refusal.what()}};
    }
    return Response::json(answer.dump());
}

/// The elements of a levels document, each with the attributes it may have.
const std::map<std::string, std::set<std::string>, std::less<>> LEVELS_ELEMENTS = {
    {"data", {}},
    {"temporary", {}},
    {"tutorial", {}},
    {"worlds", {}},
    {"world", {"id"}},
    {"scene", {"id"}},
    {"level", {"id", "speed", "type", "downSpeed", "star1", "star2", "star3", "special"}},
    {"cut_scenes", {}},
    {"cut_scene", {}},
    {"speech", {"character"}},
};

/// Only the levels document's own elements and text, so that no one who opens it gets anything else: no element
/// of a page, no namespace that would make one of its own a page's, no style sheet to apply, no document type.
bool holdsOnlyLevels(const pugi::xml_node& node) {
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            const auto element = LEVELS_ELEMENTS.find(child.name());
            if (element == LEVELS_ELEMENTS.end() || !holdsOnlyLevels(child)) {
                return false;
            }
            for (const pugi::xml_attribute attribute : child.attributes()) {
                if (!element->second.contains(attribute.name())) {
                    return false;
                }
            }
        } else if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata &&
                   child.type() != pugi::node_comment && child.type() != pugi::node_declaration) {
            return false;
        }
    }
    return true;
}

bool isLevelsDocument(const std::string& text) {
    pugi::xml_document document;
    return document.load_buffer(text.data(), text.size(), pugi::parse_full) &&
           document.document_element() == document.child("data") && holdsOnlyLevels(document);
}

} // namespace

Response runProtocol(const Request& request, const Options& options, Store& store) {
    return perform({dispatch, false}, request, options, store);
}

Response runReferralScript(const Request& request, const Options& options, Store& store) {
    return perform({findReferrerByAddress}, request, options, store);
}

/// The transaction also keeps the alerts' folder to one request at a time.
Response runMailScript(const Request& request, const Options& options, Store& store) {
    if (!comesFromThisMachine(request)) {
        return Response::text(Status::Forbidden, "Alerts are filed from this machine only");
    }
    return perform({fileAlert}, request, options, store);
}

Response runFileScript(const Request& request, const Options& options, Store& store) {
    if (request.method != "POST") {
        return Response::text(Status::MethodNotAllowed, "Post the document");
    }
    if (!comesFromThisMachine(request)) {
        return Response::text(Status::Forbidden, "Levels are saved from this machine only");
    }

    const Fields form(Form::decode(request.body));
    if (form.text("filename") != LEVELS_NAME) {
        return Response::text(Status::Forbidden, "Only the levels document can be replaced");
    }
    const std::string document = form.text("data", request.body.size());
    if (!isLevelsDocument(document)) {
        throw Refusal("That is not a levels document");
    }

    // The editor names the document that it loaded, so that a save made meanwhile from another page is not lost. A post
    // that names none could overwrite anything; a missing file is named by the empty document's fingerprint.
    const std::string loaded = form.optionalText("loaded");
    if (loaded.empty()) {
        throw Refusal("Name the levels that this document was made from, in the field loaded");
    }

    // The transaction is borrowed as a lock, so that of two saves at once the second keeps the first as its backup, or
    // is refused when it was loaded before the first.
    bool changed = false;
    store.transaction([&] {
        const auto previous = readFile(options.levelsFile);
        if (loaded != fingerprintText(previous.value_or(""))) {
            changed = true;
            return;
        }
        if (previous && previous != document) {
            replaceFile(options.dataFolder + "/levels.previous.xml", *previous);
        }
        replaceFile(options.levelsFile, document);
    });
    if (changed) {
        return Response::text(Status::Conflict, "The levels have changed since they were loaded");
    }
    return Response::text(Status::Ok, "Saved");
}

} // namespace vuzido::server
