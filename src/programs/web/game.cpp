/*
 * Starts Main in a web page by way of launch().
 */
#include "game/app/Main.h"
#include "platform/hosts/web/RunInPage.h"
#include "programs/Launch.h"

int main() {
    vuzido::runInPage(vuzido::launch<vuzido::Main>);
}
