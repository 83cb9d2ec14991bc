/*
 * Checks that sharing is ready and the wanted sheet available, fills in a Share and opens it
 * through the host. Facebook, Twitter and mail go through openAndAwait(), which turns the outcome
 * into the text that the callback gets; an SMS is opened directly and its end only logged. init()
 * has to come first, as every sheet but Instagram's stub asks ready().
 */
#include "game/shell/Sharer.h"

#include "platform/logger/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/host/Host.h"

namespace vuzido {
namespace {

// Both views point to constants that live as long as the program, so a callback may keep the
// outcome it is given.
struct Ending {
    std::string_view outcome;
    std::string_view logged;
};

Ending describe(ShareOutcome outcome) {
    switch (outcome) {
    case ShareOutcome::Done: return {Sharer::SUCCESS, "finished."};
    case ShareOutcome::Cancelled: return {Sharer::CANCEL, "canceled."};
    // Failed shares the return below the switch, which also covers a value outside the
    // enumeration.
    case ShareOutcome::Failed: break;
    }
    return {Sharer::FAIL, "failed."};
}

} // namespace

// The host gives null where there are no sheets. init() then returns early, so ready() stays false
// and keeps the sharing methods from using the null pointer.
Sharer::Sharer() : _sheets(host().sharing()) {
    if (!_sheets) {
        log("Extension is not supported on this platform.");
    }
}

Sharer& Sharer::getInstance() {
    return Runtime::service<Sharer>();
}

void Sharer::init(const std::string& facebookID) {
    if (!_sheets) {
        return;
    }
    // Set before the id is examined, so that the placeholder shuts out Facebook alone.
    _initialized = true;
    if (facebookID == PLACEHOLDER_ID) {
        log("You forgot to put in Facebook ID!");
        return;
    }
    _sheets->initFacebook(facebookID);
    _facebookInitialized = true;
}

bool Sharer::postOnFacebook(const std::string& title, const std::string& message, Snapshot image,
                            const std::string& url, const std::string& urlImage, OnOutcome callback) {
    // ready() has to be asked first, because it vouches for the pointer used last. The dialog must
    // be available even if the composer is chosen below.
    if (!ready() || !_facebookInitialized || !_sheets->available(ShareSheet::FacebookDialog)) {
        return false;
    }
    Share post{.sheet = ShareSheet::FacebookComposer, .message = message, .link = url};
    // The composer takes the picture itself. The dialog gets a title and the picture's web address
    // instead, and `image` goes unused.
    if (_sheets->available(ShareSheet::FacebookComposer)) {
        post.picture = std::move(image);
    } else {
        post.sheet = ShareSheet::FacebookDialog;
        post.title = title;
        post.pictureAddress = urlImage;
    }
    openAndAwait(post, "Facebook", std::move(callback));
    return true;
}

bool Sharer::postTwitterPic(const std::string& message, Snapshot image, OnOutcome callback) {
    if (!ready()) {
        return false;
    }
    log("post twitter pic.");
    if (!_sheets->available(ShareSheet::Tweet)) {
        log("Twitter not available on this device.");
        return false;
    }
    openAndAwait({.sheet = ShareSheet::Tweet, .message = message, .picture = std::move(image)}, "Twitter",
                 std::move(callback));
    return true;
}

void Sharer::sendSms(const std::string& message, const std::string& url, Snapshot image) {
    if (!ready()) {
        return;
    }
    if (!_sheets->available(ShareSheet::Sms)) {
        log("SMS :: social composer service not available on device.");
        return;
    }
    log("launch ios 6 social composer...SMS");
    // Bypasses openAndAwait(), so a share that is still awaited keeps its callback.
    _sheets->open({.sheet = ShareSheet::Sms, .message = message, .link = url, .picture = std::move(image)},
                  [](ShareOutcome) { log("share finished."); });
}

void Sharer::sendImageEmail(const std::string& subject, const std::string& recipients, const std::string& message,
                            Snapshot image, const std::string& imageFileName, Callback onSent) {
    if (!ready()) {
        return;
    }
    log("Email composer w/image...");
    if (!_sheets->available(ShareSheet::Email)) {
        log("Email is not available on this device.");
        return;
    }
    const Share mail{.sheet = ShareSheet::Email,
                     .title = subject,
                     .message = message,
                     .recipients = recipients,
                     .picture = std::move(image),
                     .pictureFileName = imageFileName};
    // A cancelled or failed mail is logged by openAndAwait() but not reported to the caller.
    openAndAwait(mail, "Mail", [onSent = std::move(onSent)](std::string_view outcome) {
        if (outcome == SUCCESS && onSent) {
            onSent();
        }
    });
}

void Sharer::postInstagram(const Snapshot&, const std::string&) {
    log("post instagram");
}

bool Sharer::ready() const {
    if (!_initialized) {
        log("Sharer is not ready.");
    }
    return _initialized;
}

// `service` is held as a view until the sheet ends, so it must outlive this call, as the string
// literals passed here do.
void Sharer::openAndAwait(const Share& share, std::string_view service, OnOutcome callback) {
    // Drops the callback of the share before. It has to precede guarded(), which ties the new
    // callback to the same owner.
    _awaited.release();
    _sheets->open(share, guarded(_awaited, [this, service, callback = std::move(callback)](ShareOutcome outcome) {
                      _awaited.release();
                      const Ending ending = describe(outcome);
                      log("{} {}", service, ending.logged);
                      if (callback) {
                          callback(ending.outcome);
                      }
                  }));
}

} // namespace vuzido
