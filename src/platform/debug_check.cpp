/*
 * Keeps the process-wide switch for stopping on faults, and prints a fault before ending the
 * process.
 */
#include "debug_check.h"

#include <cstdio>
#include <cstdlib>

namespace dt {

namespace {
#ifdef NDEBUG
bool g_faultsStop = false;
#else
bool g_faultsStop = true;
#endif
}  // namespace

bool faultsStop() { return g_faultsStop; }
void setFaultsStop(bool on) { g_faultsStop = on; }

void stopOnFault(const char* file, int line, const std::string& message) {
    std::fprintf(stderr, "%s:%d: fault: %s\n", file, line, message.c_str());
    // abort() need not flush stdio buffers.
    std::fflush(stderr);
    std::abort();
}

}  // namespace dt
