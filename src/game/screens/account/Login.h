/// `Pops::LOGIN`: the login form, over a box that offers the bonus-code gift or says who is logged in.
/// At the end of a level, and for a player who is logged in, that box stands alone.
#pragma once

#include "game/screens/account/FormPopup.h"

namespace vuzido {

class Login final : public FormPopup {
private:
    void construct() override;
    void submit() override;

    void addForm();
    void addReferralBox(Card& card, double top, double height);
    void connect(const std::string& sid);

    Ref<TextInput> _username;
    Ref<TextInput> _password;
};

} // namespace vuzido
