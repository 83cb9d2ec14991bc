/// Everything that art sources draw on, read once and shared between threads: source files, typefaces and props.
#pragma once

#include "bake/Project.h"
#include "bake/svg/Typeface.h"

#include <pugixml.hpp>

#include <map>
#include <mutex>

namespace vuzido::bake {

/// A fault whose message already begins with its file.
struct SourceError final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Library final {
public:
    explicit Library(Project project);

    const Project& project() const { return _project; }

    /// The root element of a source, valid as long as the library.
    pugi::xml_node open(const fs::path& file);

    /// The file that a node of an opened source comes from.
    fs::path fileOf(pugi::xml_node node);

    /// "file:line" of a node of an opened source.
    std::string locate(pugi::xml_node node);

    /// Runs `work` and blames `node` for whatever it throws that has no place yet.
    template <typename Work>
    auto blaming(pugi::xml_node node, Work work) {
        try {
            return work();
        } catch (const SourceError&) {
            throw;
        } catch (const std::exception& error) {
            throw SourceError(locate(node) + ": " + error.what());
        }
    }

    const Typeface& typeface(std::string_view family) const;

    /// The SVG content of a prop, drawn in a square of 128.
    std::string prop(const std::string& name);

private:
    struct Source {
        fs::path file;
        std::string text;
        pugi::xml_document document;

        std::string place(std::ptrdiff_t offset) const;
    };

    const Source& sourceOf(pugi::xml_node node);

    Project _project;
    std::map<std::string_view, Typeface> _typefaces;
    std::mutex _mutex;
    std::map<fs::path, std::unique_ptr<Source>> _sources;
    std::once_flag _propsRead;
    std::string _propsText;
    std::map<std::string_view, std::string_view> _props;
};

} // namespace vuzido::bake
