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

    void start() override;
    void _init();
    void _displayFields(std::string_view member, std::string_view progression);
    void _clearScreen();
    /// Gives the card that holds the form.
    Ref<Sprite> _addForm(std::string_view heading, const std::vector<FormField>& fields, std::string_view action,
                         const Callback& submit);

    void _onLogin();
    void _onGetFullData(const Json& member);
    void _parse(const Json& member);
    void _onSave();
    /// `replaced` is the count that the progression held.
    void _save(const std::string& progression, const std::string& replaced);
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
};

} // namespace vuzido::admin
