/*
 * Turns embedded bytes into fonts, textures and particle systems. Textures and particle settings
 * each go through a cache that is kept as a runtime service and filled on first request, so later
 * requests skip the decoding.
 */
#include "game/shell/BuiltIn.h"

#include "game/data/Config.h"
#include "platform/display/text/Fonts.h"
#include "platform/runtime/Runtime.h"

namespace vuzido::BuiltIn {

namespace {

// The type of the value alone picks the map, and the resource's name is the key. The keys are
// views, so a name must outlive the map, as the literals in Embed do. The returned reference
// points into the map, whose nodes stay put when others are added.
template <class Value, class Read>
const Value& once(const Resource& resource, Read read) {
    auto& known = Runtime::service<std::map<std::string_view, Value>>();
    const auto found = known.find(resource.name);
    return (found != known.end() ? found : known.emplace(resource.name, read()).first)->second;
}

} // namespace

void registerFonts() {
    Fonts::setDefault(Embed::SANS_FONT.bytes(), Embed::SANS_BOLD_FONT.bytes());
    Fonts::add(Config::JANDAMANATEE_FONT, Embed::JandaManateeFont.bytes());
    Fonts::add(Config::SHOWCARDGOTHIC_FONT, Embed::ShowcardGothicFont.bytes());
}

Texture texture(const Resource& picture) {
    return once<Texture>(picture, [&] { return Texture::fromFile(picture.bytes(), picture.density()); });
}

Ref<ParticleSystem> particles(const Resource& definition, const Resource& picture) {
    const auto& config = once<ParticleConfig>(definition, [&] { return ParticleConfig::parse(definition.bytes()); });
    return make<ParticleSystem>(config, texture(picture));
}

} // namespace vuzido::BuiltIn
