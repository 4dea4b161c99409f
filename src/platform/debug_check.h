#pragma once
// Faults of the program itself (a routine, operation or delayed call named in code that no
// component has; a reference the code relies on left unset) are logged in every build, and
// in Debug and sanitizer builds they also stop the run at once, naming the file and line, so
// a misspelling cannot slip through a test run as one more log line. Release builds keep
// the log line and go on.
//
//   DT_FAULT(message)          a fault was found here
//   DT_CHECK(condition, text)  a fault unless condition holds
#include <string>

namespace dt {

// Whether a fault stops the run: on unless NDEBUG is defined. Tests that exercise the logged
// path of a fault turn it off for their scope with FaultsOnlyLogged.
bool faultsStop();
void setFaultsStop(bool on);
[[noreturn]] void stopOnFault(const char* file, int line, const std::string& message);

class FaultsOnlyLogged {
public:
    FaultsOnlyLogged() : was_(faultsStop()) { setFaultsStop(false); }
    ~FaultsOnlyLogged() { setFaultsStop(was_); }
    FaultsOnlyLogged(const FaultsOnlyLogged&) = delete;
    FaultsOnlyLogged& operator=(const FaultsOnlyLogged&) = delete;

private:
    bool was_;
};

}  // namespace dt

#define DT_FAULT(message)                                                          \
    do {                                                                           \
        if (::dt::faultsStop()) ::dt::stopOnFault(__FILE__, __LINE__, (message)); \
    } while (0)

#define DT_CHECK(condition, message)     \
    do {                                 \
        if (!(condition)) DT_FAULT(message); \
    } while (0)
