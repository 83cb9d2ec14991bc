/*
 * Answers the program's questions about its machine from the operating system: network state, wall
 * clock, random numbers, digests and a log on stderr. The device facts come from a fixed table or
 * from the caller, so a desktop can report a phone's screen and system.
 */
#include "platform/hosts/desktop/DesktopDevice.h"

#include "platform/hosts/native/Md5.h"
#include "platform/runtime/Handle.h"

#include <chrono>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/random.h>
#include <system_error>

namespace vuzido {

const std::map<std::string, DeviceFacts>& knownDevices() {
    static const std::map<std::string, DeviceFacts> devices{
        {"desktop", {.manufacturer = "Linux", .system = "Linux"}},
        {"iphone", {.manufacturer = "iOS", .system = "iOS iPhone", .screenWidth = 640, .screenHeight = 1136}},
        {"ipad", {.manufacturer = "iOS", .system = "iOS iPad", .screenWidth = 1536, .screenHeight = 2048}},
        {"android",
         {.manufacturer = "Android",
          .system = "Android",
          .brand = "Generic",
          .model = "Phone",
          .screenWidth = 720,
          .screenHeight = 1280}},
    };
    return devices;
}

bool DesktopDevice::networkReachable() {
    ifaddrs* first = nullptr;
    // When the interfaces cannot be listed, the answer is true: only a list without a usable
    // interface counts as offline.
    if (!_needsNetwork || getifaddrs(&first) != 0) {
        return true;
    }
    const Handle<ifaddrs, freeifaddrs> interfaces(first);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        // Both flags are masked and compared with one, so an interface must be running and must
        // not be the loopback.
        if ((interface->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) {
            return true;
        }
    }
    return false;
}

double DesktopDevice::epochMs() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

std::uint64_t DesktopDevice::entropy() {
    // The system's own source. It fills so few bytes at once, unless a signal comes first.
    for (std::uint64_t number = 0;;) {
        // A call cut short by a signal, with an error or with too few bytes, is repeated from the
        // first byte. errno is read only after a negative result, as it means nothing otherwise.
        const ssize_t filled = getrandom(&number, sizeof number, 0);
        if (filled == static_cast<ssize_t>(sizeof number)) {
            return number;
        }
        if (filled < 0 && errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
    }
}

std::string DesktopDevice::md5(std::string_view text) {
    return md5Hex(text);
}

void DesktopDevice::trace(std::string_view line) {
    fmt::print(stderr, "{}\n", line);
}

} // namespace vuzido
