#pragma once

/// The player's dealings with the server: saving, connecting and logging out, with the messages that go with them.
/// Screens reach it through `User`, which documents each operation.

#include "game/data/ResultVO.h"
#include "game/player/UnconfirmedSave.h"
#include "game/player/UserSignals.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Url.h"

#include <optional>

namespace vuzido {

class Account final {
public:
    static Account& getInstance();

    void save(Callback onSaved, const std::optional<ResultVO>& result = {}, bool locally = false);
    void connect(ConnectionType type, std::function<void(bool connected)> onEnd);
    void askToLogOut();
    /// Spends social points on `item` in a save of its own, which is held with the member's play until an answer
    /// comes: one whose answer is lost goes again at the next connection, and gives the item then. Gives its id.
    std::string purchase(int price, int item);
    /// The purchase's answer, whatever it says, has come.
    void purchaseAnswered(const std::string& saveId, const Json& answer);

private:
    /// Whether the copy that it loaded must go to the server.
    bool takeProfile(const Json& profile);
    /// A save that leaves the waiting callback, if any, to the next answer.
    void saveNow(const std::optional<ResultVO>& result = {}, bool locally = false);
    /// Keeps the document and, given fields to post, sends it.
    void send(const std::string& document, std::optional<Form> fields);
    void onSaveAnswer(const Json& answer);
    void takeSaveAnswer(const Json& answer);
    void sendHeld();
    void endSessionOf();
    void catchUp();
    void finishSave();
    void logOut();
    void forgetMember();
    void forgetRefusedSession();

    // Each kind of request listens under an owner of its own, so a new one replaces only its own kind's listener.
    Owner _saving;
    Owner _connecting;
    Owner _loggingOut;
    Owner _resending;
    Callback _onSaved;
    UnconfirmedSave _unconfirmed;
    /// The save in flight: its document, and its fields to post again after a merge.
    struct {
        std::string document;
        Form fields;
    } _sending;
    int _catchUps = 0;
    /// Whether the saves held from an earlier connection are being sent.
    bool _replaying = false;
    /// Whether such a save has given the player an item that the member's copy does not hold yet.
    bool _delivered = false;
};

} // namespace vuzido
