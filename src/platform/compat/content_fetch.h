#pragma once
// Content that may still have to be fetched before it can be read. A web page downloads
// most of its content in packs when first needed (web/content_packs.cpp): this call returns
// once the pack holding `relative` (if any) is in the page's file system. Elsewhere every
// file is on disk already and it does nothing.
#include <string>

namespace dt::compat {

#ifdef DT_WEB
void fetchContent(const std::string& relative);
#else
inline void fetchContent(const std::string&) {}
#endif

}  // namespace dt::compat
