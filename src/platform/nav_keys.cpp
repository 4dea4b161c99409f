/*
 * Maps SDL key and button names to navigation actions through two constant tables, and writes a
 * chosen action into the frame's input. Both lookups share one linear search, which gives an empty
 * result for a name its table lacks.
 */
#include "nav_keys.h"

#include <algorithm>
#include <cctype>

namespace dt {

namespace {

struct Named {
    std::string_view name;
    NavAction action;
};

constexpr NavAction kBack{std::nullopt, false};

// Entries that give only a NavKey keep the default repeats = true, so a held arrow goes on moving
// the focus while a held Return presses once.
const Named kKeys[] = {
    {"Tab", {NavKey::Next}},
    {"Shift+Tab", {NavKey::Previous}},
    {"Up", {NavKey::Up}},
    {"Down", {NavKey::Down}},
    {"Left", {NavKey::Left}},
    {"Right", {NavKey::Right}},
    {"Return", {NavKey::Press, false}},
    {"Keypad Enter", {NavKey::Press, false}},
    {"Space", {NavKey::Press, false}},
    {"Escape", kBack},
    {"AC Back", kBack},
};

const Named kButtons[] = {
    {"dpup", {NavKey::Up}},
    {"dpdown", {NavKey::Down}},
    {"dpleft", {NavKey::Left}},
    {"dpright", {NavKey::Right}},
    {"a", {NavKey::Press, false}},
    {"b", kBack},
    {"back", kBack},
    {"start", {NavKey::Pause, false}},
};

// The four-iterator std::equal also compares lengths, so "b" does not match "back". std::tolower
// needs the unsigned cast because a negative char is undefined there.
bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

template <std::size_t N>
std::optional<NavAction> lookUp(const Named (&table)[N], std::string_view name) {
    for (const Named& n : table)
        if (sameName(n.name, name)) return n.action;
    return std::nullopt;
}

}  // namespace

std::optional<NavAction> keyAction(std::string_view name) { return lookUp(kKeys, name); }
std::optional<NavAction> buttonAction(std::string_view name) { return lookUp(kButtons, name); }

void apply(const NavAction& action, InputState& in) {
    if (action.nav) in.nav.push_back(*action.nav);
    else in.backPressed = true;
}

}  // namespace dt
