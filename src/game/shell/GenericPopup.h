/// The full-screen dialog with OK and CANCEL, or with Try Again.
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido {

class GenericPopup final : public Sprite {
public:
    enum Choice { OK, CANCEL };

    static GenericPopup& getInstance();

    /// Without buttons it offers Try Again. Only OK runs the callback, which may capture only what lasts the run;
    /// every button closes the dialog.
    void show(std::string_view message, const std::vector<Choice>& buttons, Callback callback = {});
    /// A name from outside, ready for a message of the dialog's, where `beside` are the other words of its line. The
    /// message shrinks to fit its widest line, so the name may take that line's room.
    static std::string nameFor(std::string_view name, std::string_view beside, std::string_view message);
    /// Closes the dialog, which can then be shown again.
    void dispose() override { removeChildren(true); }

private:
    void addNotice(std::string_view message, const Rect& box);
    void addChoices(const std::vector<Choice>& buttons, Callback callback, const Rect& box);
};

} // namespace vuzido
