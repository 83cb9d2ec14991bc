/// A typed, synchronous notification.
///
///     Signal<double> progressed;
///     progressed.connect(*this, [this](double ratio) { ... });
///     progressed.emit(0.5);
///
/// Slots run in the order they were connected. A slot may connect, disconnect, emit again or destroy the signal;
/// slots connected during an emission first hear the next one. Emitting allocates nothing.
#pragma once

#include "platform/runtime/Owner.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace vuzido {

using Callback = std::function<void()>;

template <class... Args>
class Signal final {
public:
    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;
    ~Signal() { disconnectAll(); }

    Binding connect(const Owner& owner, std::function<void(Args...)> call) {
        if (!_state) {
            _state = std::make_shared<State>();
        }
        if (_state->slots.size() == _state->slots.capacity()) {
            _state->sweep();
        }
        return Binding(_state->slots.emplace_back(std::make_shared<Slot>(owner, std::move(call))));
    }

    void disconnect(const Owner& owner) {
        cutIf([&](const Slot& slot) { return slot.belongsTo(owner); });
    }

    void disconnectAll() {
        cutIf([](const Slot&) { return true; });
    }

    bool connected() const {
        return _state &&
               std::any_of(_state->slots.begin(), _state->slots.end(), [](const auto& slot) { return slot->holds(); });
    }

    void emit(Args... args) const {
        if (!_state) {
            return;
        }
        const Emission emission(_state);
        const auto& slots = emission.state->slots;
        for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
            if (slots[i]->holds()) {
                slots[i]->call(args...);
            }
        }
    }

private:
    struct Slot final : Bond {
        Slot(const Owner& owner, std::function<void(Args...)> function) : Bond(owner), call(std::move(function)) {}
        std::function<void(Args...)> call;
    };

    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int emissions = 0;

        void sweep() {
            if (emissions > 0) {
                return;
            }
            // A dying slot's captures can reach back into this signal, so they die only once the list is whole.
            std::vector<std::shared_ptr<Slot>> dead;
            for (auto& slot : slots) {
                if (!slot->holds()) {
                    dead.push_back(std::move(slot));
                }
            }
            if (!dead.empty()) {
                std::erase(slots, nullptr);
            }
        }
    };

    /// Keeps the slots in place while they are being called.
    struct Emission {
        explicit Emission(std::shared_ptr<State> emitting) : state(std::move(emitting)) { ++state->emissions; }
        ~Emission() {
            --state->emissions;
            state->sweep();
        }
        std::shared_ptr<State> state;
    };

    template <class Predicate>
    void cutIf(Predicate matches) {
        if (const auto state = _state) {
            for (const auto& slot : state->slots) {
                if (matches(*slot)) {
                    slot->cut();
                }
            }
            state->sweep();
        }
    }

    std::shared_ptr<State> _state;
};

} // namespace vuzido
