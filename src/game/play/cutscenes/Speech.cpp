/*
 * Types a text into a field character by character, and erases it the same way from the end.
 * play() and clear() each start one interval that calls type() or erase() until complete() stops
 * it and sends Event::COMPLETE. Starting one of them ends the other, as both share the ticker.
 */
#include "game/play/cutscenes/Speech.h"

#include "platform/runtime/Clock.h"

namespace vuzido {
namespace {

constexpr std::size_t MARK_LENGTH = 5;
constexpr double PAUSE_UNIT_MS = 500;

/// The length of the pause whose mark opens `text`.
std::optional<double> pauseAt(std::string_view text) {
    // The length is tested first, so that the later look-ups stay within the text. "%%3%%" gives 3
    // × 500 = 1500 ms; a malformed mark is typed as plain text.
    const bool isMark = text.size() >= MARK_LENGTH && text.starts_with("%%") && text.substr(3).starts_with("%%") &&
                        text[2] >= '0' && text[2] <= '9';
    return isMark ? std::optional((text[2] - '0') * PAUSE_UNIT_MS) : std::nullopt;
}

/// A character is typed and erased whole, however many bytes of UTF-8 it takes.
bool continuesCharacter(char byte) {
    // In UTF-8 each byte after the first of a character has the form 10xxxxxx. "é" is C3 A9, and
    // only A9 matches.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

Speech::Speech(Ref<TextField> field, double speed) : _field(std::move(field)), _message(_field->text()), _speed(speed) {
    _field->setText("");
}

void Speech::play() {
    _index = 0;
    _field->setText("");
    run(&Speech::type);
}

void Speech::clear() {
    run(&Speech::erase);
}

void Speech::dispose() {
    stop();
    removeEventListeners();
}

void Speech::run(void (Speech::*tick)()) {
    stop();
    // A pause left over from an interrupted run would otherwise hold up the next one.
    _waitEnd.reset();
    _ticker = setInterval(*this, _speed, [this, tick] { (this->*tick)(); });
}

void Speech::type() {
    if (_waitEnd) {
        if (gameTime() >= *_waitEnd) {
            _waitEnd.reset();
        }
    } else if (_index >= _message.size()) {
        complete();
    } else if (const auto pause = pauseAt(std::string_view(_message).substr(_index))) {
        _index += MARK_LENGTH;
        // The mark is skipped at once, and the following ticks type nothing until this time has
        // come.
        _waitEnd = gameTime() + *pause;
    } else {
        std::string typed = _field->text();
        do {
            typed += _message[_index++];
        } while (_index < _message.size() && continuesCharacter(_message[_index]));
        _field->setText(typed);
    }
}

void Speech::erase() {
    std::string left = _field->text();
    while (!left.empty()) {
        const char last = left.back();
        left.pop_back();
        // Bytes go from the back until a leading byte has gone too, which takes away exactly one
        // character.
        if (!continuesCharacter(last)) {
            break;
        }
    }
    _field->setText(left);
    if (left.empty()) {
        complete();
    }
}

void Speech::complete() {
    // The ticker stops before the event goes out, so a listener may start play() or clear() at
    // once without having its new ticker stopped.
    stop();
    dispatchEvent(Event::COMPLETE);
}

} // namespace vuzido
