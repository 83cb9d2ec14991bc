#include "game/shell/Atlas.h"

#include "game/data/Config.h"
#include "game/data/ConstantesScenes.h"
#include "game/shell/Application.h"
#include "game/shell/Assets.h"
#include "game/shell/Popup.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Strings.h"

#include <utility>

namespace vuzido {

namespace {

struct Sheet {
    std::string name;
    std::string folder;
    std::string_view type = "png";
};

struct State {
    Atlas::Signals signals;
    std::string_view currentGroup;
    Owner loading;
    /// The world of the "game" group when no scene backdrop was loaded with it.
    std::string worldWithoutBackdrop;
};

State& state() {
    return Runtime::service<State>();
}

void startLoading(std::string_view group, const std::vector<Sheet>& sheets) {
    // A group is loaded whole, so that one world's walls can never be taken for another's.
    Assets::killInstance(group);
    Assets& assets = Assets::getInstance(group);
    for (const Sheet& sheet : sheets) {
        assets.enqueue(sheet.name, fmt::format("atlas/{}/{}", sheet.folder, Application::DEFINITION), sheet.type);
    }
    assets.load();
}

/// Makes a group that is loading, or has ended, the current one, and reports on it.
void await(std::string_view group, Callback callback) {
    Assets& assets = Assets::getInstance(group);
    state().currentGroup = group;
    Owner& loading = state().loading;
    loading.release();
    assets.addEventListener(Assets::PROGRESS, loading,
                            [&assets] { state().signals.progressed.emit(assets.ratio() * 100); });
    assets.addEventListener(Assets::FAILED, loading, [&assets] { Popup::showLoadFailure(assets.failedFile()); });
    assets.addEventListener(Assets::READY, loading, [callback = std::move(callback)] {
        state().loading.release();
        callback();
    });

    if (!assets.failedFile().empty()) {
        assets.dispatchEvent(Assets::FAILED);
    } else if (assets.ratio() == 1) {
        assets.dispatchEvent(Assets::READY);
    }
}

std::vector<Sheet> menuSheets() {
    return {{"menu", "menu"}, {"menu_background", "menu", "jpg"}, {"islands", "menu"}};
}

/// For the last group that a screen waits for: the loader stays a moment longer, which the GPU can put to use.
Callback uploadingFirst(std::vector<std::string_view> groups, Callback callback) {
    return [groups = std::move(groups), callback = std::move(callback)] {
        for (const std::string_view group : groups) {
            Assets::getInstance(group).uploadAhead();
        }
        callback();
    };
}

Texture reported(Texture texture, std::string_view name) {
    if (!texture) {
        state().signals.missing.emit(name);
    }
    return texture;
}

} // namespace

Atlas::Signals& Atlas::signals() {
    return state().signals;
}

void Atlas::init(const Owner& owner, Callback callback) {
    // The first page needs both groups, so they load side by side, and only report one after the other.
    startLoading(COMMON, {{"common", "common"}, {"common_background", "common", "jpg"}, {"shop", "shop"}});
    startLoading(MENU, menuSheets());
    await(COMMON,
          [ready = guarded(owner, uploadingFirst({MENU, COMMON}, std::move(callback)))] { await(MENU, ready); });
}

void Atlas::initMenu(const Owner& owner, Callback callback) {
    startLoading(MENU, menuSheets());
    await(MENU, guarded(owner, uploadingFirst({MENU}, std::move(callback))));
}

void Atlas::initGame(const Level& level, const Owner& owner, Callback callback) {
    const std::string character(Config::CHARACTERS.at(static_cast<std::size_t>(level.character)));
    const std::string world(Config::WORLDS_NAME.at(static_cast<std::size_t>(level.world)));
    std::vector<Sheet> sheets{{"game", "game"}, {character, "character"}, {world, "scenes/" + world}};
    const std::string scene = ConstantesScenes::sceneName(world, level.scene);
    if (!scene.empty()) {
        sheets.push_back({ConstantesScenes::formatSceneName(scene), "scenes/" + world, "jpg"});
    }
    state().worldWithoutBackdrop = scene.empty() ? world : "";
    startLoading(GAME, sheets);
    await(GAME, guarded(owner, uploadingFirst({GAME}, std::move(callback))));
}

void Atlas::killMenuAtlas() {
    Assets::killInstance(MENU);
}

void Atlas::killGameAtlas() {
    // Harmless, but worth a line: only the island worlds have a backdrop for each scene.
    if (const std::string world = std::exchange(state().worldWithoutBackdrop, {}); !world.empty()) {
        error("Atlas Error : enable to remove scene atlas for {} => No Scenes for that world ?", toUpper(world));
    }
    Assets::killInstance(GAME);
}

Texture Atlas::getTexture(std::string_view name) {
    return reported(findTexture(name), name);
}

std::vector<Texture> Atlas::getTextures(std::string_view clip) {
    auto textures = Assets::getInstance(state().currentGroup).getTextures(clip);
    return textures.empty() ? texturesOf(COMMON, clip) : textures;
}

Texture Atlas::findTexture(std::string_view name) {
    const Texture texture = Assets::getInstance(state().currentGroup).getTexture(name);
    return texture ? texture : Assets::getInstance(COMMON).getTexture(name);
}

Texture Atlas::textureOf(std::string_view group, std::string_view name) {
    return reported(Assets::getInstance(group).getTexture(name), name);
}

std::vector<Texture> Atlas::texturesOf(std::string_view group, std::string_view clip) {
    auto textures = Assets::getInstance(group).getTextures(clip);
    if (textures.empty()) {
        state().signals.missing.emit(clip);
    }
    return textures;
}

} // namespace vuzido
