/*
 * Converts the progression document to and from the JSON text that the server stores, reading both
 * stored forms but writing one.
 */
#include "game/data/ServerCopy.h"

#include "platform/logger/Log.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Xml.h"

namespace vuzido::ServerCopy {

std::string wrap(const std::string& document) {
    return Json(document).dump();
}

std::optional<std::string> unwrap(std::string_view copy) {
    // Text that does not parse becomes a default `Json` and meets the same checks below.
    Json document = Json::parse(copy).value_or(Json());
    if (document.has("xml")) {
        log("parse xml version 1 with xml key");
        document = document["xml"];
    } else {
        log("parse xml version 2 : no xml key");
    }
    // The XML is parsed only as a test; the text is returned as stored.
    if (document.isText() && XmlDocument(document.text()))
        return document.text();
    error("CRASH WITH DATA ::: TAKE LOCAL DATAS (distant xml looks corrupted");
    return std::nullopt;
}

} // namespace vuzido::ServerCopy
