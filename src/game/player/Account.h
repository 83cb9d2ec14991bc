#pragma once

/// The player's dealings with the server: saving, connecting and logging out, with the messages that go with them.
/// Screens reach it through `User`, which documents each operation.

#include "game/data/ResultVO.h"
#include "game/player/UnconfirmedSave.h"
#include "game/player/UserSignals.h"
#include "platform/runtime/Json.h"

#include <optional>

namespace vuzido {

class Account final {
public:
    static Account& getInstance();

    void save(Callback onSaved, const std::optional<ResultVO>& result = {}, bool locally = false);
    void connect(ConnectionType type, std::function<void(bool connected)> onEnd);
    void askToLogOut();

private:
    void takeProfile(const Json& profile);
    void onSaveAnswer(const Json& answer);
    void finishSave();
    void logOut();
    void forgetMember();
    void forgetRefusedSession();

    // Each kind of request listens under an owner of its own, so a new one replaces only its own kind's listener.
    Owner _saving;
    Owner _connecting;
    Owner _loggingOut;
    Callback _onSaved;
    UnconfirmedSave _unconfirmed;
};

} // namespace vuzido
