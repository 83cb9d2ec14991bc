/*
 * Keeps faces by name, beside a regular and a bold default, in one shared store; a name that
 * yields no face falls back to the defaults.
 */
#include "platform/display/text/Fonts.h"

#include "platform/runtime/Runtime.h"

namespace vuzido {

namespace {

/// Layouts point at their faces, so a face once given stays.
void keepFirst(std::unique_ptr<Font>& face, std::string_view file) {
    if (!face) {
        face = Font::load(file);
    }
}

} // namespace

void Fonts::add(std::string name, std::string_view file) {
    // A file that fails to load leaves a null entry, which a later add() may fill and find()
    // skips.
    keepFirst(Runtime::service<Fonts>()._named[std::move(name)], file);
}

void Fonts::setDefault(std::string_view regularFile, std::string_view boldFile) {
    auto& fonts = Runtime::service<Fonts>();
    keepFirst(fonts._regular, regularFile);
    keepFirst(fonts._bold, boldFile);
}

const Font* Fonts::find(std::string_view name, bool bold) {
    const auto& named = Runtime::service<Fonts>()._named;
    const auto found = named.find(name);
    return found != named.end() && found->second ? found->second.get() : fallback(bold);
}

const Font* Fonts::fallback(bool bold) {
    const auto& fonts = Runtime::service<Fonts>();
    // Bold text uses the regular face if there is no bold one; null means neither serves.
    return bold && fonts._bold ? fonts._bold.get() : fonts._regular.get();
}

} // namespace vuzido
