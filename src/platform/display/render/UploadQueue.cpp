/*
 * Holds weak references to pictures in the order they came; add() and take() both clear out dead
 * ones first, so take() passes over pictures that died while waiting.
 */
#include "platform/display/render/UploadQueue.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace vuzido {

UploadQueue& UploadQueue::getInstance() {
    return Runtime::service<UploadQueue>();
}

void UploadQueue::add(const std::shared_ptr<Picture>& picture) {
    dropUnused();
    // A picture that is already waiting keeps its earlier place.
    if (std::none_of(_waiting.begin(), _waiting.end(), [&](const auto& known) { return known.lock() == picture; })) {
        _waiting.push_back(picture);
    }
}

std::shared_ptr<Picture> UploadQueue::take() {
    dropUnused();
    if (_waiting.empty()) {
        return nullptr;
    }
    auto first = _waiting.front().lock();
    _waiting.erase(_waiting.begin());
    return first;
}

void UploadQueue::dropUnused() {
    std::erase_if(_waiting, [](const auto& picture) { return picture.expired(); });
}

} // namespace vuzido
