/// The screen's extents, and design units turned into its pixels.
///
/// Screens are designed 768 across by 1024 down. `aw()` is the long side, so the vertical one, and `ah()` the short
/// side. Lengths are converted with `asw` on both axes; `ash` is for what must span the short side on any screen.
/// The four are so common that they can be used without `ST::`.
#pragma once

#include "game/shell/Application.h"

namespace vuzido {

namespace ST {

enum class Factor { Width, Height };

inline double aw() {
    return Application::SCREEN_WIDTH;
}

inline double ah() {
    return Application::SCREEN_HEIGHT;
}

inline double asw(double value = 1) {
    return value * Application::SCREEN_SCALE_FACTOR_W;
}

inline double ash(double value = 1) {
    return value * Application::SCREEN_SCALE_FACTOR_H;
}

/// A length measured in an atlas picture, inside a container that is already scaled.
inline double avm(double value) {
    return value / Application::ATLAS_MULTIPLIER;
}

/// The scale of an atlas picture.
inline double scaleW() {
    return asw(Application::ATLAS_MULTIPLIER);
}

inline double scaleH() {
    return ash(Application::ATLAS_MULTIPLIER);
}

inline void scale(DisplayObject& object, Factor factor = Factor::Width, double multiplier = 1) {
    object.setScale((factor == Factor::Width ? scaleW() : scaleH()) * multiplier);
}

inline Rect screen() {
    return {0, 0, ah(), aw()};
}

} // namespace ST

using ST::ah;
using ST::ash;
using ST::asw;
using ST::aw;

} // namespace vuzido
