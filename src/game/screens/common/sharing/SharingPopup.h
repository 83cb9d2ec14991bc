/// The share dialog: a snapshot of the screen, the prepared message, a caption field and a button for each service.
/// It is no managed popup but a full-screen overlay, which its owner adds on top; Done takes it off again.
///
///     _sharing = add<SharingPopup>(ShareTopic{ShareScreen::Home});
#pragma once

#include "game/screens/common/sharing/ShareTexts.h"
#include "platform/display/Sprite.h"

namespace vuzido {

class Card;
class TextInput;
struct Bitmap;

class SharingPopup final : public Sprite {
public:
    explicit SharingPopup(const ShareTopic& topic);

    void dispose() override;

private:
    void addPreview();
    void addReferrersHead();
    void addCaption();
    void addService(const std::string& label, Callback action);
    void checkUsername();
    void addPhoneServices();

    /// The player's caption, or else `prepared` with the share link.
    std::string message(const std::string& prepared) const;

    ShareTexts _texts;
    std::shared_ptr<const Bitmap> _snapshot;
    Ref<Card> _card;
    Ref<TextInput> _caption;
    int _services = 0;
};

} // namespace vuzido
