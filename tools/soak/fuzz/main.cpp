/// libFuzzer's entry points. `fuzz --reader=levels FILE` reads one saved input again.

#include "soak/SanitizerOptions.h"
#include "soak/fuzz/Readers.h"

#include <cstdint>
#include <fmt/core.h>

namespace {

// Null until the initializer matches a name, and read without a test for every input after that.
const vuzido::soak::Reader* chosen = nullptr;

} // namespace

// libFuzzer calls this once, before the first input. Only the first argument is compared, and as a
// whole, so the option must precede all others.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (const vuzido::soak::Reader& reader : vuzido::soak::allReaders()) {
        if (*argc > 1 && (*argv)[1] == fmt::format("--reader={}", reader.name)) {
            chosen = &reader;
            return 0;
        }
    }
    fmt::print(stderr, "fuzz: the first argument must be --reader=NAME\n");
    std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    chosen->read(std::string(bytes, bytes + size));
    return 0;
}
