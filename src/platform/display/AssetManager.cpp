/*
 * Downloads the two files of each queued atlas at once, cuts the picture by its description and
 * looks textures up by name over all atlases held. Each arrival is one step and goes to advance(),
 * which cuts once both files are there and reports progress. Downloads, decoding and the timer
 * hang on `_loading`, so releasing it calls off the whole load. The step counters span all loads
 * under way, and fail() resets them.
 */
#include "platform/display/AssetManager.h"

#include "platform/display/ClipFrames.h"
#include "platform/display/render/UploadQueue.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Xml.h"

namespace vuzido {

namespace {

/// The description's arrival, and the picture's.
constexpr int STEPS_PER_ATLAS = 2;
/// An atlas is megabytes long, and a phone's connection can be slow.
constexpr double DOWNLOAD_TIMEOUT_MS = 300'000;
constexpr double MAX_FRAME_SIDE = 16'384;
constexpr double MIN_DENSITY = 1.0 / 16;

} // namespace

// All or nothing: one bad entry rejects the whole atlas, so no half-cut set is ever stored. A name
// that occurs twice keeps its last texture.
std::optional<NamedTextures> cutAtlas(const Texture& page, std::string_view description) {
    const XmlDocument document(description);
    if (std::string_view(document.root().name()) != "atlas") {
        return std::nullopt;
    }
    const Rect whole{0, 0, page.width(), page.height()};
    NamedTextures textures;
    for (const XmlNode node : document.root().children("texture")) {
        const Rect region{Xml::number(node, "x"), Xml::number(node, "y"), Xml::number(node, "width"),
                          Xml::number(node, "height")};
        // The frame is the size the texture pretends to have, with the cut piece placed inside it.
        // Without frame sizes it is as large as the region.
        const Rect frame{Xml::number(node, "offsetX"), Xml::number(node, "offsetY"),
                         Xml::number(node, "frameWidth", region.width),
                         Xml::number(node, "frameHeight", region.height)};
        const double density = Xml::number(node, "density", 1);
        const bool frameIsSound = !frame.empty() && std::max(frame.width, frame.height) <= MAX_FRAME_SIDE;
        // A region that sticks out is changed by the intersection: on a page 1024 wide, x 1000 and
        // width 100 leave only 24. The density floor also turns away zero and negative values.
        if (whole.intersected(region) != region || !frameIsSound || density < MIN_DENSITY) {
            return std::nullopt;
        }
        textures[Xml::attribute(node, "name")] = page.cut(region, frame, density);
    }
    return textures;
}

void AssetManager::enqueueAtlas(std::string name, std::string pictureUrl, std::string descriptionUrl) {
    _queue.push_back(std::make_shared<Job>(Job{std::move(name), std::move(pictureUrl), std::move(descriptionUrl)}));
}

void AssetManager::loadQueue() {
    // Equal counters mean that nothing is under way, so progress starts again from 0. Otherwise
    // the new steps join the running total: with 1 of 4 done, one more atlas makes it 1 of 6.
    if (_stepsDone == _stepsInAll) {
        _stepsDone = _stepsInAll = 0;
    }
    _stepsInAll += static_cast<int>(_queue.size()) * STEPS_PER_ATLAS;
    // Zero means that nothing was queued and nothing is loading. The timer puts `loaded` off until
    // the call has returned.
    if (_stepsInAll == 0) {
        setTimeout(_loading, 0, [this] { loaded.emit(); });
    }
    for (const auto& job : std::exchange(_queue, {})) {
        load(job);
    }
}

// When several atlases hold the name, the first in order of atlas name wins.
Texture AssetManager::getTexture(std::string_view name) const {
    for (const auto& [atlas, textures] : _atlases) {
        if (const auto found = textures.find(name); found != textures.end()) {
            return found->second;
        }
    }
    return {};
}

std::vector<Texture> AssetManager::getTextures(std::string_view clip) const {
    std::vector<const NamedTextures::value_type*> matches;
    for (const auto& [atlas, textures] : _atlases) {
        // Names that share a prefix lie side by side in the ordered map, so the walk starts at the
        // clip's name and stops at the first one without it. Names such as "Spinner" are passed
        // over, not stopped at.
        for (auto next = textures.lower_bound(clip); next != textures.end() && next->first.starts_with(clip); ++next) {
            if (isFrameOfClip(next->first, clip)) {
                matches.push_back(&*next);
            }
        }
    }
    // Each atlas gives its matches in order, but a clip may be spread over several. The order is
    // that of text, so "Spin10" comes before "Spin2": frame numbers need leading zeros.
    std::sort(matches.begin(), matches.end(), [](const auto* a, const auto* b) { return a->first < b->first; });

    std::vector<Texture> frames;
    frames.reserve(matches.size());
    for (const auto* match : matches) {
        frames.push_back(match->second);
    }
    return frames;
}

void AssetManager::uploadAhead() const {
    for (const auto& [atlas, textures] : _atlases) {
        if (!textures.empty()) {
            // All textures of an atlas are cut from one page, so the first one's picture stands
            // for them all.
            UploadQueue::getInstance().add(textures.begin()->second.picture());
        }
    }
}

void AssetManager::removeAtlas(std::string_view name) {
    if (const auto found = _atlases.find(name); found != _atlases.end()) {
        _atlases.erase(found);
    }
}

// Both callbacks share the job and keep it alive until the later one is done. The files may arrive
// in either order.
void AssetManager::load(const std::shared_ptr<Job>& job) {
    download(job->pictureUrl, [this, job](std::string file) {
        Texture::decode(_loading, std::move(file), [this, job](Texture page) {
            job->page = std::move(page);
            if (job->page) {
                advance(*job);
            } else {
                fail(job->pictureUrl);
            }
        });
    });
    download(job->descriptionUrl, [this, job](std::string description) {
        // Being optional, the description counts as arrived even when the file is empty; it is
        // then cutAtlas() that decides.
        job->description = std::move(description);
        advance(*job);
    });
}

void AssetManager::download(const std::string& url, std::function<void(std::string)> onArrival) {
    fetch(_loading, {.url = url, .timeoutMs = DOWNLOAD_TIMEOUT_MS},
          [this, url, onArrival = std::move(onArrival)](HttpResponse response) {
              if (response.ok()) {
                  onArrival(std::move(response.body));
              } else {
                  fail(url);
              }
          });
}

// Runs once for each file. The first arrival of a job only counts as a step, the second also cuts
// the atlas.
void AssetManager::advance(const Job& job) {
    if (job.page && job.description) {
        auto textures = cutAtlas(job.page, *job.description);
        // Returns before the step is counted, as fail() has already set the counters to zero.
        if (!textures) {
            fail(job.descriptionUrl);
            return;
        }
        // Stored before the signal goes out, so a listener can fetch the new textures at once. An
        // atlas of the same name is replaced.
        _atlases[job.name] = std::move(*textures);
        atlasAdded.emit(job.name);
    }
    // Two atlases make four steps, reported as 0.25, 0.5, 0.75 and 1.
    progressed.emit(static_cast<double>(++_stepsDone) / _stepsInAll);
    if (_stepsDone == _stepsInAll) {
        loaded.emit();
    }
}

// Calls off the remaining downloads first, so that none of them reports after the failure. The
// counters are reset before the signal, which lets a listener start a new load. Atlases that were
// already added stay.
void AssetManager::fail(const std::string& url) {
    _loading.release();
    _stepsDone = _stepsInAll = 0;
    failed.emit(Url::decode(Url::withoutQuery(url)));
}

} // namespace vuzido
