#include "app/content_check_run.h"

#include <ostream>

namespace app {

int checkContent(const Options&, std::ostream&, std::ostream& err) {
    err << "doubletake: --check-content is not available in this build yet\n";
    return 2;
}

}  // namespace app
