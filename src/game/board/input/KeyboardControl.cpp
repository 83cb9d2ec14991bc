/*
 * Feeds key events and touches on the container into onKey as a code with a down flag. onKey runs
 * the function registered for that pair, then updates the held codes that isDown searches.
 */
#include "game/board/input/KeyboardControl.h"

namespace vuzido {

void KeyboardControl::start() {
    release();
    _keys.clear();
    _running = true;
    for (const std::string_view type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP}) {
        _container.addEventListener<KeyboardEvent>(type, *this, [this](const KeyboardEvent& event) {
            if (_running) {
                onKey(event.keyCode, event.type == KeyboardEvent::KEY_DOWN);
            }
        });
    }
    _container.onTouch(*this, [this](const TouchEvent& event) {
        if (const TouchPhase phase = event.touch.phase; phase == TouchPhase::Began || phase == TouchPhase::Ended) {
            onKey(MOUSE, phase == TouchPhase::Began);
        }
    });
}

void KeyboardControl::stop() {
    _keys.clear();
    _running = false;
}

bool KeyboardControl::isDown(int code) const {
    return std::find(_keys.begin(), _keys.end(), code) != _keys.end();
}

void KeyboardControl::onKey(int code, bool down) {
    // The function runs before the held keys change, so during a first press isDown is still false
    // for that key.
    if (const auto found = _functions.find({code, down}); found != _functions.end()) {
        const Callback function = found->second; // It may replace itself.
        function();
    }
    if (!down) {
        // A repeated press adds no second entry, so one release is enough.
        std::erase(_keys, code);
    } else if (!isDown(code)) {
        _keys.push_back(code);
    }
}

} // namespace vuzido
