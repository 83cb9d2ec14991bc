/// The tools' message box, over a shade that lets clicks through. A click closes it, unless it is locked. A question
/// holds buttons instead, and its shade takes the clicks until one of them is pressed.
#pragma once

#include "platform/display/Stage.h"

#include <functional>

namespace vuzido::admin {

class Popup final : public Sprite {
public:
    static constexpr std::string_view CLOSE = "onPopupClose";

    struct Choice {
        std::string label;
        std::function<void()> chosen;
    };

    /// The first call fixes the size.
    static Popup& getInstance(const Stage& stage);
    explicit Popup(const Stage& stage);

    /// Replaces any message that is shown.
    void show(std::string_view message = "", bool lock = false);
    /// Replaces any message that is shown. A button closes the box, then runs its choice.
    void ask(std::string_view message, std::vector<Choice> choices);
    /// Sends CLOSE, whether or not the box was shown.
    void hide();

private:
    void fillBox(std::string_view message, std::vector<Choice> choices = {});

    Ref<Sprite> _shader;
    Ref<Sprite> _box = make<Sprite>();
    bool _locked = false;
};

} // namespace vuzido::admin
