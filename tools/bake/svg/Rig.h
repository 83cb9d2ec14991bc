/// Poses the `<part>` elements of a picture at one moment between its `<key>` elements.
#pragma once

#include <pugixml.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vuzido::bake {

class Rig final {
public:
    /// `time` runs from 0 to 1. In a loop the last key leads back to the first.
    Rig(double time, bool loops) : _time(time), _loops(loops) {}

    /// Takes a key whose attributes are `at`, `ease`, and for each part a text like "rotate 10; move 0 -4; show shut".
    void addKey(pugi::xml_node key);

    /// Turns every part below `root` into a plain group, placed for this moment and holding only its chosen option.
    void pose(pugi::xml_node root);

    /// Throws if a key names a part that `pose` never met.
    void checkAllPartsFound() const;

private:
    struct Placement {
        double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, skew = 0, opacity = 1;
    };
    struct Key {
        double at = 0;
        std::string ease;
        Placement placement;
    };
    struct Track {
        std::vector<Key> keys;
        std::map<double, std::string> options;
        bool found = false;
    };

    void readSteps(Track& track, Key key, std::string_view steps);
    void posePart(pugi::xml_node part);
    Placement placementNow(const std::vector<Key>& keys) const;
    std::optional<std::string> optionNow(const Track& track) const;

    double _time;
    bool _loops;
    std::map<std::string, Track> _tracks;
};

} // namespace vuzido::bake
