/// An account popup with inputs, which sends what was typed to the server and waits for the answer.
#pragma once

#include "game/screens/account/AccountPopup.h"
#include "platform/display/controls/TextInput.h"
#include "platform/runtime/Json.h"

namespace vuzido {

class FormPopup : public AccountPopup {
public:
    void destroy() override;

protected:
    struct Field {
        std::string_view name;
        std::string_view label;
        /// The input. Its label stands above it.
        Rect area;
        bool masked = false;
        HAlign labelAlign = HAlign::Left;
    };

    Ref<TextInput> addField(Card& card, const Field& field);
    /// Call it after the last field: where there is a keyboard, Tab then goes round the fields and Enter submits.
    void addSubmit(Card& card, std::string_view texture, Point center);
    virtual void submit() = 0;

    /// Locks the screen until the end of the request that is about to be sent. After a transport failure the player
    /// is told so and has the form back.
    void await(std::function<void(const Json&)> onAnswer);
    /// The same for a request that is answered with a session id, or else with the text of a refusal.
    void awaitSession(std::function<void(const std::string& sid)> onSession,
                      std::function<void(const std::string& refusal)> onRefusal);

    static void tell(const std::string& message);

private:
    std::vector<Ref<TextInput>> _inputs;
};

} // namespace vuzido
