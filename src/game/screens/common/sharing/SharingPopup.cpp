/*
 * Builds the share dialog on a card and sends its contents to the service whose button is pressed.
 * The constructor fixes the texts and the snapshot, adds the parts, and ends by asking the server
 * about the player's name; the answer may bring a second pair of buttons. What is posted is
 * settled only at the press, when message() chooses between the caption field and the prepared
 * words.
 */
#include "game/screens/common/sharing/SharingPopup.h"

#include "game/data/Colors.h"
#include "game/data/Config.h"
#include "game/network/Server.h"
#include "game/player/Avatar.h"
#include "game/player/Links.h"
#include "game/player/User.h"
#include "game/screens/common/Card.h"
#include "game/screens/common/sharing/Posting.h"
#include "game/shell/Popup.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/controls/TextInput.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Strings.h"

namespace vuzido {
namespace {

constexpr char PLACEHOLDER[] = "Write your caption here...";
constexpr char LOADING[] = "Loading...";
constexpr Rgb GREY = 0x5A6070;

constexpr Point BOX{560, 700};
constexpr Rect TITLE{30, 96, 500, 40};
constexpr Rect PREVIEW{40, 144, 484, 145};
constexpr double PREVIEW_GAP = 18, SNAPSHOT_BORDER = 3;
constexpr Rect INVITATION{30, 300, 500, 56};
constexpr Point HEAD{32, 364};
constexpr double DEFAULT_HEAD_SCALE = 0.45, PHOTO_SCALE = 0.38;
constexpr Rect CAPTION{174, 368, 350, 120};
constexpr Point FIRST_SERVICE{156, 538}, SERVICE_STEP{248, 72};
constexpr Point SERVICE_ICON{12, 4};
constexpr Rect SERVICE_LABEL{62, 0, 160, 60};

TextFormat arial(double size, Rgb color, bool bold = false) {
    return {.font = "Arial", .size = size, .color = color, .bold = bold, .shrinkToFit = true};
}

} // namespace

// The snapshot is taken in the initializer list, while the dialog is not yet on the stage, so the
// picture shows the screen without it.
SharingPopup::SharingPopup(const ShareTopic& topic)
    : _texts(ShareTexts::about(topic)), _snapshot(Stage::getInstance().snapshot()) {
    Layout::veil(*this, BLACK, Config::POPUP_ALPHA_BACKGROUND);
    _card = add<Card>(BOX);
    _card->frame("sharers/Share_box");
    _card->text(TITLE, _texts.title, arial(20, Colors::DARK_BLUE, true));
    addPreview();
    _card->text(INVITATION, "Congratulations\nWrite a caption about it and share it with your friends!",
                arial(18, Colors::DARK_BLUE));
    addReferrersHead();
    addCaption();

    addService("Twitter", [this] { Posting::toTwitter(message(_texts.tweet), _snapshot); });
    addService("Facebook", [this] { Posting::toFacebook(message(_texts.sentence), _snapshot, Links::shareLink()); });
    _card->button("gems_shop/Done_Button", {BOX.x / 2, BOX.y}, [this] { removeFromParent(); });

    if (!User::userVo().username.empty()) {
        checkUsername();
    }
}

void SharingPopup::dispose() {
    Popup::getInstance().withdraw(LOADING);
    Sprite::dispose();
    removeChildren();
    _card = nullptr;
    _snapshot = nullptr;
}

// The border is added first so that it lies under the shot, but drawn later because its size comes
// from the shot's scaled bounds. The sentence gets the width that is left: beside a shot 200 wide
// it starts at 40 + 200 + 18 = 258 and has 524 - 258 = 266 units.
void SharingPopup::addPreview() {
    const auto border = _card->add<Shape>();
    const auto shot = _card->add<Image>(Texture::fromBitmap(_snapshot));
    Scale::scaleClip(*shot, PREVIEW.width, PREVIEW.height);
    shot->setPosition(PREVIEW.topLeft());
    border->drawRoundRect(shot->bounds().inflated(SNAPSHOT_BORDER), SNAPSHOT_BORDER,
                          {.fill = Color::of(Colors::DARK_BLUE)});

    const double left = shot->bounds().right() + PREVIEW_GAP;
    _card->text({left, PREVIEW.y, PREVIEW.right() - left, PREVIEW.height}, _texts.sentence, arial(19, GREY))
        ->restyle()
        .hAlign = HAlign::Left;
}

// Runs again from its own LOADED listener when no head is ready yet. It drops that listener first,
// so that repeats do not pile up, and adds it before load() so that an event sent during that call
// is not missed.
void SharingPopup::addReferrersHead() {
    Avatar& avatar = Avatar::getInstance();
    avatar.removeEventListener(Avatar::LOADED, *this);
    if (const auto head = avatar.getRoundAvatar()) {
        head->setScale(User::userVo().defaultAvatar ? DEFAULT_HEAD_SCALE : PHOTO_SCALE);
        _card->addChild(head)->setPosition(HEAD);
    } else {
        avatar.addEventListener(Avatar::LOADED, *this, [this] { addReferrersHead(); });
        avatar.load(Avatar::ROUND_REFERER);
    }
}

void SharingPopup::addCaption() {
    _card->picture("sharers/Caption_box", CAPTION.center());
    _caption = _card->add<TextInput>(CAPTION.width, CAPTION.height, arial(20, GREY),
                                     TextInputOptions{.multiline = true, .padding = 12});
    _caption->name = "caption";
    _caption->setPosition(CAPTION.topLeft());
    _caption->setText(PLACEHOLDER);

    // Swaps only on an exact match, because the placeholder is ordinary text in the field. A
    // caption such as "Hi" survives a change of focus, while a field left empty gets the
    // placeholder back.
    const auto replace = [this](std::string_view from, std::string_view to) {
        if (_caption->text() == from) {
            _caption->setText(to);
        }
    };
    _caption->addEventListener(Stage::FOCUS_IN, *this, [replace] { replace(PLACEHOLDER, ""); });
    _caption->addEventListener(Stage::FOCUS_OUT, *this, [replace] { replace("", PLACEHOLDER); });
}

// Fills two columns from the left, so the order of calls decides the places. On a phone the fourth
// service is centred at 156 + 248 = 404 across and 538 + 72 = 610 down; elsewhere the height is
// 538 + 36 = 574 whatever the row. The label also ends the icon's picture name, so a new one needs
// a picture to match.
void SharingPopup::addService(const std::string& label, Callback action) {
    const int column = _services % 2, row = _services / 2;
    ++_services;
    // Only a phone can get a second row; elsewhere the first takes the middle of the room for two.
    const double rowsDown = Application::onPhone() ? row : 0.5;
    const Point center = FIRST_SERVICE + Point{column * SERVICE_STEP.x, rowsDown * SERVICE_STEP.y};
    Button& button = *_card->button("sharers/Service_Button", center, std::move(action));
    button.name = label;

    const auto icon = Layout::picture(button, "sharers/" + label);
    icon->setScale(1);
    icon->setPosition(SERVICE_ICON);
    Layout::text(button, SERVICE_LABEL, label, arial(21, GREY, true));
}

// Needs a username, which the constructor checks. The handler is registered before the question is
// sent. A refusal is stored in enableESP as well, but only a yes on a phone adds buttons.
void SharingPopup::checkUsername() {
    const auto onAnswer = [this](const Json& allowed) {
        Popup::getInstance().hide();
        User::userVo().enableESP = allowed.truthy();
        if (allowed.truthy() && Application::onPhone()) {
            addPhoneServices();
        }
    };
    Popup::getInstance().show(LOADING, true);
    Server::getInstance().expectAnswer(*this, onAnswer, Popup::showNoConnection);
    Server::getInstance().checkUsername(toLower(User::userVo().username));
}

void SharingPopup::addPhoneServices() {
    addService("SMS", [this] { Sharer::getInstance().sendSms(message(_texts.sentence), "", _snapshot); });
    addService("Email", [this] {
        Sharer::getInstance().sendImageEmail(Posting::GAME_TITLE, "", message(_texts.sentence), _snapshot, "",
                                             [] { log("Email Sent"); });
    });
}

std::string SharingPopup::message(const std::string& prepared) const {
    // A field that has the focus is empty where it would otherwise hold the placeholder.
    const std::string caption = _caption->text();
    // A caption of the player's own goes out as typed, without the link; the Facebook button hands
    // the link over separately.
    return caption.empty() || caption == PLACEHOLDER ? prepared + ' ' + Links::shareLink() : caption;
}

} // namespace vuzido
