/*
 * Walks the text once from left to right with the colour and weight in force as its state, and
 * gives both to each character it appends. Plain text goes straight to the decoder. In HTML, tags
 * change that state or add a line break, and entities add one character.
 */
#include "platform/display/text/Markup.h"

#include "platform/runtime/Strings.h"

#include <array>
#include <charconv>

namespace vuzido {

namespace {

std::optional<char32_t> entityCharacter(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, char32_t>, 6> NAMED{
        {{"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", 0xA0}}};
    for (const auto& [known, character] : NAMED) {
        if (name == known) {
            return character;
        }
    }
    std::uint32_t code = 0;
    // Decimal codes only: #65 gives A, while #x41 fails at the x and stays in the text as written.
    if (name.starts_with('#') && std::from_chars(name.data() + 1, name.data() + name.size(), code).ec == std::errc()) {
        return code;
    }
    return std::nullopt;
}

class Reader final {
public:
    explicit Reader(const TextFormat& format) : _colors{format.color}, _boldness(format.bold ? 1 : 0) {}

    void plain(std::string_view text) {
        for (const char32_t character : decodeUtf8(text)) {
            append(character);
        }
    }

    void html(std::string_view text) {
        for (auto mark = text.find_first_of("<&"); mark != std::string_view::npos; mark = text.find_first_of("<&")) {
            plain(text.substr(0, mark));
            text.remove_prefix(mark);
            const bool isTag = text.front() == '<';
            const auto end = text.find(isTag ? '>' : ';');
            const bool understood = end != std::string_view::npos &&
                                    (isTag ? tag(toLower(text.substr(1, end - 1))) : entity(text.substr(1, end - 1)));
            // A mark without its end is ordinary text, and so is an unknown entity: in "a & b; c"
            // only the & is taken, and reading goes on right after it.
            if (!understood) {
                plain(text.substr(0, 1));
            }
            text.remove_prefix(understood ? end + 1 : 1);
        }
        plain(text);
    }

    std::vector<StyledCharacter> result;

private:
    void append(char32_t character) { result.push_back({character, _colors.back(), _boldness > 0}); }

    bool entity(std::string_view name) {
        const auto character = entityCharacter(name);
        if (character) {
            append(*character);
        }
        return character.has_value();
    }

    bool tag(std::string_view content) {
        // The search starts at 1 to keep a closing tag's slash: "/b" stays whole, while "br/" and
        // "br /" both give "br".
        const std::string_view name = content.substr(0, content.find_first_of(" /", 1));
        if (name == "br") {
            append(U'\n');
        } else if (name == "b" || name == "/b") {
            _boldness += name == "b" ? 1 : -1;
        } else if (name == "font") {
            // Starts as the colour in force, which from_chars leaves alone when it reads no
            // number. Such a tag still pushes an entry for its closing tag to pop.
            Rgb color = _colors.back();
            if (const auto hash = content.find('#'); hash != std::string_view::npos) {
                std::from_chars(content.data() + hash + 1, content.data() + content.size(), color, 16);
            }
            _colors.push_back(color);
        } else if (name == "/font" && _colors.size() > 1) {
            _colors.pop_back();
        }
        return true;
    }

    // Never empty: the format's colour stays at the bottom, however many closing tags come.
    std::vector<Rgb> _colors;
    int _boldness;
};

} // namespace

std::vector<StyledCharacter> readMarkup(std::string_view text, const TextFormat& format) {
    Reader reader(format);
    if (format.html) {
        reader.html(text);
    } else {
        reader.plain(text);
    }
    return std::move(reader.result);
}

} // namespace vuzido
