#pragma once

/// One line of a score or a recipe: a keyword, then plain words and `name=value` options.
/// A word that begins with `#` starts a comment.

#include <initializer_list>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuzido::bake {

struct Statement {
    /// The values that a number may take.
    struct Range {
        double least;
        double most;
    };

    int line = 0;
    std::string keyword;
    std::vector<std::string> words;
    std::map<std::string, std::string> options;

    /// Throws std::runtime_error, naming this line.
    [[noreturn]] void fail(const std::string& reason) const;
    /// Fails on any other option, so that a misspelt one is not silently ignored.
    void allowOptions(std::initializer_list<std::string_view> names) const;

    const std::string& word(size_t index) const;
    std::string text(const std::string& option, const std::string& fallback) const;
    double number(const std::string& option, double fallback, Range range) const;
    double toNumber(const std::string& text, Range range) const;
    int toKey(const std::string& noteName) const;
};

std::vector<Statement> readStatements(std::istream& source);

std::vector<std::string> splitAt(const std::string& text, char separator);

/// The MIDI key of a note name such as `c4` (60), `f#5` or `bb2`.
std::optional<int> keyOf(std::string_view noteName);

} // namespace vuzido::bake
