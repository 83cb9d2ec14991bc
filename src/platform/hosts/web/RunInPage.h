/// The whole of a web program's main():
///
///     int main() { runInPage([] { return make<Demo>(); }); }
///
/// It returns at once. From then on the page's scripts drive the engine, for as long as the page is open.
#pragma once

#include "platform/display/Engine.h"

namespace vuzido {

void runInPage(const ProgramFactory& program);

} // namespace vuzido
