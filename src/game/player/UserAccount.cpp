// The part of `User` that concerns the device's settings and the member's account.

#include "game/player/User.h"

#include "game/data/Config.h"
#include "game/data/OpenParams.h"
#include "game/data/Pops.h"
#include "game/data/Tools.h"
#include "game/player/Account.h"
#include "game/player/LocalSettings.h"
#include "game/player/MemberProfile.h"
#include "game/player/UnconfirmedSave.h"
#include "game/shell/Application.h"
#include "game/shell/Music.h"
#include "game/shell/PopManager.h"
#include "game/shell/SoundManager.h"

namespace vuzido {
namespace {

constexpr int DEVICE_ID_LENGTH = 32;

// The flag is stored first because `initVolume` reads it back through `isMute`; the other way
// round, the old setting would be applied.
void setMuted(bool muted) {
    LocalSettings::setFlag(LocalSettings::MUTE, muted);
    User::initVolume();
}

// An empty text stands for no session. This test decides between the member's session id and the
// device's in the functions below.
bool hasMemberSession() {
    return !LocalSettings::text(LocalSettings::MEMBER_SID).empty();
}

} // namespace

bool User::isMute() {
    return LocalSettings::flag(LocalSettings::MUTE);
}
void User::mute() {
    setMuted(true);
}
void User::unmute() {
    setMuted(false);
}

// Works from the stored flag alone, so it can be called again at any time. Both the volumes in
// `Config` and the players of sound and music are brought in line with it.
void User::initVolume() {
    const bool muted = isMute();
    Config::FX_VOLUME = muted ? 0 : Config::UNMUTED_FX_VOLUME;
    Config::MUSIC_VOLUME = muted ? 0 : Config::UNMUTED_MUSIC_VOLUME;
    if (muted) {
        SoundManager::setGlobalVolume(0);
        Music::mute();
    } else {
        Music::unmute();
        SoundManager::setGlobalVolume(1);
    }
}

std::string User::deviceID() {
    std::string id = LocalSettings::text(LocalSettings::DEVICE_ID);
    if (id.empty()) {
        // Stored as soon as it is made, so that the next call finds it and gives the same id.
        id = Tools::generateRandomString(DEVICE_ID_LENGTH);
        LocalSettings::setText(LocalSettings::DEVICE_ID, id);
    }
    return id;
}

std::string User::bonusCode() {
    return LocalSettings::text(LocalSettings::BONUS_CODE);
}
void User::registerLocalBonusCode(const std::string& bonusCode) {
    LocalSettings::setText(LocalSettings::BONUS_CODE, bonusCode);
}

// The flag is set before the answer is given, so a second call gives false whatever the player did
// with the offer. A refusal for another reason, such as a stored bonus code, leaves the flag
// unset.
bool User::androidDisplayBonusCode() {
    const bool offered = LocalSettings::flag(LocalSettings::ANDROID_ALREADY_PLAY);
    if (!Application::ANDROID || offered || !bonusCode().empty() || !userVo().guest())
        return false;
    LocalSettings::setFlag(LocalSettings::ANDROID_ALREADY_PLAY, true);
    return true;
}

// The member's id wins when both are stored; once it is removed, the device's id is in use again.
std::string User::localSID() {
    return LocalSettings::text(hasMemberSession() ? LocalSettings::MEMBER_SID : LocalSettings::DEVICE_SID);
}

// Without a member session, `localSID` can only give the device's id, so a text that is not empty
// means a registered device.
bool User::isRegisteredByDevice() {
    return !hasMemberSession() && !localSID().empty();
}

bool User::holdsPlayForAMember() {
    return UnconfirmedSave::isHeld();
}

// Outside that web release, only a stored member session counts: a device registration alone gives
// false.
bool User::loggedIn() {
    // The released web game only ever runs inside a member's page.
    return (Config::DISTRIBUTION && !Application::MOBILE_MODE) || hasMemberSession();
}

// Writes one of the two stored ids and leaves the other, while the record's session id is replaced
// in both cases.
void User::registerLocalSID(const std::string& sid, bool registerByDevice) {
    LocalSettings::setText(registerByDevice ? LocalSettings::DEVICE_SID : LocalSettings::MEMBER_SID, sid);
    userVo().sessionID = sid;
}

void User::save(const Owner& owner, std::function<void()> callback, const std::optional<ResultVO>& resultVo,
                bool locally) {
    // An empty callback is passed on as an empty `Callback`. Wrapped by `guarded`, it would no
    // longer look empty to `Account`.
    Account::getInstance().save(callback ? guarded(owner, std::move(callback)) : Callback(), resultVo, locally);
}

void User::save() {
    Account::getInstance().save({});
}

void User::connect(ConnectionType type, const Owner& owner, std::function<void(bool)> callback) {
    Account::getInstance().connect(type, guarded(owner, std::move(callback)));
}

void User::disconnect() {
    Account::getInstance().askToLogOut();
}

std::string User::purchase(int price, int item) {
    return Account::getInstance().purchase(price, item);
}

void User::purchaseAnswered(const std::string& purchase, const Json& answer) {
    Account::getInstance().purchaseAnswered(purchase, answer);
}

void User::feed(const Json& profile) {
    MemberProfile::feed(profile, userVo());
}
const Json& User::profile() {
    return userVo().profile;
}

bool User::checkPrizes() {
    PopManager& popups = PopManager::getInstance();
    // A copy, because closing a popup runs callbacks that may change the list.
    const std::vector<PrizeVO> prizes = userVo().prizes;
    for (const PrizeVO& prize : prizes) {
        if (prize.notified)
            continue;
        // Closes the open popup even when the prize turns out to have none of its own; the loop
        // then goes on to the next prize.
        popups.close();
        if (!prize.popup().empty()) {
            popups.open(prize.popup(), PrizeParams{prize});
            // One popup per call: the remaining prizes wait for a later call.
            return true;
        }
    }
    return false;
}

std::string User::getAvatarURL(bool referer, bool round) {
    return MemberProfile::pictureAddress(profile(), referer, round);
}

// Odd types are round and types from 2 up show the referrer, so 3 gives the referrer's round
// picture. Each call also notes in the record whether the default picture had to stand in, so the
// flag speaks of the latest call only.
std::string User::getAvatarURLFromType(int type) {
    const bool round = type % 2 == 1;
    const std::string address = getAvatarURL(type >= 2, round);
    userVo().defaultAvatar = address.empty();
    return address.empty() ? MemberProfile::defaultPicture(round) : address;
}

} // namespace vuzido
