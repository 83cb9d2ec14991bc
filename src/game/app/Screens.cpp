#include "game/app/Screens.h"

#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/screens/common/ZGLoader.h"
#include "game/shell/PageManager.h"
#include "game/shell/PopManager.h"

namespace vuzido {

namespace {

void registerPages([[maybe_unused]] PageManager& pages) {}

void registerPopups(PopManager& popups) {
    popups.addPop<ZGLoader>(Pops::LOADER);
}

} // namespace

void registerScreens() {
    registerPages(PageManager::getInstance());
    registerPopups(PopManager::getInstance());
}

} // namespace vuzido
