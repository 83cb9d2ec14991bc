/// The game's pictures, in three groups: "common" stays for the whole run; "menu" and "game" take turns.
///
/// A callback runs once its group has loaded, unless its owner has gone or a later load has replaced it. A file that
/// cannot be loaded ends in a locked message that names it.
#pragma once

#include "platform/display/Texture.h"
#include "platform/runtime/Signal.h"

namespace vuzido {

class Atlas final {
public:
    /// What a level needs beside the board: ids and indexes as the player record holds them.
    struct Level {
        int character = 0;
        int world = 0;
        int scene = 0;
    };

    struct Signals {
        Signal<double> progressed;        ///< In percent of the group that is loading.
        Signal<std::string_view> missing; ///< A texture or a clip was asked for, and nothing has it.
    };

    Atlas() = delete;
    static Signals& signals();

    /// Loads "common" and "menu".
    static void init(const Owner& owner, Callback callback);
    static void initMenu(const Owner& owner, Callback callback);
    static void initGame(const Level& level, const Owner& owner, Callback callback);
    static void killMenuAtlas();
    static void killGameAtlas();

    /// From the group whose loading started last, or else from "common". Null or empty when neither has it. A clip's
    /// frames are the texture of its very name and those of its name followed by digits (ClipFrames.h).
    static Texture getTexture(std::string_view name);
    static std::vector<Texture> getTextures(std::string_view clip);
    /// The same as getTexture(), for a picture that may well not exist.
    static Texture findTexture(std::string_view name);

    /// These name the group that the caller depends on.
    static Texture getCommonTexture(std::string_view name) { return textureOf(COMMON, name); }
    static Texture getCommonBackground(std::string_view name) { return textureOf(COMMON, name); }
    static Texture getShopTexture(std::string_view name) { return textureOf(COMMON, name); }
    static Texture getMenuTexture(std::string_view name) { return textureOf(MENU, name); }
    static Texture getMenuBackground(std::string_view name) { return textureOf(MENU, name); }
    static Texture getIslandsTexture(std::string_view name) { return textureOf(MENU, name); }
    static Texture getGameTexture(std::string_view name) { return textureOf(GAME, name); }
    static Texture getWorldTexture(std::string_view name) { return textureOf(GAME, name); }
    static Texture getSceneTexture(std::string_view name) { return textureOf(GAME, name); }
    static std::vector<Texture> getCommonTextures(std::string_view clip) { return texturesOf(COMMON, clip); }
    static std::vector<Texture> getShopTextures(std::string_view clip) { return texturesOf(COMMON, clip); }
    static std::vector<Texture> getCharacterTextures(std::string_view clip) { return texturesOf(GAME, clip); }
    static std::vector<Texture> getGameTextures(std::string_view clip) { return texturesOf(GAME, clip); }

private:
    static constexpr std::string_view COMMON = "common";
    static constexpr std::string_view MENU = "menu";
    static constexpr std::string_view GAME = "game";

    static Texture textureOf(std::string_view group, std::string_view name);
    static std::vector<Texture> texturesOf(std::string_view group, std::string_view clip);
};

} // namespace vuzido
