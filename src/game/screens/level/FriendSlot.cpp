/*
 * Shows one friend with a name, picture and score picked at random when the slot is built. The
 * constructor lays out the frame and both texts and requests the picture; showPicture() adds it
 * behind them once it is delivered. `_frame` carries the frame's place from the one to the other.
 */
#include "game/screens/level/FriendSlot.h"

#include "game/data/Colors.h"
#include "game/data/MemoryTracker.h"
#include "game/data/NumberUtils.h"
#include "game/shell/Atlas.h"
#include "game/shell/Layout.h"
#include "game/shell/PictureLoader.h"
#include "game/shell/TextUtils.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Random.h"

#include <array>
#include <cmath>

namespace vuzido {
namespace {

struct Friend {
    const char* picture;
    std::string_view name;
};

constexpr std::array<Friend, 7> FRIENDS{{{"avatar/friend-1.png", "Lily"},
                                         {"avatar/friend-2.png", "Marcus"},
                                         {"avatar/friend-3.png", "Finn"},
                                         {"avatar/friend-4.png", "Mei"},
                                         {"avatar/friend-5.png", "Diego"},
                                         {"avatar/friend-6.png", "Nia"},
                                         {"avatar/friend-7.png", "Violet"}}};

constexpr double LINE_HEIGHT = 25, TEXT_SIZE = 18;
constexpr double PICTURE_SCALE = 0.45;
constexpr double SCORE_LIMIT = 999999;

} // namespace

// The frame starts LINE_HEIGHT down, leaving the strip above it for the score. A frame 120 high
// spans 25 to 145, and the name takes its last strip, 120 to 145.
FriendSlot::FriendSlot(const Texture& frame) : _frame{0, LINE_HEIGHT, frame.width(), frame.height()} {
    MemoryTracker::track(*this, "FriendSlot");
    add<Image>(frame)->y = _frame.y;

    const Friend& shown = randomSource().pick(FRIENDS);
    const double score = std::floor(randomSource().between(0, SCORE_LIMIT));
    const TextFormat format =
        TextUtils::format(TEXT_SIZE, WHITE, {GlowFilter{.color = Colors::DARK_BLUE, .blur = 4, .strength = 50}});
    Layout::text(*this, {0, 0, _frame.width, LINE_HEIGHT}, NumberUtils::numberFormat(score, 6), format);
    Layout::text(*this, {0, _frame.bottom() - LINE_HEIGHT, _frame.width, LINE_HEIGHT}, shown.name, format);

    loadPicture(*this, shown.picture, [this](const Texture& picture) { showPicture(picture); });
}

void FriendSlot::showPicture(const Texture& picture) {
    // Without a picture the slot keeps its frame, name and score.
    if (!picture) {
        error("error sending data");
        return;
    }
    const auto window = make<Sprite>();
    const auto face = window->add<Image>(picture);
    // Scaled before the mask is centred on the face's bounds, where a picture 200 wide then counts
    // as 90.
    face->setScale(PICTURE_SCALE);
    window->mask = make<Image>(Atlas::getGameTexture("result/Avatar_Circle"));
    Layout::align(*window->mask, Anchor::CENTER, face->bounds());
    Layout::align(*window, Anchor::CENTER, _frame);
    // Index 0 puts the picture behind the frame, so that it shows only through the hole.
    addChildAt(window, 0);
}

} // namespace vuzido
