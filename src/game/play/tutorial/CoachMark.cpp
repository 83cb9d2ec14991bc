/*
 * Puts together a speaking face, a bubble and a finger over a transparent sheet the size of the
 * screen. say() fits the bubble to a step and places it; waitForTap() then adds the sign and makes
 * the sheet touchable until the tap comes or say() is called again. The speech group is flattened,
 * so each change to its text or pictures is followed by another flatten(). A player's own picture
 * is loaded separately and joins the face when it arrives.
 */
#include "game/play/tutorial/CoachMark.h"

#include "game/data/Colors.h"
#include "game/data/Config.h"
#include "game/play/tutorial/Finger.h"
#include "game/player/AvatarLoader.h"
#include "game/player/User.h"
#include "game/shell/Atlas.h"
#include "game/shell/ST.h"
#include "game/shell/Scale.h"
#include "platform/display/Quad.h"
#include "platform/display/text/TextField.h"

namespace vuzido {
namespace {

// In the units of the speech group.
constexpr double BUBBLE_TOP = 30;
constexpr double FACE_OVERLAP = 30;
constexpr double TEXT_LEFT = 24;
constexpr double TEXT_TOP = 46;
constexpr Point TEXT_INSET{78, 48};
constexpr double SIGN_LEFT = 85;
constexpr double SIGN_OVERLAP = 10;

constexpr Rgb TEXT_COLOR = 0xE6F6FF;

std::string_view pictureOf(TutorialStep::Bubble bubble) {
    return bubble == TutorialStep::Bubble::Tall ? "tutorial/Text_Bubble3" : "tutorial/Text_Bubble1";
}

/// The font's own spaces are too narrow for outlined capitals.
std::string withWideSpaces(std::string_view text) {
    std::string spaced;
    for (const char character : text) {
        // Each space becomes three, so "TAP IT" grows from 6 characters to 8.
        spaced.append(character == ' ' ? 3 : 1, character);
    }
    return spaced;
}

} // namespace

CoachMark::CoachMark() {
    // Its alpha is 0, so it shows nothing and serves to catch taps. It is added first and lies
    // behind the bubble and the finger, which let touches through.
    _back = add<Quad>(ah(), aw(), BLACK, 0);
    _back->touchable = false;
    _back->onTouchEnded(*this, [this] {
        // The sheet is switched off before the event goes out. One wait therefore gives one
        // TAPPED, and a listener may call waitForTap() again without having it undone here.
        _back->touchable = false;
        dispatchEvent(TAPPED);
    });

    _container = add<Sprite>();
    _speechBubble = _container->add<Image>(Atlas::getCommonTexture(pictureOf(TutorialStep::Bubble::Short)));
    _speechBubble->y = BUBBLE_TOP;
    addFace();
    // The size is left at zero because say() sets it for the bubble of each step.
    _speechText = _container->add<TextField>(
        0, 0, "",
        TextFormat{.font = Config::SHOWCARDGOTHIC_FONT,
                   .size = 30,
                   .color = TEXT_COLOR,
                   .shrinkToFit = true,
                   .filters = {GlowFilter{.color = Colors::DARK_BLUE, .blur = 4, .strength = 50}}});
    _speechText->setPosition(TEXT_LEFT, TEXT_TOP);
    Scale::basedOnWidth(*_container);
    // The group is centred once, with the short bubble and the face in it; say() changes only its
    // height on the screen.
    _container->x = (ah() - _container->width()) / 2;
    _container->touchable = false;

    _finger = add<Finger>();
}

void CoachMark::addFace() {
    _face = _container->add<Sprite>();
    _face->x = _speechBubble->width() - FACE_OVERLAP;
    // Without an avatar address the drawn head is enough, and nothing is loaded. Otherwise an
    // empty frame over a backdrop stands in until the picture comes.
    if (User::getAvatarURL().empty()) {
        _face->add<Image>(Atlas::getCommonTexture("tutorial/AvatarHead"));
        return;
    }
    const auto backdrop = _face->add<Image>(Atlas::getCommonTexture("Avatar_bg"));
    const auto frame = _face->add<Image>(Atlas::getCommonTexture("tutorial/empty-AvatarHead"));
    backdrop->centerPivot();
    backdrop->setScale(1.05);
    backdrop->setPosition(frame->bounds().center());

    AvatarLoader::getInstance().load(true, true, *this, [this] { showRefererPicture(); });
}

void CoachMark::showRefererPicture() {
    const auto picture = AvatarLoader::getInstance().getRoundRefererAvatar();
    // The face is measured before the window is added, so the picture takes the size of the
    // backdrop and frame alone.
    const Rect head = _face->localBounds();
    picture->setSize(head.width, head.height);
    const auto outline = make<Image>(Atlas::getCommonTexture("tutorial/AvatarHead"));
    outline->centerPivot();
    outline->setScale(0.94);
    outline->setPosition(head.center());

    const auto window = make<Sprite>();
    window->addChild(picture);
    window->mask = outline;
    // The backdrop is at index 0 and the frame at 1, so inserting here puts the picture between
    // them.
    _face->addChildAt(window, 1);
    // say() may have flattened the group before the picture came, so it is done again to take the
    // picture in.
    _container->flatten();
}

void CoachMark::say(const TutorialStep& step, std::string_view text) {
    stopWaiting();
    _speechBubble->texture = Atlas::getCommonTexture(pictureOf(step.bubble));
    _speechText->setSize(_speechBubble->width() - TEXT_INSET.x, _speechBubble->height() - TEXT_INSET.y);
    _speechText->setText(withWideSpaces(text));
    _container->flatten();

    // The anchors run top, centre, bottom.
    const double above = _container->height() * static_cast<int>(step.place.anchor) / 2;
    // With aw() at 640, a share of 0.5, a height of 200 and an anchor value of 1, `above` is 100
    // and the group starts at 220, its middle on the chosen line.
    _container->y = aw() * step.place.share - above;
}

void CoachMark::waitForTap() {
    // This removes a sign that is still up, so two calls in a row do not leave two. It also
    // disables the sheet, so it must come before the next line.
    stopWaiting();
    _back->touchable = true;
    _btnNext = add<Image>(Atlas::getGameTexture("cutscenes/Text_tap_to_continue"));
    Scale::basedOnWidth(*_btnNext);
    // The sign is placed from the bubble's present position, so say() has to be called before
    // waitForTap().
    _btnNext->setPosition(_container->x + asw(SIGN_LEFT), _container->bounds().bottom() - asw(SIGN_OVERLAP));
    // The sign lies over the sheet and would otherwise take the tap meant for it.
    _btnNext->touchable = false;
}

void CoachMark::stopWaiting() {
    _back->touchable = false;
    if (const auto sign = std::exchange(_btnNext, nullptr)) {
        sign->removeFromParent();
    }
}

} // namespace vuzido
