/*
 * Silences a retired object at once, then leaves its memory to the runtime, and ties callbacks to
 * owners through a shared token.
 */
#include "platform/runtime/Owner.h"

#include "platform/runtime/Runtime.h"

namespace vuzido {

void Retirement::operator()(Owner* object) const {
    std::unique_ptr<Owner> retired(object);
    retired->retire();
    // With no runtime, `retired` destroys the object on return.
    if (Runtime::exists()) {
        Runtime::current().keepUntilStepEnds(std::move(retired));
    }
}

Bond::Bond(const Owner& owner) {
    // Null before the first bond and after release(); a fresh token leaves older bonds expired.
    if (!owner._token) {
        owner._token = std::make_shared<char>();
    }
    _token = owner._token;
}

bool Binding::active() const {
    const auto bond = _bond.lock();
    return bond && bond->holds();
}

void Binding::cancel() {
    if (const auto bond = _bond.lock()) {
        bond->cut();
    }
}

} // namespace vuzido
