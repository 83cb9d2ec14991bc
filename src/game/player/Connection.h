#pragma once

/// Quick registration without a screen: the device becomes a member, referred by a friend.

#include "platform/runtime/Signal.h"

#include <string>

namespace vuzido::Connection {

/// Registers and connects, keeping the device's own progress, then runs `callback`. After a refusal or a failure,
/// which an unlocked message explains, the callback does not run and the player goes on as a plain guest.
void quickRegister(const std::string& bonusCode, const std::string& name, const Owner& owner, Callback callback);

/// Its second half, for a form that has registered the device itself and got `sid`.
void connectDevice(const std::string& sid, const Owner& owner, Callback callback);

} // namespace vuzido::Connection
