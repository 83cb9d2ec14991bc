#include "game/player/Links.h"

#include "game/data/Settings.h"
#include "game/player/User.h"
#include "game/shell/Application.h"
#include "game/shell/Popup.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/host/Host.h"

namespace vuzido::Links {
namespace {

constexpr char NO_BROWSER[] = "No web browser\ncould open\nthe page";

/// The player's sub-domain. The name comes from the server, and one such as "evil.example/" would move the link to
/// another host, so anything but a plain label counts as no name.
std::string playerHost(const std::string& domain) {
    const std::string& name = User::userVo().username;
    return Url::isDomainLabel(toLower(name)) ? name + '.' + domain : domain;
}

/// Where no browser answers, as on a machine that has none, the player hears of it rather than waiting for a page.
void openPage(const std::string& address) {
    openUrl(address, [] {
        warn("Links : no browser opened the page");
        Popup::getInstance().showUntilDismissed(NO_BROWSER);
    });
}

} // namespace

std::string storeLink() {
    if (Application::IOS) {
        return Settings::current().iosStorePage;
    }
    return Application::ANDROID ? Settings::current().androidStorePage : "";
}

void devuzoVadoduz() {
    if (const std::string page = storeLink(); !page.empty()) {
        openPage(page);
    }
}

std::string shareLink() {
    return "http://" + playerHost(Settings::current().gamesDomain) + (User::userVo().enableESP ? "?swzg" : "");
}

void twitter(const std::string& message) {
    const std::string address =
        Settings::current().tweetPage + "?button_hashtag=vuzidogallant&text=" + Url::encode(message, "-_.!~*'()");
    log("Links Twitter : {}", address);
    openPage(address);
}

void facebook(const std::string& message) {
    log("Links :: facebook");
    const Settings& settings = Settings::current();
    const Form post{{"app_id", settings.facebookId},
                    {"link", "http://" + playerHost(settings.networkDomain) + '/'},
                    {"picture", settings.gameIcon},
                    {"name", "Vuzido Gallant"},
                    {"description", message},
                    {"message", message},
                    {"redirect_uri", "http://" + settings.networkDomain + '/'}};
    openPage(Url::withQuery(settings.feedDialogPage, post));
}

void googlePlus() {
    const Settings& settings = Settings::current();
    openPage(settings.googlePlusPage + "?hl=fr&url=" + playerHost(settings.networkDomain) + "&title=DevuzoVadoduz");
}

} // namespace vuzido::Links
