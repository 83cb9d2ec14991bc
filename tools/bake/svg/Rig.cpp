/*
 * Collects keys into one track per part name, then writes each part's state at the given time into
 * the tree. All keys must be added before `pose`, and `checkAllPartsFound` makes sense only after
 * it, because `pose` is what marks a track as found. Placements are blended between the two
 * neighbouring keys, while options switch at their key and hold until the next.
 */
#include "bake/svg/Rig.h"

#include "bake/support/Text.h"
#include "bake/svg/Functions.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace vuzido::bake {
namespace {

/// Keys are written with few decimals: 0.334 still counts as reached at a third.
constexpr double TOLERANCE = 0.002;

// Without a wish the first option stays. With "none" all of them go, unless one bears that very
// name. Each pass of the loop renames or removes an option, so it ends when none is left.
void keepOption(pugi::xml_node part, const std::optional<std::string>& wanted) {
    const pugi::xml_node chosen =
        wanted ? part.find_child_by_attribute("option", "name", wanted->c_str()) : part.child("option");
    if (wanted && *wanted != "none" && !chosen)
        throw std::runtime_error(
            fmt::format("part \"{}\" has no option \"{}\"", part.attribute("name").value(), *wanted));
    while (pugi::xml_node option = part.child("option")) {
        if (option == chosen)
            option.set_name("g");
        else
            part.remove_child(option);
    }
}

} // namespace

void Rig::addKey(pugi::xml_node key) {
    const Key timing{toNumber(key.attribute("at").as_string("0")), key.attribute("ease").as_string("inOut"), {}};
    for (const pugi::xml_attribute attribute : key.attributes())
        if (const std::string name = attribute.name(); name != "at" && name != "ease" && name != "pose")
            readSteps(_tracks[name], timing, attribute.value());
}

// The key arrives as a copy with a default placement, and nothing carries over from earlier keys:
// "move 0 -4" alone also means rotation 0 and scale 1.
void Rig::readSteps(Track& track, Key key, std::string_view steps) {
    bool places = false;
    Placement& placement = key.placement;
    for (const std::string& step : split(steps, ";")) {
        const std::vector<std::string> words = split(step);
        const auto is = [&](std::string_view verb, std::size_t values) {
            return words.size() == values + 1 && words[0] == verb;
        };
        if (is("show", 1)) {
            track.options[key.at] = words[1];
            continue;
        }
        places = true;
        if (is("move", 2)) {
            placement.x = toNumber(words[1]);
            placement.y = toNumber(words[2]);
        } else if (is("scale", 1) || is("scale", 2)) {
            placement.scaleX = toNumber(words[1]);
            placement.scaleY = toNumber(words.back());
        } else if (is("rotate", 1)) {
            placement.rotation = toNumber(words[1]);
        } else if (is("skew", 1)) {
            placement.skew = toNumber(words[1]);
        } else if (is("opacity", 1)) {
            placement.opacity = toNumber(words[1]);
        } else if (!is("rest", 0)) {
            throw std::runtime_error(fmt::format("a key cannot \"{}\"", step));
        }
    }
    // A key that only shows an option must not pull the part back to its default placement, so it
    // leaves no placement key. The step "rest" asks for that default outright.
    if (!places)
        return;
    // A later key for the same moment replaces the earlier one. Inserting before the first greater
    // time keeps the track sorted, which `placementNow` relies on.
    std::erase_if(track.keys, [&](const Key& other) { return other.at == key.at; });
    track.keys.insert(std::find_if(track.keys.begin(), track.keys.end(), [&](const Key& k) { return k.at > key.at; }),
                      key);
}

void Rig::pose(pugi::xml_node root) {
    for (pugi::xml_node child : root.children()) {
        // Inner parts come first, while the options around them still exist. A part inside an
        // option that is about to be removed therefore still counts as found.
        pose(child);
        if (child.name() == std::string_view("part"))
            posePart(child);
    }
}

void Rig::checkAllPartsFound() const {
    for (const auto& [name, track] : _tracks)
        if (!track.found)
            throw std::runtime_error(fmt::format("a key names \"{}\", but there is no such part", name));
}

void Rig::posePart(pugi::xml_node part) {
    // A part that no key names gets an empty track here and so keeps its default placement and
    // first option. Parts of one name share a track.
    Track& track = _tracks[part.attribute("name").value()];
    track.found = true;
    keepOption(part, optionNow(track));

    const std::vector<std::string> pivot = split(part.attribute("pivot").as_string("0 0"));
    if (pivot.size() != 2)
        throw std::runtime_error(fmt::format("the pivot of \"{}\" needs two numbers", part.attribute("name").value()));
    const double x = toNumber(pivot[0]), y = toNumber(pivot[1]);
    const Placement now = placementNow(track.keys);
    // SVG applies the rightmost step first: the pivot goes to the origin, the part is scaled,
    // skewed and rotated there, then taken back with the move added. With pivot 10 20 and move 0
    // -4, the pivot lands on 10 16 before the part's own transform applies.
    const std::string transform =
        fmt::format("{} translate({:.3f} {:.3f}) rotate({:.3f}) skewX({:.3f}) scale({:.4f} {:.4f}) translate({} {})",
                    part.attribute("transform").value(), x + now.x, y + now.y, now.rotation, now.skew, now.scaleX,
                    now.scaleY, -x, -y);
    const double opacity = std::clamp(now.opacity * part.attribute("opacity").as_double(1), 0.0, 1.0);
    part.set_name("g");
    for (const char* name : {"pivot", "transform", "opacity"})
        part.remove_attribute(name);
    part.append_attribute("transform") = transform.c_str();
    part.append_attribute("opacity") = formatNumber(opacity).c_str();
}

Rig::Placement Rig::placementNow(const std::vector<Key>& keys) const {
    if (keys.empty())
        return {};
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& k) { return k.at > _time + TOLERANCE; });
    const bool beforeFirst = next == keys.begin(), afterLast = next == keys.end();
    if (!_loops && (beforeFirst || afterLast))
        return (beforeFirst ? keys.front() : keys.back()).placement;
    const Key& from = beforeFirst ? keys.back() : *std::prev(next);
    const Key& to = afterLast ? keys.front() : *next;
    // In a loop the missing neighbour is borrowed from the turn before or after. With keys at 0.2
    // and 0.8, time 0.9 runs from 0.8 to 1.2, a progress of 0.25; time 0.1 runs from -0.2 to 0.2,
    // which gives 0.75.
    const double start = from.at - (beforeFirst ? 1 : 0), end = to.at + (afterLast ? 1 : 0);
    // The curve is that of the key being approached. Keys at 0 and 1 meet at time 1 of a loop,
    // where the span is zero and the division must be skipped.
    const double progress = end > start ? ease(to.ease, (_time - start) / (end - start)) : 0;

    Placement now;
    for (const auto channel : {&Placement::x, &Placement::y, &Placement::rotation, &Placement::scaleX,
                               &Placement::scaleY, &Placement::skew, &Placement::opacity})
        now.*channel = std::lerp(from.placement.*channel, to.placement.*channel, progress);
    return now;
}

// Before the first "show" there is no answer, even in a loop, and `keepOption` falls back to the
// first option.
std::optional<std::string> Rig::optionNow(const Track& track) const {
    const auto next = track.options.upper_bound(_time + TOLERANCE);
    if (next == track.options.begin())
        return std::nullopt;
    return std::prev(next)->second;
}

} // namespace vuzido::bake
