/// Decodes pictures on worker threads. A picture lets go of its pixels once they are on the GPU, and keeps only its
/// file, to decode it again if the GPU should lose them.
#pragma once

#include "platform/runtime/host/Picture.h"

#include <future>
#include <list>

namespace vuzido {

class ThreadedDecoder final : public PictureDecoder {
public:
    void decode(std::string file, PictureSize size, Completion onDone) override;

    /// Runs the completions of the pictures that are ready.
    void poll();

private:
    struct Job {
        std::future<std::shared_ptr<Picture>> picture;
        Completion onDone;
    };

    std::list<Job> _jobs;
};

} // namespace vuzido
