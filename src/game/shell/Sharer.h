/// The game's one entry to a phone's own sharing sheets. On a device without them nothing starts, and the callers
/// open the web pages of `Links` instead.
///
///     if (!Sharer::getInstance().postTwitterPic(tweet, snapshot, onOutcome)) { Links::twitter(tweet); }
///
/// One share is awaited at a time: starting another forgets the callback of the one before.
#pragma once

#include "platform/runtime/Signal.h"
#include "platform/runtime/host/NativeSharing.h"

namespace vuzido {

class Sharer final : public Owner {
public:
    using Snapshot = std::shared_ptr<const Bitmap>;
    /// Gets `CANCEL`, `FAIL` or `SUCCESS`.
    using OnOutcome = std::function<void(std::string_view outcome)>;

    static constexpr std::string_view CANCEL = "cancel";
    static constexpr std::string_view FAIL = "fail";
    static constexpr std::string_view SUCCESS = "success";
    /// Starts every service but Facebook.
    static constexpr char PLACEHOLDER_ID[] = "YOUR_FACEBOOK_APP_ID";

    Sharer();
    static Sharer& getInstance();

    void init(const std::string& facebookID = PLACEHOLDER_ID);

    /// These two are true when a sheet has opened; `callback` then hears how it ended.
    bool postOnFacebook(const std::string& title, const std::string& message, Snapshot image = {},
                        const std::string& url = "", const std::string& urlImage = "", OnOutcome callback = {});
    bool postTwitterPic(const std::string& message, Snapshot image, OnOutcome callback);

    void sendSms(const std::string& message, const std::string& url, Snapshot image = {});
    /// `onSent` runs only when the mail has gone out.
    void sendImageEmail(const std::string& subject, const std::string& recipients, const std::string& message,
                        Snapshot image, const std::string& imageFileName, Callback onSent);
    /// Shares nothing: no device offers such a sheet.
    void postInstagram(const Snapshot& image, const std::string& message);

private:
    bool ready() const;
    void openAndAwait(const Share& share, std::string_view service, OnOutcome callback);

    NativeSharing* _sheets;
    bool _initialized = false;
    bool _facebookInitialized = false;
    Owner _awaited;
};

} // namespace vuzido
