/*
 * Loads the text tables of the listed languages and answers lookups from them. load() reads the
 * language list, then one file per language, and builds the pseudo-language from the fallback's
 * texts. Lookups find their table through table(); a text is sought in the asked language, then in
 * the fallback, and at last the key itself is returned. current_ picks the language that text()
 * and number() use, and generation_ rises when the language changes.
 */
#include "strings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <stdexcept>

namespace dt {

namespace {

// Comments are allowed in the files. A parse error is thrown again with `where` in front, so the
// message tells which file is broken.
nlohmann::json parseFile(const std::string& text, const std::string& where) {
    try {
        return nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(where + ": does not parse: " + e.what());
    }
}

// Accented twins of the plain letters, so the pseudo-language also shows missing glyphs.
std::string_view accented(char c) {
    switch (c) {
    case 'a': return "á";
    case 'e': return "é";
    case 'i': return "í";
    case 'o': return "ö";
    case 'u': return "ü";
    case 'n': return "ñ";
    case 'c': return "ç";
    case 'A': return "Á";
    case 'E': return "É";
    case 'O': return "Ö";
    default: return {};
    }
}

}  // namespace

// A place whose name is not in `args` stays as written, and so does a '{' that is never closed:
// "{n} of {m}" with only n = 3 gives "3 of {m}". Inserted values are not searched for places
// again.
std::string fillPlaces(std::string_view pattern, const TextArgs& args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const size_t end = pattern.find('}', i);
            if (end != std::string_view::npos) {
                auto it = args.find(std::string(pattern.substr(i + 1, end - i - 1)));
                if (it != args.end()) {
                    out += it->second;
                    i = end;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

// Names between braces keep their plain letters, or fillPlaces would not find them in `args`:
// "Open {name}" becomes "Open {name} Öpéñ {name}". The doubled text is also longer than the
// original.
std::string pseudoText(std::string_view english) {
    if (english.empty()) return {};
    std::string twin;
    bool inPlace = false;
    for (char c : english) {
        inPlace = c == '{' ? true : c == '}' ? false : inPlace;
        const std::string_view a = inPlace ? std::string_view{} : accented(c);
        if (a.empty()) twin += c;
        else twin += a;
    }
    return std::string(english) + " " + twin;
}

// "pt_PT.UTF-8" loses its encoding and becomes "pt-PT", then is compared in lower case. An exact
// match anywhere in the list wins over an earlier entry that shares only the language; with
// neither, the fallback is returned.
std::string languageForLocale(std::string_view locale, const std::vector<Language>& listed) {
    const size_t cut = locale.find_first_of(".@");
    std::string name(locale.substr(0, cut));
    for (char& c : name)
        if (c == '_') c = '-';
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    const std::string want = lower(name);
    const std::string base = want.substr(0, want.find('-'));
    for (const Language& l : listed)
        if (lower(l.code) == want) return l.code;
    for (const Language& l : listed) {  // same language, another country ("pt-PT" -> "pt-BR")
        const std::string code = lower(l.code);
        if (!base.empty() && code.substr(0, code.find('-')) == base) return l.code;
    }
    return std::string(Strings::kFallback);
}

// The first variable that is set and not empty wins, so an empty LC_ALL does not hide LANG.
std::string systemLocale() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && v[0]) return v;
    return "C";
}

void Strings::load(const FileReader& read) {
    std::string text, where;
    languages_.clear();
    tables_.clear();
    // Content without a language list is allowed: one language with an empty table remains, and
    // lookups then return their keys.
    if (!read("strings/languages.json", text, where)) {
        languages_.push_back({std::string(kFallback), "English"});
        tables_[std::string(kFallback)];
        return;
    }
    const nlohmann::json list = parseFile(text, where);
    if (!list.is_object() || !list.contains("languages") || !list["languages"].is_array())
        throw std::runtime_error(where + ": wants { \"languages\": [ { \"code\": ..., \"name\": ... }, ... ] }");
    for (const auto& l : list["languages"]) {
        if (!l.is_object() || !l.contains("code") || !l["code"].is_string() || !l.contains("name") ||
            !l["name"].is_string())
            throw std::runtime_error(where + ": every language has a text \"code\" and \"name\"");
        languages_.push_back({l["code"].get<std::string>(), l["name"].get<std::string>()});
    }
    if (languages_.empty() || languages_.front().code != kFallback)
        throw std::runtime_error(where + ": the first language must be \"" + std::string(kFallback) + "\"");
    for (const Language& l : languages_) {
        const std::string file = "strings/" + l.code + ".json";
        // Unlike the list itself, the file of a listed language must exist.
        if (!read(file, text, where)) throw std::runtime_error(file + ": in no content root (listed in languages.json)");
        const nlohmann::json j = parseFile(text, where);
        if (!j.is_object()) throw std::runtime_error(where + ": wants one object of key -> text");
        Table& t = tables_[l.code];
        for (const auto& [key, value] : j.items()) {
            // "_number" holds a setting, not a text; skipping the rest of the loop keeps it out of
            // the key checks.
            if (key == "_number") {
                if (value.is_object() && value.contains("group") && value["group"].is_string())
                    t.groupSign = value["group"].get<std::string>();
                else
                    throw std::runtime_error(where + ": \"_number\" wants { \"group\": \",\" }");
                continue;
            }
            if (!value.is_string()) throw std::runtime_error(where + ": key \"" + key + "\" wants a text");
            t.texts[key] = value.get<std::string>();
        }
    }
    pseudo_ = {};
    // Needs the fallback's table, so it runs after all the language files are read.
    for (const auto& [key, value] : englishTable()) pseudo_.texts[key] = pseudoText(value);
    // The new list may no longer hold the language that was in use.
    if (!has(current_)) current_ = std::string(kFallback);
    // Counts up even when the language stays the same, since its texts may have changed.
    ++generation_;
}

int Strings::indexOf(std::string_view code) const {
    for (size_t i = 0; i < languages_.size(); ++i)
        if (languages_[i].code == code) return static_cast<int>(i);
    return -1;
}

bool Strings::setLanguage(std::string_view code) {
    if (!has(code)) return false;
    if (code != current_) {
        current_ = std::string(code);
        ++generation_;
    }
    return true;
}

// The pseudo-language lives outside tables_. The pointer is null for an unknown code, and one into
// tables_ does not outlive the next load().
const Strings::Table* Strings::table(std::string_view code) const {
    if (code == kPseudo) return &pseudo_;
    auto it = tables_.find(code);
    return it == tables_.end() ? nullptr : &it->second;
}

const std::map<std::string, std::string>& Strings::englishTable() const {
    // Static, so the returned reference stays valid when there is no fallback table.
    static const std::map<std::string, std::string> none;
    const Table* t = table(kFallback);
    return t ? t->texts : none;
}

bool Strings::hasKey(std::string_view code, std::string_view key) const {
    const Table* t = table(code);
    return t && t->texts.count(std::string(key)) > 0;
}

std::string Strings::textIn(std::string_view code, std::string_view key, const TextArgs& args) const {
    for (std::string_view c : {code, kFallback}) {
        if (const Table* t = table(c)) {
            auto it = t->texts.find(std::string(key));
            if (it != t->texts.end()) return fillPlaces(it->second, args);
        }
    }
    return std::string(key);
}

std::string Strings::text(std::string_view key, const TextArgs& args) const { return textIn(current_, key, args); }

std::string Strings::number(long long n) const {
    // The pseudo-language's table gets texts only, so its numbers take the fallback's group sign.
    const Table* t = table(current_ == kPseudo ? kFallback : std::string_view(current_));
    const std::string sign = t ? t->groupSign : ",";
    std::string digits = std::to_string(n < 0 ? -n : n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A sign goes wherever a multiple of three digits is left: 1234567 gets one before the 2
        // and one before the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += sign;
        out += digits[i];
    }
    return n < 0 ? "-" + out : out;
}

// Minutes do not roll over into hours: 3725 gives "62:05". A negative time shows as "0:00".
std::string Strings::time(int seconds) const {
    if (seconds < 0) seconds = 0;
    const int s = seconds % 60;
    return number(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

// For a code without a table every fallback key is missing, while unknownKeys returns nothing for
// it.
std::vector<std::string> Strings::missingKeys(std::string_view code) const {
    std::vector<std::string> out;
    const Table* t = table(code);
    for (const auto& [key, value] : englishTable())
        if (!t || !t->texts.count(key)) out.push_back(key);
    return out;
}

std::vector<std::string> Strings::unknownKeys(std::string_view code) const {
    std::vector<std::string> out;
    const auto& en = englishTable();
    if (const Table* t = table(code))
        for (const auto& [key, value] : t->texts)
            if (!en.count(key)) out.push_back(key);
    return out;
}

}  // namespace dt
