// cmake --preset fuzz && cmake --build --preset fuzz
// VELVETPAW_FUZZ=records build/fuzz/velvetpaw-fuzz -max_total_time=300 -close_fd_mask=2 NEW_FOLDER
// tests/fuzz/seeds/records

#include <cstdlib>

#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The target is looked up once, on the first input, and kept for the whole process. An unset
    // or unknown name throws here instead of fuzzing nothing.
    static const FuzzTarget& target = []() -> const FuzzTarget& {
        const char* name = std::getenv("VELVETPAW_FUZZ");
        for (const FuzzTarget& candidate : FuzzTarget::All()) {
            // The null test must come first: comparing a string_view with a null pointer is
            // undefined.
            if (name && candidate.name == name) return candidate;
        }
        throw std::invalid_argument("VELVETPAW_FUZZ must name a folder of tests/fuzz/seeds");
    }();
    target.Run({reinterpret_cast<const char*>(data), size});
    return 0;
}
