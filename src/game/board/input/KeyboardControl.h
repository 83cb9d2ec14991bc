/// Calls functions when keys go down or up, and knows which are held. The mouse button counts as the key MOUSE.
#pragma once

#include "platform/display/DisplayObject.h"

#include <map>

namespace vuzido {

class KeyboardControl final : public Owner {
public:
    static constexpr int MOUSE = -999;

    /// `container` hears the keys, and must outlive this object: the stage does both.
    explicit KeyboardControl(DisplayObject& container) : _container(container) {}

    /// Replaces the function that the key had.
    void notify(int code, Callback callback, bool down = true) { _functions[{code, down}] = std::move(callback); }
    void removeNotify(int code, bool down = true) { _functions.erase({code, down}); }

    void start();
    /// Stops hearing the keys, but not the mouse button.
    void stop();
    bool isDown(int code) const;

private:
    void onKey(int code, bool down);

    DisplayObject& _container;
    std::map<std::pair<int, bool>, Callback> _functions;
    std::vector<int> _keys;
    bool _running = false;
};

} // namespace vuzido
