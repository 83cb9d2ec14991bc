/*
 * Decides which copy of a progression to use, brings it to the current format and fills the
 * progress and record from it. Loading chooses a text, stores it on the device when a server copy
 * was given, and only then reads it. Older formats are converted on the way in, so a single reader
 * serves all of them.
 */
#include "game/player/ProgressionStore.h"

#include "game/data/ServerCopy.h"
#include "game/player/Backup.h"
#include "game/player/Conversion.h"
#include "game/player/Cookie.h"
#include "game/player/ProgressionDocument.h"
#include "platform/logger/Log.h"

namespace vuzido::ProgressionStore {
namespace {

constexpr char LOCAL_COPY_KEY[] = "xml";

std::optional<std::string> choose(std::string_view serverCopy, const UserVO& record) {
    // An empty server copy and one that cannot be unwrapped both lead to the device's copy below.
    if (auto distant = serverCopy.empty() ? std::nullopt : ServerCopy::unwrap(serverCopy)) {
        log("Player connected and have distant progression ! ");
        if (Backup::check(*distant, record))
            return distant;
        error("recover back up !!!!");
        // Once the server's copy has been unwrapped, the device's copy is no longer tried,
        // whatever the backup gives.
        return Backup::recorver(record.username);
    }
    log("NO API : use local XML version");
    std::string local = localCopy();
    // Text that does not parse as XML counts as no copy at all, and load then starts afresh.
    if (!XmlDocument(local))
        return std::nullopt;
    return local;
}

} // namespace

void load(std::string_view serverCopy, Progress& progress, UserVO& record) {
    const std::optional<std::string> text = choose(serverCopy, record);
    if (!text) {
        log("NO DATA YET");
        startAfresh(progress, record);
        return;
    }
    // So that a later start that cannot reach the member's copy goes on from it, not from an older one.
    if (!serverCopy.empty())
        Cookie::write(LOCAL_COPY_KEY, *text);
    read(*text, progress, record);
}

void read(const std::string& text, Progress& progress, UserVO& record) {
    const XmlDocument document(text);
    // The conversion gives a text only when there was something to convert. That text is parsed
    // anew; otherwise the document goes to the reader as it is.
    if (const auto convertedText = Conversion::progression(document.root())) {
        const XmlDocument converted(*convertedText);
        log("--------PROGRESSION XML UPDATED---------- {}", Conversion::detectVersion(converted.root()));
        ProgressionDocument::read(converted.root(), progress, record);
    } else {
        ProgressionDocument::read(document.root(), progress, record);
    }
}

std::string localCopy() {
    return Cookie::read(LOCAL_COPY_KEY).text();
}

// In the record, only the gems and the credited prizes are reset; its other fields keep their
// values.
void startAfresh(Progress& progress, UserVO& record) {
    progress = Progress();
    record.gems = 0;
    record.creditedPrizes.clear();
}

void keep(const std::string& document, const UserVO& record) {
    Cookie::write(LOCAL_COPY_KEY, document);
    Backup::update(document, record);
}

} // namespace vuzido::ProgressionStore
