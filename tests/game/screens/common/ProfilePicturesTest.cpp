/*
 * Checks how profile pictures are fetched, cached and dropped, with one photo served from a
 * made-up web address after 300 ms. The profile names an address, a load asks for it, and the
 * picture lands in a slot that stays filled until picturesOutdated empties it.
 */
#include "driver/GameDriver.h"
#include "game/player/Avatar.h"
#include "game/player/AvatarLoader.h"
#include "game/player/User.h"
#include "support/LocalBackend.h"

#include <gtest/gtest.h>

namespace vuzido {
namespace {

constexpr double PHOTO_WIDTH = 200, DEFAULT_FIGURE_WIDTH = 635;

class ProfilePictures : public testing::Test {
protected:
    ProfilePictures() {
        game.launch();
        photo = game.backend().answer({.url = "avatar/friend-1.png"}).body;
        // The intercept reads photo when a request comes in, so a test can swap the file between
        // loads.
        game.host().http().intercept = [this](const HttpRequest& request) {
            const bool remote = request.url == "https://photos.example/bea";
            return remote ? std::optional(ScriptedHttp::Reply{{200, photo}, 300}) : std::nullopt;
        };
        game.host().http().requests.clear();
    }

    static void nameInProfile(const char* key, const char* address) {
        // Pictures loaded before are dropped first; a slot still filled would be served from the
        // cache and the new address never tried.
        User::signals().picturesOutdated.emit();
        User::feed(Json::object({{key, address}}));
    }

    GameDriver game;
    std::string photo;
    Owner owner;
};

TEST_F(ProfilePictures, OverlappingRequestsLandInTheirOwnSlotsAndAreFetchedOnce) {
    nameInProfile("Avatar338x338", "https://photos.example/bea");
    AvatarLoader& avatars = AvatarLoader::getInstance();
    int heads = 0, announced = 0;
    avatars.addEventListener(AvatarLoader::READY, owner, [&] { ++announced; });
    avatars.load(true, true, owner, [&] { ++heads; });
    // The profile names only the round photo, so this load gets the 635 wide default figure.
    // Neither picture may land in the other's slot.
    avatars.load(true);
    game.pass(100);
    EXPECT_EQ(avatars.getRoundRefererAvatar(), nullptr);
    game.pass(400);
    EXPECT_EQ(avatars.getRefererAvatar()->width(), DEFAULT_FIGURE_WIDTH);
    EXPECT_EQ(avatars.getRoundRefererAvatar(0.5)->width(), PHOTO_WIDTH / 2);
    EXPECT_EQ(heads, 1);
    EXPECT_EQ(announced, 1);

    // Both pictures are cached by now, so READY comes at once and the number of requests stays at
    // two.
    avatars.load(true);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(game.host().http().requests.size(), 2U);

    // The picture of the account before must not land in the next one's cache.
    User::signals().picturesOutdated.emit();
    avatars.load(true, true);
    User::signals().picturesOutdated.emit();
    game.pass(500);
    EXPECT_EQ(avatars.getRefererAvatar(), nullptr);
    EXPECT_EQ(avatars.getRoundRefererAvatar(), nullptr);
}

TEST_F(ProfilePictures, OnlyASoundPictureFromTheWebIsTaken) {
    AvatarLoader& avatars = AvatarLoader::getInstance();
    // The second address is one that the backend does answer, as the fixture shows, so only a
    // refusal explains that no request is sent.
    for (const char* address : {"file:///etc/passwd", "avatar/friend-1.png", "ftp://photos.example/bea"}) {
        nameInProfile("ProfileImage800x1200", address);
        avatars.load(true);
        game.pass(500);
    }
    EXPECT_TRUE(game.host().http().requests.empty());

    nameInProfile("ProfileImage800x1200", "https://photos.example/bea");
    const std::string sound = photo;
    // The files are the photo cut to 100 bytes, the photo padded by 9 MiB of spaces and the photo
    // as it is. The good one comes last, since a filled slot would not fetch again.
    for (const std::string& file : {sound.substr(0, 100), sound + std::string(9 << 20, ' '), sound}) {
        photo = file;
        avatars.load(true);
        game.pass(500);
        EXPECT_EQ(avatars.getRefererAvatar() != nullptr, file == sound) << file.size();
    }
}

TEST_F(ProfilePictures, TheSpriteWorksAgainAfterItsHolderDisposedOfIt) {
    nameInProfile("Avatar338x338", "https://photos.example/bea");
    Avatar& avatar = Avatar::getInstance();
    avatar.load(Avatar::ROUND_REFERER);
    avatar.dispose();
    avatar.load(Avatar::REFERER);
    game.pass(500);
    // One child: the load that dispose cut off must not add its picture as well.
    EXPECT_EQ(avatar.numChildren(), 1);
    EXPECT_EQ(avatar.width(), DEFAULT_FIGURE_WIDTH);

    // The photo is framed, although the picture asked for last was a default one.
    EXPECT_GT(avatar.getRoundAvatar()->numChildren(), 1);
    User::signals().picturesOutdated.emit();
    EXPECT_EQ(avatar.getRoundAvatar(), nullptr);
}

} // namespace
} // namespace vuzido
