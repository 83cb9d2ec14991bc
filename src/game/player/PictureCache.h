/// The four profile pictures, each fetched at most once for a connection. Fetches run side by side, and each lands in
/// the slot that it was started for.
#pragma once

#include "platform/display/Texture.h"
#include "platform/runtime/Signal.h"

#include <array>

namespace vuzido {

class PictureCache final {
public:
    /// Whose picture, and in which cut.
    struct Key {
        bool referer = false;
        bool round = false;

        bool operator==(const Key&) const = default;
    };

    /// Null until the picture has arrived.
    const Texture& get(Key key) const { return _slots[indexOf(key)].picture; }

    /// Fetches the picture that the member profile names, or else the game's own file `standIn`, unless it is on its
    /// way already. After a failure the slot stays empty, and the next call tries again.
    void fetch(Key key, const std::string& standIn);
    /// Empties the slots and cancels the fetches.
    void clear();

    Signal<Key> arrived;

private:
    struct Slot {
        Texture picture;
        bool fetching = false;
    };

    static std::size_t indexOf(Key key) { return (key.referer ? 2 : 0) + (key.round ? 1 : 0); }
    void store(Key key, const Texture& picture);

    std::array<Slot, 4> _slots;
    Owner _fetches;
};

} // namespace vuzido
