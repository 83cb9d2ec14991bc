/*
 * Builds the text of a C++ source in which each resource is one array entry of name, bytes with
 * their size, and density, in the order given. Names and bytes both go through literal().
 */
#include "bake/ResourceSource.h"

#include <fmt/core.h>

namespace vuzido::bake {
namespace {

constexpr std::size_t BYTES_A_LINE = 256;

/// Compilers read a string literal many times faster than a list of numbers.
std::string literal(std::string_view bytes) {
    std::string text = "\"";
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        const auto byte = static_cast<unsigned char>(bytes[index]);
        // Adjacent literals are joined by the compiler, so the break adds no byte.
        if (index > 0 && index % BYTES_A_LINE == 0)
            text += "\"\n\"";
        // The question mark is escaped too, lest two of them start a trigraph. Escapes have three
        // octal digits, the most C++ reads, so a digit that follows stays apart: byte 200 becomes
        // \310.
        if (byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\' && byte != '?')
            text += bytes[index];
        else
            text += {'\\', static_cast<char>('0' + byte / 64), static_cast<char>('0' + byte / 8 % 8),
                     static_cast<char>('0' + byte % 8)};
    }
    return text + '"';
}

} // namespace

std::string resourceSource(const std::vector<BakedResource>& resources) {
    std::string source = "// Written by the baker.\n"
                         "#include \"game/shell/Embed.h\"\n\n"
                         "std::span<const vuzido::Embed::File> vuzido::Embed::files() {\n"
                         "static constexpr File FILES[] = {\n";
    // The size is written out because the bytes may contain zeros and the literal ends with one
    // more.
    for (const BakedResource& resource : resources)
        source += fmt::format("{{{}, {{{}, {}}}, {}}},\n", literal(resource.name), literal(resource.bytes),
                              resource.bytes.size(), resource.density);
    return source + "};\nreturn FILES;\n}\n";
}

} // namespace vuzido::bake
