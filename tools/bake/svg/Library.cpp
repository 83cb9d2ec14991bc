/*
 * Parses each source file once and keeps it under its normalised absolute path, so that a node
 * handed out by `open` can later be traced through its document's root to a file and line.
 * Typefaces are loaded at construction and stay unchanged, so they are read without a lock. Props
 * are indexed at the first request, behind a once flag, and decoded one at a time. The mutex
 * guards only the sources.
 */
#include "bake/svg/Library.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace vuzido::bake {
namespace {

/// Finds each `"name": { "body": "..."` of the icon set. Parsing all its megabytes as JSON would outlast a preview.
std::map<std::string_view, std::string_view> indexProps(std::string_view text) {
    constexpr std::string_view BODY = "\"body\":";
    std::map<std::string_view, std::string_view> props;
    for (auto at = text.find(BODY); at != text.npos; at = text.find(BODY, at + 1)) {
        const auto nameEnd = text.rfind('"', text.rfind('{', at));
        const auto nameStart = text.rfind('"', nameEnd - 1) + 1;
        const auto start = text.find('"', at + BODY.size());
        at = text.find('\n', start);
        // The piece keeps both its quotes, which makes it a JSON string whose escapes `prop` can
        // undo by parsing. It ends at the last quote of the line, so nothing quoted may follow a
        // body there. The views point into `text`, which must outlive the map unchanged.
        props[text.substr(nameStart, nameEnd - nameStart)] = text.substr(start, text.rfind('"', at) + 1 - start);
    }
    return props;
}

} // namespace

Library::Library(Project project) : _project(std::move(project)) {
    for (const FontFile& font : _project.fonts()) {
        _typefaces.emplace(font.family, font.path);
        // Plain <text> elements are set by the renderer, which finds its fonts here.
        FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(font.path.c_str()));
    }
}

pugi::xml_node Library::open(const fs::path& file) {
    const std::lock_guard lock(_mutex);
    const fs::path key = fs::absolute(file).lexically_normal();
    if (!_sources.contains(key)) {
        auto source = std::make_unique<Source>();
        source->file = key;
        source->text = readFile(key);
        // A source enters the map only once it has parsed. The place is asked of the source
        // itself, because `locate` would take the mutex already held here.
        if (const auto result = source->document.load_buffer(source->text.data(), source->text.size()); !result)
            throw SourceError(fmt::format("{}: {}", source->place(result.offset), result.description()));
        _sources[key] = std::move(source);
    }
    return _sources[key]->document.document_element();
}

fs::path Library::fileOf(pugi::xml_node node) {
    return sourceOf(node).file;
}

std::string Library::locate(pugi::xml_node node) {
    return sourceOf(node).place(node.offset_debug());
}

const Typeface& Library::typeface(std::string_view family) const {
    const auto found = _typefaces.find(family);
    if (found == _typefaces.end())
        throw std::runtime_error(fmt::format("there is no font \"{}\"", family));
    return found->second;
}

std::string Library::prop(const std::string& name) {
    std::call_once(_propsRead, [this] {
        _propsText = readFile(_project.props());
        _props = indexProps(_propsText);
    });
    const auto found = _props.find(name);
    if (found == _props.end())
        throw std::runtime_error(fmt::format("there is no prop \"{}\"", name));
    return nlohmann::json::parse(found->second).get<std::string>();
}

std::string Library::Source::place(std::ptrdiff_t offset) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return fmt::format("{}:{}", file.string(), 1 + std::count(text.begin(), end, '\n'));
}

const Library::Source& Library::sourceOf(pugi::xml_node node) {
    const std::lock_guard lock(_mutex);
    for (const auto& [file, source] : _sources)
        if (source->document.root() == node.root())
            return *source;
    throw std::logic_error("the node is of no opened source");
}

} // namespace vuzido::bake
