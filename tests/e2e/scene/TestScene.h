/// A still scene with a little of everything that the renderer does, for comparing the hosts.
///
/// It tells the test what happens to it through the log: "ready:", "text:", "touch:", "sound:" and "active:".
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/runtime/LocalStore.h"

namespace vuzido {

class TestScene final : public Owner {
public:
    TestScene();

private:
    void addSprites();
    void addTexts();
    void addMask();
    void addParticles();
    void addInput();
    void reportEvents();

    Sprite& _stage;
    Texture _picture;
    LocalStore _store{"scene"};
};

} // namespace vuzido
