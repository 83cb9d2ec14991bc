/// For the one source of a program that holds its entry point.
#pragma once

/// By default AddressSanitizer spends most of a long run on fetching fresh memory and on recording deep stacks.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=32:allocator_release_to_os_interval_ms=-1:malloc_context_size=8";
}
