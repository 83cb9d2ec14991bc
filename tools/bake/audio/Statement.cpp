/*
 * Breaks a text source into statements, one a line, and gives their readers checked access to
 * words and options. A bad value goes to fail(), which adds the line number and throws, so the
 * code after a check can rely on the value. The scores and recipes share these readers, as well as
 * the splitting of words and the naming of notes.
 */
#include "bake/audio/Statement.h"

#include "bake/support/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace vuzido::bake {

void Statement::fail(const std::string& reason) const {
    // Must not return: callers dereference what they have just checked right after the call.
    throw std::runtime_error(fmt::format("line {}: {}", line, reason));
}

void Statement::allowOptions(std::initializer_list<std::string_view> names) const {
    for (const auto& [name, value] : options) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            fail(fmt::format("'{}' has no option '{}'", keyword, name));
        }
    }
}

const std::string& Statement::word(size_t index) const {
    if (index >= words.size()) {
        fail(fmt::format("a value is missing after '{}'", keyword));
    }
    // A reference into this statement, so it is valid only as long as the statement is.
    return words[index];
}

std::string Statement::text(const std::string& option, const std::string& fallback) const {
    const auto found = options.find(option);
    return found == options.end() ? fallback : found->second;
}

double Statement::number(const std::string& option, double fallback, Range range) const {
    // The fallback is returned as it is, without a check against the range.
    return options.contains(option) ? toNumber(options.at(option), range) : fallback;
}

double Statement::toNumber(const std::string& text, Range range) const {
    const auto value = parseNumber(text);
    // Written as a negated test so that a NaN, for which both comparisons are false, is refused as
    // well.
    if (!value || !(*value >= range.least && *value <= range.most)) {
        fail(fmt::format("'{}' is not a number from {} to {}", text, range.least, range.most));
    }
    return *value;
}

int Statement::toKey(const std::string& noteName) const {
    const auto key = keyOf(noteName);
    if (!key) {
        fail(fmt::format("'{}' is not a note", noteName));
    }
    return *key;
}

std::vector<Statement> readStatements(std::istream& source) {
    std::vector<Statement> statements;
    std::string text;
    // Blank and comment lines are counted too, so that messages match the file.
    for (int line = 1; std::getline(source, text); ++line) {
        Statement statement{.line = line};
        std::istringstream words(text);
        // A `#` starts a comment only at the front of a word, which leaves `f#4` whole.
        for (std::string word; words >> word && word.front() != '#';) {
            if (statement.keyword.empty()) {
                statement.keyword = word;
            } else if (const size_t equals = word.find('='); equals != std::string::npos) {
                // Split at the first `=`; a repeated option keeps its last value.
                statement.options[word.substr(0, equals)] = word.substr(equals + 1);
            } else {
                statement.words.push_back(word);
            }
        }
        if (!statement.keyword.empty()) {
            statements.push_back(std::move(statement));
        }
    }
    return statements;
}

std::vector<std::string> splitAt(const std::string& text, char separator) {
    // There is at least one piece, even for an empty text, so callers may take the front unasked.
    // Separators side by side or at an end give empty pieces.
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

std::optional<int> keyOf(std::string_view noteName) {
    // A letter's position is its distance in semitones from c; the blanks stand for the black
    // keys.
    constexpr std::string_view SEMITONES = "c d ef g a b";
    // The length is tested first, as back() and the cut below need a letter and an octave digit.
    if (noteName.size() < 2 || noteName.back() < '0' || noteName.back() > '8') {
        return std::nullopt;
    }
    const size_t semitone = SEMITONES.find(noteName.front());
    const std::string_view accidental = noteName.substr(1, noteName.size() - 2);
    if (semitone == std::string_view::npos || !(accidental.empty() || accidental == "#" || accidental == "b")) {
        return std::nullopt;
    }
    // `a4` gives 12 * 5 + 9 = 69, and `bb3` gives 12 * 4 + 11 - 1 = 58.
    return 12 * (noteName.back() - '0' + 1) + static_cast<int>(semitone) + (accidental == "#") - (accidental == "b");
}

} // namespace vuzido::bake
