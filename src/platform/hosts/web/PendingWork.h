/// Work that the browser does in its own time. The scripts never call into the program for it: they return a record
/// and set its `done`, and the program looks once a frame. So no callback outlives the object that it belongs to.
#pragma once

#include "platform/hosts/web/Script.h"

#include <functional>
#include <list>

namespace vuzido {

class PendingWork final {
public:
    using Completion = std::function<void(const Script& work)>;

    /// Work whose record has `cancelled` set is dropped without its completion.
    void add(Script work, Completion onDone) { _jobs.push_back({std::move(work), std::move(onDone)}); }
    void poll();

private:
    struct Job {
        Script work;
        Completion onDone;
    };

    std::list<Job> _jobs;
};

} // namespace vuzido
