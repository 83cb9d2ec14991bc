/*
 * Fills the page and popup managers with the classes they can open, each under an id. Other code
 * then opens a screen by its id alone, as `Starter` does with the loader, the home page and the
 * upgrade page. Registration therefore has to come before the first `open`. It also reads the
 * platform and release flags, so those must be settled by then; a later change does not alter what
 * is registered.
 */
#include "game/app/Screens.h"

#include "game/data/Config.h"
#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/screens/account/BonusCode.h"
#include "game/screens/account/Congrats.h"
#include "game/screens/account/ErrorPop.h"
#include "game/screens/account/IPReferred.h"
#include "game/screens/account/Login.h"
#include "game/screens/account/Profile.h"
#include "game/screens/account/Register.h"
#include "game/screens/account/ThankYou.h"
#include "game/screens/account/Welcome.h"
#include "game/screens/characters/CharacterSelection.h"
#include "game/screens/common/ZGLoader.h"
#include "game/screens/home/Home.h"
#include "game/screens/home/MessageCenter.h"
#include "game/screens/home/Tutorial.h"
#include "game/screens/home/Upgrade.h"
#include "game/screens/level/BubbleUpgrade.h"
#include "game/screens/level/Game.h"
#include "game/screens/level/MatchingPrizes.h"
#include "game/screens/level/Pause.h"
#include "game/screens/level/PrizeEntries.h"
#include "game/screens/level/QuickWon.h"
#include "game/screens/level/Result.h"
#include "game/screens/level/TutorialSuccess.h"
#include "game/screens/map/Map.h"
#include "game/screens/prizes/Gift.h"
#include "game/screens/prizes/PhysicalPrize.h"
#include "game/screens/prizes/Prize.h"
#include "game/screens/shop/GemsShop.h"
#include "game/screens/shop/Inventory.h"
#include "game/screens/shop/InventoryShop.h"
#include "game/screens/shop/Shop.h"
#include "game/shell/PageManager.h"
#include "game/shell/PopManager.h"

namespace vuzido {

namespace {

// The class is a template argument and the id an ordinary one, so the compiler does not notice
// when the two are mismatched. A new page needs its line here before anything opens its id.
void registerPages(PageManager& pages) {
    pages.addPage<Home>(Pages::HOME);
    pages.addPage<Tutorial>(Pages::TUTORIAL);
    pages.addPage<CharacterSelection>(Pages::CHARACTER_SELECTION);
    pages.addPage<Game>(Pages::GAME);
    pages.addPage<Map>(Pages::MAP);
    pages.addPage<MessageCenter>(Pages::MESSAGE_CENTER);
    pages.addPage<Upgrade>(Pages::UPGRADE);
}

// Popups have a manager of their own, apart from the pages, so that one can open over a page
// without replacing it. Start-up opens the loader from this list right after registration.
void registerPopups(PopManager& popups) {
    popups.addPop<Shop>(Pops::SHOP);
    popups.addPop<Pause>(Pops::PAUSE);
    popups.addPop<Result>(Pops::RESULT);
    popups.addPop<ZGLoader>(Pops::LOADER);
    popups.addPop<Register>(Pops::REGISTER);
    popups.addPop<Login>(Pops::LOGIN);
    popups.addPop<Welcome>(Pops::WELCOME);
    popups.addPop<ThankYou>(Pops::THANK_YOU);
    popups.addPop<BubbleUpgrade>(Pops::BUBBLE_UPGRADE);
    popups.addPop<BonusCode>(Pops::BONUS_CODE);
    popups.addPop<ErrorPop>(Pops::ERROR);
    popups.addPop<Congrats>(Pops::CONGRATS);
    popups.addPop<Profile>(Pops::PROFILE);
    popups.addPop<MatchingPrizes>(Pops::MATCHING_PRIZES);
    popups.addPop<Inventory>(Pops::INVENTORY);
    popups.addPop<QuickWon>(Pops::QUICK_WON);
    popups.addPop<PhysicalPrize>(Pops::PHYSICAL_PRIZE);
    popups.addPop<TutorialSuccess>(Pops::TUTORIAL_SUCCESS);
    popups.addPop<PrizeEntries>(Pops::PRIZE_ENTRIES);
    popups.addPop<Prize>(Pops::PRIZE);
    popups.addPop<Gift>(Pops::GIFT);
    popups.addPop<InventoryShop>(Pops::INVENTORY_SHOP);
    popups.addPop<IPReferred>(Pops::IP_REFERRED);
    // In a web release this id has no class behind it, so code that opens the gems shop has to
    // make the same test first. A development build on the web does have it, as mobile does.
    if (Application::MOBILE_MODE || !Config::DISTRIBUTION) {
        popups.addPop<GemsShop>(Pops::INAPP_SHOP);
    }
}

} // namespace

// Called once by `Starter::start`, after both managers have been given their layers.
void registerScreens() {
    registerPages(PageManager::getInstance());
    registerPopups(PopManager::getInstance());
}

} // namespace vuzido
