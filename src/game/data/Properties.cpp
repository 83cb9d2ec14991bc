/*
 * Turns the properties document into three lists of records and looks records up in them. `init`
 * parses the text, checks the root, empties the lists and fills them again, with one reader
 * function for each kind of element. The lookups return pointers into those lists, so a later
 * successful `init` leaves earlier pointers dangling.
 */
#include "game/data/Properties.h"

#include "game/data/Config.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/Xml.h"

#include <algorithm>
#include <cmath>

namespace vuzido {
namespace {

MapSceneVO readMapScene(XmlNode scene) {
    const auto text = [&](const char* child) { return Xml::text(scene.child(child)); };
    // Reads an attribute of a child element, whereas `text` above takes the child's content.
    const auto number = [&](const char* child, const char* name) { return Xml::number(scene.child(child), name); };
    return {
        .id = Xml::attribute(scene, "id"),
        .barrenTextureID = text("barrenTextureID"),
        .barrenTextureIDGlow = text("barrenTextureIDGlow"),
        .textureID = text("textureID"),
        .textureIDGlow = text("textureIDGlow"),
        .title = text("title"),
        .x = number("position", "x"),
        .y = number("position", "y"),
        .hoverOffsetX = number("hoverOffset", "x"),
        .hoverOffsetY = number("hoverOffset", "y"),
        .hoverOffsetXBarren = number("hoverOffsetBarren", "x"),
        .hoverOffsetYBarren = number("hoverOffsetBarren", "y"),
        .areaWidth = number("area", "width"),
        .areaHeight = number("area", "height"),
    };
}

CharacterVO readCharacter(XmlNode character) {
    return {
        .id = Xml::integer(character, "id"),
        .name = Xml::attribute(character, "name"),
        .description = Xml::text(character),
        .bubble = Xml::attribute(character, "bubble"),
    };
}

ShopItemVO readShopItem(XmlNode item) {
    // A promotion of 30 leaves 70 percent to pay: a price of 15 gives 10.5, which rounds to 11. A
    // negative promotion counts as none, so it cannot raise a price.
    const double percentPaid = 100 - std::max(Config::SHOP_PROMO, 0.0);
    return {
        .name = Xml::attribute(item, "name"),
        .img = Xml::attribute(item, "img"),
        .description = Xml::text(item),
        .price = toInt(std::round(Xml::number(item, "price") * percentPaid / 100)),
    };
}

template <typename Record, typename Id>
const Record* findById(const std::vector<Record>& records, Id id) {
    // Scans in document order, so the first of several records with the same id wins.
    const auto found =
        std::find_if(records.begin(), records.end(), [&](const Record& record) { return record.id == id; });
    return found == records.end() ? nullptr : &*found;
}

} // namespace

Properties& Properties::getInstance() {
    return Runtime::service<Properties>();
}

bool Properties::init(std::string_view document) {
    const XmlDocument parsed(document);
    const XmlNode root = parsed.root();
    // Tested before the lists are emptied, so that a refused document leaves the earlier content
    // in place.
    if (std::string_view(root.name()) != "data")
        return false;

    *this = {};
    // The loops append, and rely on the reset just above to keep a second `init` from doubling the
    // lists.
    for (const XmlNode scene : Xml::descendants(root, "scene"))
        _mapScenes.push_back(readMapScene(scene));
    for (const XmlNode character : Xml::descendants(root, "character"))
        _characters.push_back(readCharacter(character));
    // The items of all shops go into one list, whose positions serve as item ids. If a first shop
    // has three items, the second shop's first item is number 3, so reordering the document
    // changes the ids.
    for (const XmlNode shop : Xml::descendants(root, "shop")) {
        for (const XmlNode item : shop.children("item"))
            _shopItems.push_back(readShopItem(item));
    }
    return true;
}

const CharacterVO* Properties::getCharacter(int id) const {
    return findById(_characters, id);
}

const MapSceneVO* Properties::getMapSceneVO(std::string_view id) const {
    return findById(_mapScenes, id);
}

} // namespace vuzido
