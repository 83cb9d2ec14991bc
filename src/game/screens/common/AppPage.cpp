/*
 * Builds a page's content once the base class has shown it, and takes it down before the base
 * class hides it.
 */
#include "game/screens/common/AppPage.h"

#include "game/data/MemoryTracker.h"

namespace vuzido {

AppPage::AppPage() {
    MemoryTracker::track(*this, "Page");
}

void AppPage::show(const ScreenParams& params) {
    AbstractPage::show(params);
    construct();
}

void AppPage::hide() {
    destroy();
    AbstractPage::hide();
}

void AppPage::destroy() {
    removeChildren(true);
    AbstractPage::destroy();
}

} // namespace vuzido
