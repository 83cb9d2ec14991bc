/// The tools' message box, over a shade that lets clicks through. A click closes it, unless it is locked.
#pragma once

#include "platform/display/Stage.h"

namespace vuzido::admin {

class Popup final : public Sprite {
public:
    static constexpr std::string_view CLOSE = "onPopupClose";

    /// The first call fixes the size.
    static Popup& getInstance(const Stage& stage);
    explicit Popup(const Stage& stage);

    /// Replaces any message that is shown.
    void show(std::string_view message = "", bool lock = false);
    /// Sends CLOSE, whether or not the box was shown.
    void hide();

private:
    void fillBox(std::string_view message);

    Ref<Sprite> _shader;
    Ref<Sprite> _box = make<Sprite>();
    bool _locked = false;
};

} // namespace vuzido::admin
