/*
 * Decides whether a link may be opened: only http and https pass, with no spaces or control
 * characters and with something in the host's place.
 */
#include "link_policy.h"

#include <algorithm>
#include <cctype>

namespace dt::sdl {

namespace {
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    // Only `s` is lowered, so `prefix` must be given in lower case. The cast matters because
    // tolower is undefined for negative char values.
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool isOpenableLink(std::string_view url) {
    const bool ctrlOrSpace = std::any_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
    if (ctrlOrSpace) return false;
    std::string_view rest;
    if (startsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (startsWithNoCase(url, "http://")) rest = url.substr(7);
    else return false;
    // A host must follow: not empty, and not starting with the path, query or fragment.
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

}  // namespace dt::sdl
