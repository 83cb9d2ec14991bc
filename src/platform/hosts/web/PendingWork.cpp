/*
 * Sweeps the pending jobs once per call, testing `cancelled` first, so a record with both marks
 * never completes.
 */
#include "platform/hosts/web/PendingWork.h"

namespace vuzido {

void PendingWork::poll() {
    _jobs.remove_if([](const Job& job) {
        if (job.work["cancelled"].isTrue()) {
            return true;
        }
        const bool done = job.work["done"].isTrue();
        if (done) {
            job.onDone(job.work);
        }
        return done;
    });
}

} // namespace vuzido
