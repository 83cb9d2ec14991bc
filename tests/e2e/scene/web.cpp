/*
 * Hands the page a factory for the scene, not a built one.
 */
#include "TestScene.h"
#include "platform/hosts/web/RunInPage.h"

int main() {
    vuzido::runInPage(vuzido::make<vuzido::TestScene>);
}
