/// Facts about the machine, and the small services of its operating system.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vuzido {

struct DeviceFacts {
    bool installed = true;    ///< An installed application, as opposed to a web page.
    std::string manufacturer; ///< Contains "iOS" or "Android" on those systems.
    std::string system;       ///< The operating system's description of itself; contains "iPad" on one.
    std::string brand;
    std::string model;
    int screenWidth = 768; ///< The full screen, upright, in the pixels that a program lays itself out in.
    int screenHeight = 1024;
};

class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& facts() const = 0;
    virtual bool networkReachable() = 0;

    /// Milliseconds since 1970 by the wall clock. Game time is the Clock's affair.
    virtual double epochMs() = 0;
    /// A number from the system's cryptographic source, fit for making keys; in tests, one that follows from the seed.
    virtual std::uint64_t entropy() = 0;
    /// Lower-case hexadecimal. Only installed applications sign anything: a web page gives "".
    virtual std::string md5(std::string_view text) = 0;

    /// One line on the debug output.
    virtual void trace(std::string_view line) = 0;
};

} // namespace vuzido
