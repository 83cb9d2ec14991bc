/// Types a message into a text field, one character a tick, and sends Event::COMPLETE when it is all there.
/// A mark such as "%%3%%" in the message is not shown: it holds the typing for that many half seconds.
#pragma once

#include "platform/display/text/TextField.h"

namespace vuzido {

class Speech final : public EventDispatcher {
public:
    /// Takes the field's text as its message, and empties the field. `speed` is the tick in milliseconds.
    explicit Speech(Ref<TextField> field, double speed = 10);

    const std::string& getMessage() const { return _message; }
    void setMessage(std::string message) { _message = std::move(message); }

    /// Types the message from its start.
    void play();
    void stop() { _ticker.cancel(); }
    /// Erases the field from its end, and sends Event::COMPLETE when it is empty.
    void clear();
    /// The field keeps its text.
    void dispose();

    bool isWaiting() const { return _waitEnd.has_value(); }

private:
    void run(void (Speech::*tick)());
    void type();
    void erase();
    void complete();

    Ref<TextField> _field;
    std::string _message;
    double _speed;
    std::size_t _index = 0;
    std::optional<double> _waitEnd; ///< In game time.
    Binding _ticker;
};

} // namespace vuzido
