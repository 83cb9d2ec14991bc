/*
 * Keeps a table from object address to label and to weak links that tell whether the object still
 * lives. `track` adds entries, sweeps drop the dead ones, and `gcAndCheck` schedules a report of
 * what remains. Tracking depends on the debug switch and an existing runtime, and a check also
 * needs `setStage` to have been called.
 */
#include "game/data/MemoryTracker.h"

#include "game/data/Debug.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/host/Host.h"

#include <map>
#include <optional>

namespace vuzido::MemoryTracker {
namespace {

constexpr double REPORT_DELAY_MS = 40;
constexpr std::size_t RULE_LENGTH = 49;

struct Entry final {
    std::string label;
    std::weak_ptr<const void> shared;
    /// Stands in for `shared` while an Owner is being constructed, and for one that no Ref holds.
    std::optional<Bond> bond;

    // Either link is enough. An entry whose `shared` has not been set yet lives by its bond alone.
    bool alive() const { return !shared.expired() || (bond && bond->holds()); }
};

struct Tracker final : Owner {
    void add(const void* address, Entry entry) {
        // An address can be used again after its object is destroyed; the new object then replaces
        // the old entry.
        entries.insert_or_assign(address, std::move(entry));
        // Sweeping only when the table has outgrown twice the last survivors keeps the cost per
        // added entry low. With 100 survivors the next sweep comes at the 201st entry.
        if (entries.size() > 2 * survivors)
            sweep();
    }

    void sweep() {
        std::erase_if(entries, [](const auto& entry) { return !entry.second.alive(); });
        survivors = entries.size();
    }

    void reportLine(const std::string& line) const {
        host().device().trace(line);
        // `append` is empty until a text field has been set, and calling an empty `std::function`
        // would throw.
        if (append)
            append(line + "\n");
    }

    void report() {
        const std::string rule(RULE_LENGTH, '-');
        // Objects that died since the last sweep must go first, or they would be listed as
        // remaining.
        sweep();
        reportLine(rule);
        reportLine("Remaining references in the MemoryTracker:");
        for (const auto& [address, entry] : entries)
            reportLine(fmt::format("  Found reference to {}, label:'{}'", address, entry.label));
        reportLine(rule);
    }

    std::map<const void*, Entry> entries;
    std::size_t survivors = 0;
    std::optional<Bond> stage;
    std::function<void(const std::string&)> append;
};

Tracker& tracker() {
    return Runtime::service<Tracker>();
}

} // namespace

void setStage(const Owner& stage) {
    tracker().stage.emplace(stage);
}

void setDebugTextField(const Owner& field, std::function<void(const std::string&)> append) {
    tracker().append = guarded(field, std::move(append));
}

void track(const Owner& object, std::string_view label) {
    if (!Debug::CHECK_MEMORY_LEAK || !Runtime::exists())
        return;
    // While a constructor runs, `weak_from_this` still yields an empty pointer, so the entry
    // starts with a bond only.
    tracker().add(&object, {.label = std::string(label), .bond = Bond(object)});
    // A leaked object has often released its bonds, so its Ref is watched as soon as it has one.
    setTimeout(object, 0, [&object] { tracker().entries[&object].shared = object.weak_from_this(); });
}

void track(const std::shared_ptr<const void>& object, std::string_view label) {
    // Stored as a weak pointer, so tracking does not prolong the object's life.
    if (Debug::CHECK_MEMORY_LEAK && Runtime::exists())
        tracker().add(object.get(), {.label = std::string(label), .shared = object});
}

void gcAndCheck() {
    if (!Debug::CHECK_MEMORY_LEAK) {
        log("----/!enable MemoryTracker/!---");
        return;
    }
    log("gcAndCheck");
    if (!tracker().stage) {
        tracker().reportLine("Please set the Stage reference in MemoryTracker.stage before calling this");
        return;
    }
    // Objects that were let go are destroyed when the step ends.
    setTimeout(tracker(), Clock::STEP_MS + REPORT_DELAY_MS, [] { tracker().report(); });
}

} // namespace vuzido::MemoryTracker
