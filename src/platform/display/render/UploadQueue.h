/// Pictures that will be drawn soon. An atlas takes the GPU longer than a frame lasts, so the engine sends these ahead,
/// one a frame, while a loader is still up; the frame in which a level or a popup first needs them is then on time.
#pragma once

#include "platform/runtime/host/Picture.h"

namespace vuzido {

class UploadQueue final {
public:
    static UploadQueue& getInstance();

    /// It does not keep the picture alive.
    void add(const std::shared_ptr<Picture>& picture);
    /// Null when none is waiting.
    std::shared_ptr<Picture> take();

private:
    void dropUnused();

    std::vector<std::weak_ptr<Picture>> _waiting;
};

} // namespace vuzido
