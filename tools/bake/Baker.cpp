/*
 * Turns project sources into output files in two passes, each of which first lists its jobs and
 * then runs them through inParallel. The jobs of bakeFiles write their own results, while those of
 * bakeResources hand theirs back, so that Resources.cpp can be written from the whole set at the
 * end. Both passes get pictures and sounds through bakePicture and bakeSound, which ask the cache
 * under a key made from the source's content.
 */
#include "bake/Baker.h"

#include "bake/ResourceSource.h"
#include "bake/atlas/AtlasBaker.h"
#include "bake/audio/Audio.h"
#include "bake/image/Codec.h"
#include "bake/support/Parallel.h"

#include <fmt/core.h>

#include <algorithm>

namespace vuzido::bake {
namespace {

constexpr int BLEED = 4;

// Folder and old extension are dropped, so sources that go to the same output folder need distinct
// stems.
fs::path mp3Name(const fs::path& source) {
    return source.filename().replace_extension(".mp3");
}

} // namespace

// The library is held by reference and must outlive the baker.
Baker::Baker(Library& library, Cache cache, fs::path output)
    : _library(library), _project(library.project()), _cache(std::move(cache)), _output(std::move(output)) {}

void Baker::bakeFiles() {
    // Jobs run after the loops below have ended, so they capture the loop variables by value.
    std::vector<std::function<void()>> jobs;
    for (const fs::path& score : filesBelow(_project.assets() / "audio/music"))
        jobs.push_back([this, score] { writeFile(_output / "sounds" / mp3Name(score), bakeSound(score)); });
    for (const AtlasPlan& plan : planAtlases(_project)) {
        jobs.push_back([this, plan] {
            const BakedAtlas atlas = bakeAtlas(plan, readDrawings(_library, plan.sources, plan.density), _cache);
            writeFile(_output / plan.folder / atlas.pictureName, atlas.picture);
            writeFile(_output / plan.folder / (plan.name + ".xml"), atlas.description);
        });
    }
    for (const char* folder : {"avatar", "site"}) {
        // Read here and not inside a job, because each picture becomes a job of its own; an atlas
        // above is one job that reads all its drawings.
        for (const Drawing& picture : readDrawings(_library, _project.art() / folder, 1))
            jobs.push_back([this, folder, picture] {
                writeFile(_output / folder / (picture.name + ".png"), bakePicture(picture, false));
            });
    }
    for (const fs::path& document : filesBelow(_project.assets() / "xml")) {
        jobs.push_back([this, document] {
            _library.open(document); // a document that is not well-formed stops the build here
            writeFile(_output / "xml" / document.filename(), readFile(document));
        });
    }
    inParallel(jobs.size(), [&](std::size_t index) { jobs[index](); });
}

void Baker::bakeResources() {
    std::vector<std::function<BakedResource()>> jobs;
    for (const Drawing& drawing : readDrawings(_library, _project.art() / "embed", 1)) {
        jobs.push_back([this, drawing] {
            // The cache hands back bare bytes, so the extension is told from the PNG signature at
            // their start.
            const std::string bytes = bakePicture(drawing, true);
            return BakedResource{drawing.name, bytes, drawing.trueDensity(),
                                 bytes.starts_with("\x89PNG") ? ".png" : ".jpg"};
        });
    }
    for (const fs::path& definition : filesBelow(_project.assets() / "particles")) {
        jobs.push_back([this, definition] {
            _library.open(definition);
            return BakedResource{"particles" / definition.filename(), readFile(definition)};
        });
    }
    for (const fs::path& recipe : filesBelow(_project.assets() / "audio/effects"))
        jobs.push_back([this, recipe] { return BakedResource{mp3Name(recipe), bakeSound(recipe)}; });
    for (const FontFile& font : _project.fonts())
        jobs.push_back([this, font] {
            return BakedResource{std::string(font.resource), _library.typeface(font.family).latinSubset()};
        });

    // Each job fills the slot of its own index, so no lock is needed and Resources.cpp keeps the
    // order of the job list, whichever job ends first.
    std::vector<BakedResource> resources(jobs.size());
    inParallel(jobs.size(), [&](std::size_t index) { resources[index] = jobs[index](); });
    // Only the file on disk gets the extension; resourceSource writes the bare name.
    for (const BakedResource& resource : resources)
        writeFile(_output / "embed" / (resource.name + resource.extension), resource.bytes);
    writeFile(_output / "embed/Resources.cpp", resourceSource(resources));
}

std::string Baker::bakePicture(const Drawing& drawing, bool mayBeJpeg) const {
    // The flag is part of the key because one drawing can give a JPEG or a PNG depending on it.
    return _cache.get(fmt::format("picture " VUZIDO_PICTURE_CODE " {} {}", mayBeJpeg, drawing.fingerprint()), [&] {
        Image image = drawing.draw(_cache);
        const auto isSolid = [](Pixel pixel) { return pixel.alpha == 255; };
        // A single pixel of alpha 254 is enough to make it a PNG, as JPEG holds no transparency.
        if (mayBeJpeg && std::all_of(image.pixels.begin(), image.pixels.end(), isSolid))
            return encode(image, Format::Jpeg);
        image.bleed(BLEED);
        return encode(image, Format::Png);
    });
}

std::string Baker::bakeSound(const fs::path& source) const {
    // The path is not in the key, so a sound that is moved or renamed with the same extension
    // keeps its entry.
    return _cache.get("sound " VUZIDO_SOUND_CODE + source.extension().string() + readFile(source), [&] {
        try {
            return renderAudio(source);
        } catch (const std::runtime_error& error) {
            // Puts the path in front, since the message alone need not tell which of the parallel
            // jobs failed.
            throw SourceError(source.string() + ": " + error.what());
        }
    });
}

} // namespace vuzido::bake
