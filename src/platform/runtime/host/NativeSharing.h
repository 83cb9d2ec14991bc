/// A phone's own sharing sheets.
#pragma once

#include "platform/runtime/host/Picture.h"

namespace vuzido {

enum class ShareSheet { FacebookComposer, FacebookDialog, Tweet, Sms, Email };
enum class ShareOutcome { Done, Cancelled, Failed };

/// What a sheet opens with. Each sheet takes the fields that it has a place for.
struct Share {
    ShareSheet sheet = ShareSheet::Tweet;
    std::string title; ///< A post's name, a mail's subject.
    std::string message;
    std::string link;
    std::string recipients;
    std::shared_ptr<const Bitmap> picture;
    std::string pictureAddress;
    std::string pictureFileName;
};

class NativeSharing {
public:
    virtual ~NativeSharing() = default;

    virtual void initFacebook(const std::string& applicationId) = 0;
    virtual bool available(ShareSheet sheet) = 0;
    virtual void open(const Share& share, std::function<void(ShareOutcome)> onEnd) = 0;
};

} // namespace vuzido
