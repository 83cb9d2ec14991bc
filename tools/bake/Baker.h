/// Bakes a project's sources into the game's files. The same sources give the same bytes, and a file whose bytes stay
/// the same is not touched.
#pragma once

#include "bake/atlas/Drawing.h"

namespace vuzido::bake {

class Baker final {
public:
    Baker(Library& library, Cache cache, fs::path output);

    /// What the game loads as it runs: atlases, default avatars, music and the XML documents.
    void bakeFiles();

    /// What is built into the program, in embed/, with the source file Resources.cpp that holds it all.
    void bakeResources();

private:
    std::string bakePicture(const Drawing& drawing, bool mayBeJpeg) const;
    std::string bakeSound(const fs::path& source) const;

    Library& _library;
    const Project& _project;
    Cache _cache;
    fs::path _output;
};

} // namespace vuzido::bake
