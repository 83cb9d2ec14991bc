/// Lifetimes, solved once.
///
/// Every listener, timer, tween and request is given an Owner, and is dropped when that owner dies or calls
/// release(). A callback may therefore capture its owner's `this`. An Owner can be a base class, or a member that
/// stands for a shorter span such as "this level" or "this request".
///
/// Objects that may be let go from inside their own callbacks are created with make<T>(). When the last Ref to one
/// goes, it falls silent at once, but its memory stays valid until the clock's current step has ended. So a button
/// can close the popup that holds it, and the code further up the stack still returns through live objects.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace vuzido {

template <class T>
using Ref = std::shared_ptr<T>;

class Owner : public std::enable_shared_from_this<Owner> {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    /// Drops everything bound to this owner so far. New things can be bound afterwards.
    void release() { _token.reset(); }

protected:
    /// Runs when the last Ref to an object from make<T>() goes; the destructor follows at the end of the step.
    virtual void retire() { release(); }

private:
    friend class Bond;
    friend struct Retirement;

    mutable std::shared_ptr<const void> _token;
};

/// The deleter behind make<T>().
struct Retirement {
    void operator()(Owner* object) const;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    static_assert(std::is_base_of_v<Owner, T>, "make<T>() is for owners; use std::make_shared for plain records");
    return Ref<T>(std::make_unique<T>(std::forward<Args>(args)...).release(), Retirement{});
}

/// A further Ref to an object from make<T>(). Not for use in its constructor.
template <class T>
Ref<T> share(T& object) {
    return std::static_pointer_cast<T>(object.shared_from_this());
}

/// The tie between one callback and its owner, held by whoever will make the call.
class Bond {
public:
    explicit Bond(const Owner& owner);

    bool holds() const { return !_token.expired(); }
    bool belongsTo(const Owner& owner) const { return holds() && _token.lock() == owner._token; }
    void cut() { _token.reset(); }

private:
    std::weak_ptr<const void> _token;
};

/// A handle on one listener, timer or request, for ending it early. Dropping the handle ends nothing.
class Binding final {
public:
    Binding() = default;
    explicit Binding(const std::shared_ptr<Bond>& bond) : _bond(bond) {}

    bool active() const;
    void cancel();

private:
    std::weak_ptr<Bond> _bond;
};

/// Wraps a callback so that it does nothing once `owner` has gone: for handing `this` to code that may outlive it.
template <class Callback>
auto guarded(const Owner& owner, Callback callback) {
    return [bond = Bond(owner), callback = std::move(callback)](auto&&... args) {
        if (bond.holds()) {
            callback(std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace vuzido
