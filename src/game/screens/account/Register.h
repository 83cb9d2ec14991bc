/// `Pops::REGISTER`: a referred player becomes a full member, and gets the welcome gift.
#pragma once

#include "game/screens/account/FormPopup.h"

namespace vuzido {

class Register final : public FormPopup {
private:
    void construct() override;
    void submit() override;

    void onReferrerChecked(const Json& answer);
    void connect(const std::string& sid);

    Ref<TextInput> _firstname;
    Ref<TextInput> _lastname;
    Ref<TextInput> _email;
    Ref<TextInput> _pass;
};

} // namespace vuzido
