/// The optional services of an installed application, found by name. In a web page every slot stays empty.
#pragma once

#include <string_view>

namespace vuzido {

struct AC final {
    struct Service {
        std::string_view name;
        void (*start)();
    };

    AC() = delete;

    /// Fills the slots.
    static void init();
    /// Null when this program holds no such service.
    static const Service* serviceClass(std::string_view name);

    static inline const Service* Sharer = nullptr;
    static inline const Service* DeviceInfo = nullptr;
    static inline const Service* CoreUtils = nullptr;
    static inline const Service* GameCenters = nullptr;
};

} // namespace vuzido
