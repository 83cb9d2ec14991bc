/*
 * Starts the editor in a web page by way of launchTool().
 */
#include "admin/editor/Editor.h"
#include "platform/hosts/web/RunInPage.h"
#include "programs/LaunchTool.h"

int main() {
    vuzido::runInPage(vuzido::launchTool<vuzido::admin::Editor>);
}
