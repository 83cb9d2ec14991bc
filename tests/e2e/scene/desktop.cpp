#include "TestScene.h"
#include "platform/hosts/desktop/DesktopHost.h"

/// The last argument is the data folder.
int main(int argc, char** argv) {
    using namespace vuzido;
    DesktopHost({.title = "Test scene", .dataFolder = argv[argc - 1]}).run(make<TestScene>);
}
