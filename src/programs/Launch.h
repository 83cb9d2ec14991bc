/// How every program begins, on any host: with its settings read.
///
///     host.run(launch<Main>);
#pragma once

#include "game/data/Settings.h"
#include "platform/runtime/Owner.h"
#include "platform/runtime/host/Host.h"

namespace vuzido {

template <class Program>
Ref<Owner> launch() {
    Settings::load(host().parameters());
    return make<Program>();
}

} // namespace vuzido
