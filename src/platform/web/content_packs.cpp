// Content of a web page arrives in packs (see scripts/web/pack_content.mjs): the start pack
// before the game starts, the rest when a file of it is first looked up. A lookup of a file
// whose pack has not arrived waits for it (the page's frames hold meanwhile); a pack that
// cannot be fetched leaves its files missing, as a missing file on the desktop would.
#include <emscripten.h>

#include "platform/compat/content_fetch.h"

// 1 when `path` belongs to a pack not yet in the file system (and starts fetching it).
EM_JS(int, dt_web_pack_missing, (const char* path), {
    return Module.dtPacks.missing(UTF8ToString(path)) ? 1 : 0;
});

// Waits for the pack of `path`; 0 when it arrived, -1 when it could not be fetched.
EM_ASYNC_JS(int, dt_web_fetch_pack, (const char* path), {
    return await Module.dtPacks.fetchFor(UTF8ToString(path));
});

namespace dt::compat {

void fetchContent(const std::string& relative) {
    if (dt_web_pack_missing(relative.c_str())) dt_web_fetch_pack(relative.c_str());
}

}  // namespace dt::compat
