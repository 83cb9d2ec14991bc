/// A tool on the headless host, against the real server's rules, worked by real touches and keys.
#pragma once

#include "driver/StageQuery.h"
#include "platform/display/controls/TextInput.h"
#include "platform/hosts/headless/HeadlessHost.h"
#include "programs/LaunchTool.h"
#include "support/LocalBackend.h"

#include <gmock/gmock.h>

namespace vuzido::admin {

class ToolFixture : public testing::Test {
protected:
    ToolFixture() {
        // Captures the fixture, so the backend answers whatever a test does not intercept itself.
        host.http().network = [this](const HttpRequest& request) { return backend.answer(request); };
    }

    template <class Tool>
    void launch() {
        host.start(launchTool<Tool>);
        settle();
    }

    void settle() { host.step(10); }

    static bool shows(std::string_view part) { return !StageQuery::texts(part).empty(); }

    /// The topmost thing with that name, or else with exactly that text.
    static DisplayObject& find(std::string_view name) {
        const auto found = StageQuery::all([name](DisplayObject& object) {
            const auto* field = dynamic_cast<TextField*>(&object);
            return object.name == name || (field && field->text() == name);
        });
        // Throws with the name, so a misspelt or missing control ends the test with a readable
        // message and not with a bad access.
        if (found.empty())
            throw std::runtime_error("nothing on the stage is called " + std::string(name));
        return *found.front();
    }

    // The cast is to a reference, so a name that belongs to something other than an input throws
    // `std::bad_cast`.
    static std::string textOf(std::string_view name) { return dynamic_cast<TextInput&>(find(name)).text(); }

    void click(const DisplayObject& object) {
        // Touches the centre on the stage and does not call the object's handler, so whatever lies
        // on top there gets the tap.
        host.tap(object.globalBounds().center());
        settle();
    }
    void click(std::string_view name) { click(find(name)); }

    void fill(const DisplayObject& input, std::string_view text) {
        click(input);
        // Control+A selects the old text, so typing replaces it where it would otherwise be added
        // to it.
        host.key({.keyCode = 'A', .control = true});
        host.type(text);
    }
    void fill(std::string_view name, std::string_view text) { fill(find(name), text); }

    void choose(std::string_view list, std::string_view item) {
        click(list);
        click(item);
    }

    // Must stay above `host`: members are initialised in the order they are declared, and the
    // host's parameters come from `backend.settings()`.
    LocalBackend backend;
    HeadlessHost host{{.device = HeadlessHost::webPage(), .parameters = backend.settings()}};
};

} // namespace vuzido::admin
