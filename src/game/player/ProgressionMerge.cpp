/*
 * Reads the three documents into pairs of progress and record, then folds the device's pair into
 * the server's and writes that one out again. The shared copy serves only to work out what the
 * device changed in its gems and items; stars, lists and flags are joined without it. Whatever no
 * step touches stays as the server had it.
 */
#include "game/player/ProgressionMerge.h"

#include "game/player/ProgressionDocument.h"
#include "game/player/ProgressionStore.h"

#include <algorithm>
#include <climits>
#include <map>

namespace vuzido::ProgressionMerge {
namespace {

struct Copy {
    Progress progress;
    UserVO record;
};

Copy read(const std::string& text) {
    Copy copy;
    ProgressionStore::read(text, copy.progress, copy.record);
    return copy;
}

/// The server's amount, plus the device's change since the shared copy, within what an `int` holds and never below 0.
int rebased(double server, double device, double base) {
    // With 50 on the server, 30 on the device and 40 in the shared copy, the device spent 10 and
    // 40 remain. With 5, 0 and 40 the result would be -35 and becomes 0. An empty shared copy
    // counts as 0, so both amounts add up. Doubles keep the sum from overflowing before it is
    // clamped.
    return static_cast<int>(std::clamp(server + device - base, 0.0, static_cast<double>(INT_MAX)));
}

std::map<int, int> countsOf(const std::vector<int>& inventory) {
    std::map<int, int> counts;
    for (const int item : inventory)
        ++counts[item];
    return counts;
}

/// The items in the order of the server's list, then those that only the device added.
std::vector<int> mergeInventory(const std::vector<int>& device, const std::vector<int>& server,
                                const std::vector<int>& base) {
    // The maps are not const because looking up an item that a side lacks adds it with a count of
    // 0.
    std::map<int, int> onServer = countsOf(server);
    std::map<int, int> onDevice = countsOf(device);
    std::map<int, int> atBase = countsOf(base);
    std::map<int, int> left;
    for (const std::vector<int>* side : {&server, &device}) {
        // An item met again keeps the count that it got the first time.
        for (const int item : *side)
            left.try_emplace(item, rebased(onServer[item], onDevice[item], atBase[item]));
    }
    std::vector<int> merged;
    // Server 5,5,7, device 5,9 and shared 5,5 leave one each of 5, 7 and 9, so the result is
    // 5,7,9. A count is never above the item's occurrences in both lists together, so this walk
    // finds a place for each one left.
    for (const std::vector<int>* side : {&server, &device}) {
        for (const int item : *side) {
            if (left[item] > 0) {
                merged.push_back(item);
                --left[item];
            }
        }
    }
    return merged;
}

template <typename T>
void addMissing(std::vector<T>& into, const std::vector<T>& from) {
    // The search covers what was just added, so a value that the source holds twice is added once.
    for (const T& item : from) {
        if (std::find(into.begin(), into.end(), item) == into.end())
            into.push_back(item);
    }
}

void mergeStars(Progress& into, const Progress& other) {
    for (std::size_t character = 0; character < into.characters.size(); ++character) {
        auto& worlds = into.characters[character].worlds;
        const auto& others = other.characters[character].worlds;
        for (std::size_t world = 0; world < worlds.size(); ++world) {
            for (std::size_t scene = 0; scene < worlds[world].scenes.size(); ++scene) {
                auto& levels = worlds[world].scenes[scene].levels;
                const auto& otherLevels = others.at(world).scenes.at(scene).levels;
                for (std::size_t level = 0; level < levels.size(); ++level)
                    levels[level].stars = std::max(levels[level].stars, otherLevels.at(level).stars);
            }
        }
    }
    // What was derived before belongs to the server's stars alone.
    into.deriveFromStars();
}

/// A side still in the zone has no coach marks yet: they are read as none there.
TutorialProgress mergeTutorial(const TutorialProgress& device, const TutorialProgress& server) {
    // One side having left the zone is enough to leave it, so a finished tutorial does not come
    // back.
    TutorialProgress merged{.zone = device.zone && server.zone, .steps = server.steps, .gems = server.gems};
    addMissing(merged.steps, device.steps);
    // The longer list sets the size, which cuts nothing off and keeps the index below in range.
    // New places start as not given.
    merged.gems.resize(std::max(device.gems.size(), server.gems.size()));
    for (std::size_t level = 0; level < device.gems.size(); ++level)
        merged.gems[level] = merged.gems[level] || device.gems[level];
    return merged;
}

// The prize list is left out, because reading gives both records the same fixed one.
void takeDaily(UserVO& into, const UserVO& from) {
    into.daysInARow = from.daysInARow;
    into.currentDay = from.currentDay;
    into.dailyCheckin = from.dailyCheckin;
    into.dailyCheckinDone = from.dailyCheckinDone;
    into.dailyPrizesDone = from.dailyPrizesDone;
}

} // namespace

std::string merge(const std::string& device, const std::string& server, const std::string& base) {
    const Copy onDevice = read(device);
    const Copy atBase = read(base);
    // The server's copy is the one that gets changed, so each step below must take the server's
    // value from it before overwriting it.
    Copy merged = read(server);

    mergeStars(merged.progress, onDevice.progress);
    merged.progress.tutorial = mergeTutorial(onDevice.progress.tutorial, merged.progress.tutorial);

    UserVO& record = merged.record;
    record.gems = rebased(record.gems, onDevice.record.gems, atBase.record.gems);
    record.inventory = mergeInventory(onDevice.record.inventory, record.inventory, atBase.record.inventory);
    addMissing(record.creditedPrizes, onDevice.record.creditedPrizes);
    // On the same day the server's block stays. The block moves as a whole, so that a day count
    // never goes with the other side's check-ins.
    if (onDevice.record.currentDay > record.currentDay)
        takeDaily(record, onDevice.record);
    // 0 is what a document without a reference time reads as.
    if (record.referenceTime == 0)
        record.referenceTime = onDevice.record.referenceTime;
    return ProgressionDocument::write(merged.progress, record);
}

} // namespace vuzido::ProgressionMerge
