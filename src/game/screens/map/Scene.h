/// The star of one scene on an island, with the scene's name and completion under it. Its position is its centre.
/// A locked one is grey, but can still be pressed: the island says why it is locked.
#pragma once

#include "platform/display/Button.h"

namespace vuzido {

class Scene final : public Button {
public:
    explicit Scene(int id, bool locked = true);

    /// Adds the name and the bar of this scene of the world with that key.
    void build(std::string_view idWorld);

    int id() const { return _id; }
    bool locked() const { return _locked; }

private:
    int _id;
    bool _locked;
};

} // namespace vuzido
