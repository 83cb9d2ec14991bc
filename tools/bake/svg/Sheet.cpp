/*
 * Turns art sources into lists of textures that carry all they need to be drawn later. A fresh
 * reader serves each file: it takes in the shared kit, then reads the file either as one picture,
 * if its root has a width, or as a sheet whose `<texture>` elements may also come out of
 * templates. Declarations gather in one object that all textures of the file share, while each
 * frame gets a scope of its own. Reading a folder adds the checks that need all textures together:
 * names used twice and pictures that would stray into a clip.
 */
#include "bake/svg/Sheet.h"

#include "platform/display/ClipFrames.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

namespace vuzido::bake {
namespace {

// Good for one `read`, which moves the textures out and leaves the declarations and included files
// behind.
class SheetReader final {
public:
    explicit SheetReader(Library& library) : _library(library), _walker(library, *_definitions) {}

    std::vector<TextureSource> read(const fs::path& file, const fs::path& base) {
        Scope scope;
        // The kit comes first, so its variables are in scope and its templates known before the
        // file itself is read.
        for (const fs::path& piece : filesBelow(_library.project().art() / "_kit"))
            include(piece, scope);
        const pugi::xml_node root = _library.open(file);
        fs::path name = file.lexically_relative(base);
        // Marking the file as included stops a piece that includes it in turn from reading it
        // again.
        _included.insert(_library.fileOf(root));
        // Names follow the path from `base`: for ui/icons.svg, a texture "star" becomes "ui/star",
        // while a single picture becomes "ui/icons".
        _folder = name.parent_path();
        _density = root.attribute("density").as_double();
        if (!root.attribute("width")) {
            _walker.walk(root, scope, [this](pugi::xml_node node, Scope& inner) { visit(node, inner); });
        } else {
            // The lets of a single picture may depend on its frame, so they wait until it is drawn.
            for (const pugi::xml_node node : root.children())
                _library.blaming(node, [&] { declare(node, scope); });
            _library.blaming(root, [&] { add(root, name.replace_extension().string(), scope); });
        }
        return std::move(_textures);
    }

private:
    void visit(pugi::xml_node node, Scope& scope) {
        if (declare(node, scope))
            return;
        // The template is looked up at this moment, so one that yields textures must be declared
        // before its call. Its content is visited like the sheet itself and may declare, call or
        // add in turn.
        const auto called = _declarations->templates.find(node.name());
        if (node.name() == std::string_view("texture"))
            add(node, (_folder / _walker.text(node, "name", scope)).lexically_normal().string(), scope);
        else if (called != _declarations->templates.end())
            _walker.walk(called->second, _walker.bind(called->second, node, scope),
                         [this](pugi::xml_node child, Scope& inner) { visit(child, inner); });
        else
            throw std::runtime_error(
                fmt::format("<{}> stands outside any <texture>, and the <svg> has no width", node.name()));
    }

    // Answers whether the node was a declaration and has been dealt with. An include may replace
    // `scope`, so the siblings that follow must be read with the same variable.
    bool declare(pugi::xml_node node, Scope& scope) {
        const std::string_view kind = node.name();
        if (kind == "include") {
            const std::string href = node.attribute("href").value();
            // The path is tried beside the file that holds the `<include>`, which may itself be an
            // included one, and then from the art folder.
            const fs::path beside = _library.fileOf(node).parent_path() / href;
            include(fs::exists(beside) ? beside : _library.project().art() / href, scope);
        } else if (kind == "template" || kind == "pose") {
            if (!node.attribute("id"))
                throw std::runtime_error(fmt::format("a <{}> needs an id", kind));
            (kind == "pose" ? _declarations->poses : _declarations->templates)[node.attribute("id").value()] = node;
        } else if (kind == "style") {
            // Styles add up, whereas a template, pose or definition replaces an earlier one of the
            // same id.
            _declarations->styles.push_back(node);
        } else if (kind == "defs") {
            // Declarations may also stand inside `<defs>`. Of anything else, each element with an
            // id is noted by itself, nested ones too: a group "a" holding a path "b" gives two
            // entries.
            for (const pugi::xml_node child : node.children())
                if (!declare(child, scope))
                    for (const pugi::xpath_node& named : child.select_nodes("descendant-or-self::*[@id]"))
                        _declarations->defs[named.node().attribute("id").value()] = named.node();
        } else {
            return false;
        }
        return true;
    }

    void include(const fs::path& file, Scope& scope) {
        const pugi::xml_node root = _library.open(file);
        // The file is marked before it is walked, so circular includes end and a second include
        // adds nothing. The result of `declare` is dropped: a `<texture>` in an included file is
        // passed over.
        if (_included.insert(_library.fileOf(root)).second)
            scope = _walker.walk(root, scope, [this](pugi::xml_node node, Scope& inner) { declare(node, inner); });
    }

    void add(pugi::xml_node node, const std::string& name, const Scope& scope) {
        // The size is worked out in the outer scope, as `width`, `height` and `frames` become
        // variables only afterwards. The declarations are shared rather than copied, so a texture
        // also sees those that its file makes further down.
        TextureSource texture{
            .name = name,
            .width = _walker.number(node, "width", scope),
            .height = _walker.number(node, "height", scope),
            .density = node.attribute("density") ? _walker.number(node, "density", scope) : _density,
            .loops = Value(_walker.text(node, "loop", scope, "true")).isTrue(),
            .node = node,
            .declarations = _declarations,
            .definitions = _definitions,
        };
        if (texture.width <= 0 || texture.height <= 0)
            throw std::runtime_error("a texture needs a width and a height above 0");
        const int frames = static_cast<int>(_walker.number(node, "frames", scope, "1"));
        const Scope sized = scope.with("width", texture.width).with("height", texture.height).with("frames", frames);
        for (int frame = 0; frame < frames; ++frame) {
            // The attribute decides, not the count: frames="1" still gives a name ending in 0000.
            if (node.attribute("frames"))
                texture.name = fmt::format("{}{:04}", name, frame);
            // A loop leaves out time 1, which would repeat its first frame: four frames stand at
            // 0, 0.25, 0.5 and 0.75. Without a loop they stand at 0, 1/3, 2/3 and 1. The lower
            // bound of 1 avoids dividing by zero for a single frame.
            texture.time = frame / std::max(1.0, frames - (texture.loops ? 0.0 : 1.0));
            texture.scope = sized.with("frame", frame).with("t", texture.time);
            _textures.push_back(texture);
        }
    }

    Library& _library;
    std::shared_ptr<Declarations> _declarations = std::make_shared<Declarations>();
    std::shared_ptr<Definitions> _definitions = std::make_shared<Definitions>();
    // Must stay below `_definitions`, which its constructor is given: members are initialised in
    // the order they are declared.
    Walker _walker;
    std::set<fs::path> _included;
    fs::path _folder;
    double _density = 0;
    std::vector<TextureSource> _textures;
};

/// What a numbered frame's name holds before its number, which begins with a zero.
std::optional<std::string> stemOf(const std::string& name) {
    // "walk0012" gives "walk", but "walk12" and "walk0" give nothing, as the number needs a
    // leading zero and at least one digit after it.
    static const std::regex FRAME(R"((.*\D)0\d+)");
    std::smatch match;
    return std::regex_match(name, match, FRAME) ? std::optional(match[1].str()) : std::nullopt;
}

/// The game plays as a clip's frames the texture of the clip's very name and those of its name followed by digits.
/// Where numbered frames make a clip, a picture of the clip's own name, or one numbered with more or fewer digits,
/// would play among them.
void checkClips(Library& library, const std::vector<TextureSource>& textures) {
    // The first frame met sets the number of digits for its clip. After "walk0000" the clip "walk"
    // has four, so both "walk" and "walk00001" are refused.
    std::map<std::string, std::size_t> digits;
    for (const TextureSource& texture : textures)
        if (const auto stem = stemOf(texture.name))
            digits.try_emplace(*stem, texture.name.size() - stem->size());
    for (const auto& [clip, count] : digits)
        for (const TextureSource& texture : textures)
            if (isFrameOfClip(texture.name, clip) && texture.name.size() != clip.size() + count)
                throw SourceError(fmt::format("{}: \"{}\" would play among the frames of the clip \"{}\"",
                                              library.locate(texture.node), texture.name, clip));
}

} // namespace

std::vector<TextureSource> readSheet(Library& library, const fs::path& file, const fs::path& base) {
    return SheetReader(library).read(file, base);
}

std::vector<TextureSource> readFolder(Library& library, const fs::path& folder, const fs::path& base) {
    std::vector<TextureSource> textures;
    for (const fs::path& file : filesBelow(folder))
        if (file.extension() == ".svg" && !isSharedPiece(file, folder))
            for (TextureSource& texture : readSheet(library, file, base))
                textures.push_back(std::move(texture));
    // Sorting brings equal names side by side for the search below. A stable sort also keeps them
    // in reading order, so the error is placed at the later one and points back to the earlier.
    std::stable_sort(textures.begin(), textures.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    const auto twin = std::adjacent_find(textures.begin(), textures.end(),
                                         [](const auto& a, const auto& b) { return a.name == b.name; });
    if (twin != textures.end())
        throw SourceError(fmt::format("{}: \"{}\" is also drawn at {}", library.locate(twin[1].node), twin->name,
                                      library.locate(twin->node)));
    checkClips(library, textures);
    return textures;
}

} // namespace vuzido::bake
