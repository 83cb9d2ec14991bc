/// A closed list of choices that drops open over everything else. Sends Event::CHANGE when the user picks another.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/text/TextField.h"

namespace vuzido {

class ComboBox final : public Sprite {
public:
    struct Item {
        std::string label;
        int value = 0;
    };

    /// Of the format it uses the font, size and colour.
    ComboBox(double width, double height, TextFormat format = {});

    /// Selects the first.
    void setItems(std::vector<Item> items);
    const std::vector<Item>& items() const { return _items; }

    /// -1, and a value of 0, when nothing is selected. The setters send no event and ignore what is not in the list.
    int selectedIndex() const { return _selected; }
    void setSelectedIndex(int index);
    int selectedValue() const;
    void setSelectedValue(int value);
    void clearSelection();

    /// A disabled list is faint and does not open.
    void setEnabled(bool enabled);

    void dispose() override;

protected:
    void retire() override;

private:
    void open();
    void close();
    Ref<Sprite> makeRow(int index, double width);
    void choose(int index);

    Point _size;
    std::vector<Item> _items;
    int _selected = -1;
    Ref<TextField> _label;
    Ref<Sprite> _dropDown;
};

} // namespace vuzido
