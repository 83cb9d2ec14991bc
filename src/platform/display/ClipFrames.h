/// Which textures of an atlas play as a clip's frames: the one of the clip's very name, and those of that name followed
/// by digits alone, in name order. "Spin" plays "Spin", "Spin0000" and "Spin0001", never "Spinner" or "Spin_glow0000",
/// so that a picture whose name merely begins as a clip's does not slip in among its frames. The baker holds the art
/// to the same rule.
#pragma once

#include <algorithm>
#include <string_view>

namespace vuzido {

inline bool isFrameOfClip(std::string_view name, std::string_view clip) {
    if (!name.starts_with(clip)) {
        return false;
    }
    const std::string_view number = name.substr(clip.size());
    return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace vuzido
