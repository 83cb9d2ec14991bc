/// One run of a program: its host, its clock and its single instances. A host makes it; there is one at a time.
///
///     PopManager& PopManager::getInstance() { return Runtime::service<PopManager>(); }
///
/// Nothing outlives the runtime, so a test can run a program, end it and run it again in the same process.
#pragma once

#include "platform/runtime/Clock.h"

#include <typeindex>

namespace vuzido {

class Host;

class Runtime final {
public:
    explicit Runtime(Host& host);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static bool exists();
    static Runtime& current();

    /// The run's single T, made from `args` at the first call. An Owner is made by make<T>(), so share() works on it.
    template <class T, class... Args>
    static T& service(Args&&... args) {
        if (T* known = findService<T>()) {
            return *known;
        }
        std::shared_ptr<T> made;
        if constexpr (std::is_base_of_v<Owner, T>) {
            made = make<T>(std::forward<Args>(args)...);
        } else {
            made = std::make_shared<T>(std::forward<Args>(args)...);
        }
        current()._services.emplace_back(typeid(T), made);
        return *made;
    }

    /// The run's single T, or null when there is none.
    template <class T>
    static T* findService() {
        return static_cast<T*>(current().find(typeid(T)));
    }

    /// Forgets the single T; the next service<T>() makes a new one.
    template <class T>
    static void dropService() {
        current().drop(typeid(T));
    }

    Host& host() { return _host; }
    Clock& clock() { return _clock; }

    /// Lets real time pass, as whole steps; the rest is carried over. Returns how many steps ran.
    int advance(double seconds);
    void step();

    /// A stopped runtime takes no steps: no input, timers, animations or frames.
    void setRunning(bool running) { _running = running; }
    bool running() const { return _running; }

    void keepUntilStepEnds(std::unique_ptr<Owner> retired) { _retired.push_back(std::move(retired)); }

    /// The host's notices that the program came to the foreground or left it.
    Signal<> activated;
    Signal<> deactivated;

private:
    void* find(std::type_index type) const;
    void drop(std::type_index type);
    void destroyRetired();

    Host& _host;
    std::vector<std::unique_ptr<Owner>> _retired;
    Clock _clock;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _services;
    double _owedSeconds = 0;
    bool _running = true;
};

} // namespace vuzido
