/// A box whose contents are laid out in design units from its top left corner, whatever the screen.
///
///     Card& card = *content->add<Card>(Point{560, 660});
///     card.picture("gems_shop/chest", {280, 200});
///     card.button("Awesome_Button", {280, 660}, [this] { closePop(); });
///
/// It places itself in the middle of the screen, and shrinks a little where a narrow phone would cut its edges.
/// Pictures and texts form one flattened layer that takes no touches; buttons and other children lie above it.
#pragma once

#include "game/shell/Box.h"
#include "game/shell/Layout.h"

namespace vuzido {

class Card final : public Sprite {
public:
    /// `lowered` moves it down from the middle of the screen.
    explicit Card(Point size, double lowered = 0);

    /// A background: a rounded, outlined box, or a picture stretched to the card's size.
    void frame(const Box::Look& look);
    void frame(std::string_view texture);

    Ref<Image> picture(std::string_view texture, Point center, double scale = 1);
    Ref<TextField> text(const Rect& area, std::string_view words, TextFormat format);
    /// In the game's main face, centred and shrinking to fit.
    Ref<TextField> text(const Rect& area, std::string_view words, double size, Rgb color, TextFilters filters = {});
    /// Across the whole card, with its middle at that height.
    void line(double middle, std::string_view words, double size, Rgb color = BLACK);
    /// The width of a `line`.
    double lineWidth() const;
    /// Somebody's name, light blue in a dark outline.
    void personsName(const Rect& area, std::string_view words, double size);
    Ref<Button> button(std::string_view texture, Point center, Callback onTriggered);
    /// In the top right corner.
    Ref<Button> cross(Callback onTriggered);

    /// A place between the background and the art, for things that apply the width factor themselves.
    Sprite& underlayAt(Point position);

private:
    Point _size;
    Ref<Sprite> _underlay;
    Ref<Sprite> _art;
};

} // namespace vuzido
