#pragma once

/// Small helpers that belong to nobody in particular.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace vuzido::Tools {

/// The parts of a version, without trailing zeros, so that two versions compare with `<` and `==`:
/// 1.6.10 is older than 1.7, and 2 is 2.0.0. A text that is no version is older than any.
std::vector<int> formatVersion(std::string_view version);

/// Letters and digits from the host's cryptographic source, fit for a key such as the device id: nothing that the game
/// shows or draws from its own random source tells them.
std::string generateRandomString(int strlen);

/// Keeps the first of every point, in order.
template <typename Point>
void clearDuplicatePoints(std::vector<Point>& points) {
    auto kept = points.begin();
    for (const Point& point : points) {
        const auto same = [&](const Point& other) { return other.x == point.x && other.y == point.y; };
        if (std::none_of(points.begin(), kept, same))
            *kept++ = point;
    }
    points.erase(kept, points.end());
}

/// Tells the makers that a member's progression has lost stars. Nothing waits for the answer.
void sendAlertEmail(const std::string& username, double backupStars, double currentStars,
                    const std::string& recordDump);

} // namespace vuzido::Tools
