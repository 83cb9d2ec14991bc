/// `Pops::BONUS_CODE`: a guest names the friend who referred them, and their device becomes a member.
#pragma once

#include "game/screens/account/FormPopup.h"

namespace vuzido {

class BonusCode final : public FormPopup {
private:
    void construct() override;
    void submit() override;

    void addForm(Card& card);
    void connect(const std::string& sid, const std::string& bonusCode);

    Ref<TextInput> _email;
    Ref<TextInput> _name;
};

} // namespace vuzido
