/// A bar in a frame, unscaled: 220 × 48 from its origin, with any icon to the left of that.
///
///     add<Meter>(Meter::Type::Star, "yellow");    // the character's stars, out of all there are
///     add<Meter>(Meter::Type::Bubble);            // its way to the next power level
///     add<Meter>(Meter::Type::Time)->decrease(5000);
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido {

class TextField;

class Meter final : public Sprite {
public:
    enum class Type { Star, Bubble, Time };

    /// The time has run out.
    static constexpr std::string_view END = "onEndTimer";

    /// `color` is "orange" or "yellow". A star or bubble meter takes its icon from the menu atlas group.
    explicit Meter(Type type, std::string_view color = "orange");

    /// Of a star or bubble meter: lets the bar grow to where the current character stands.
    void setPourcent();
    /// Shows the bar full, drains it in `tempo` milliseconds, then sends END and fades out.
    void decrease(double tempo);
    /// Hides the meter at once, without END.
    void clear();

private:
    void addIcon(double middle);
    double& filledWidth() { return _filler->clipRect->width; }

    Type _type;
    Ref<Sprite> _filler;
    Ref<TextField> _label;
    double _fullWidth = 0;
};

} // namespace vuzido
