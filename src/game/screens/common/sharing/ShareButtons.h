/// A row of icons, each of which posts a short prepared message at one touch, without a dialog.
#pragma once

#include "game/screens/common/sharing/ShareTopic.h"
#include "platform/display/Sprite.h"

namespace vuzido {

class ShareButtons final : public Sprite {
public:
    explicit ShareButtons(ShareTopic topic);

private:
    void addIcon(const char* texture, double scale, Callback action);
    std::string message() const;

    ShareTopic _topic;
};

} // namespace vuzido
