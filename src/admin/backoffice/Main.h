/// The back office: an operator logs in as a member, and changes the gem count of that member's saved progression.
#pragma once

#include "admin/widgets/Popup.h"
#include "admin/widgets/Tool.h"
#include "platform/display/controls/TextInput.h"
#include "platform/runtime/Json.h"

#include <map>

namespace vuzido::admin {

class Main final : public Tool {
public:
    Main();

private:
    struct FormField {
        std::string label;
        bool masked = false;
    };
    /// `detail`, when there is one, goes on a line of its own under the title, so that each reads in its own
    /// direction and a long title cannot cut it off.
    struct Heading {
        std::string_view title;
        std::string_view detail;
    };

    void start() override;
    void _init();
    void _displayFields(const Heading& member, std::string_view progression);
    void _clearScreen();
    /// Gives the card that holds the form.
    Ref<Sprite> _addForm(const Heading& heading, const std::vector<FormField>& fields, std::string_view action,
                         const Callback& submit);
    /// Runs a button's action once the request under way, if any, has been answered: one that began meanwhile would
    /// take its place, and its answer would be lost.
    void _whenIdle(const Callback& action);

    void _onLogin();
    void _onGetFullData(const Json& member);
    void _parse(const Json& member);
    /// Logs in with the credentials given at the login, unless a session is open.
    void _openSession(const Callback& then);
    void _onSave();
    void _save(int count);
    void _reread();
    void _endSession(const Callback& then);
    /// Says what the last Save did, under the form, where it covers nothing.
    void _tell(std::string_view what, Rgb color);
    void _onLogout();

    /// Shows the wait for the next request. A failure is shown; `onAnswer` gets any answer object, a refusal too.
    void _await(std::function<void(const Json&)> onAnswer);
    /// Shows the answer's error, if it has one.
    bool _isRefusal(const Json& answer);

    Ref<Sprite> _container;
    Ref<Popup> _popup;
    std::map<std::string, Ref<TextInput>> _aFields;
    /// Under the gem form: what the last Save did. It covers nothing, so the field stays at hand for the next count.
    Ref<TextField> _confirmation;
    std::string _sessionID;
    /// Kept in memory for the page's life, so that each Save can open a session of its own.
    std::string _login;
    std::string _password;
    /// The member's stored progression, as the page last read or wrote it.
    std::string _read;
    Owner _closing;
    Owner _waiting;
};

} // namespace vuzido::admin
