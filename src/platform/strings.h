#pragma once
// The player's texts by key, one table per language: content/strings/<code>.json holds a
// flat object of key -> text ("level.pause.resume": "resume") with `{name}` places for
// values, plus a "_number" object giving the language's digit grouping and decimal signs.
// content/strings/languages.json lists the languages in their fixed order (the stored
// choice is an index into it); English comes first and is the fallback for any key another
// table lacks. The pseudo-language "qps" is made from English with every text doubled in
// length, to show which labels would overflow in a long language.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dt {

using TextArgs = std::map<std::string, std::string>;

struct Language {
    std::string code;  // "en", "pt-BR"
    std::string name;  // as its speakers write it: "Deutsch"
};

class Strings {
public:
    static constexpr std::string_view kFallback = "en";
    static constexpr std::string_view kPseudo = "qps";
    // Reads a content file by its path below the content roots; empty optional-like
    // behaviour: returns false when the file is in no root.
    using FileReader = std::function<bool(const std::string& relative, std::string& text, std::string& where)>;

    Strings() = default;
    // Loads the language list and every table. A table or list that does not parse throws
    // std::runtime_error naming the file; a missing list leaves English alone (with no
    // texts: keys then show as themselves).
    void load(const FileReader& read);

    const std::vector<Language>& languages() const { return languages_; }
    int indexOf(std::string_view code) const;  // -1 when not a listed language
    bool has(std::string_view code) const { return indexOf(code) >= 0 || code == kPseudo; }

    const std::string& language() const { return current_; }
    // Switches at once; false (and no change) for a language that is neither listed nor
    // the pseudo-language.
    bool setLanguage(std::string_view code);
    // Moves on with every switch, so a label can tell its shown text is out of date.
    std::uint64_t generation() const { return generation_; }

    // The text of `key` in the current language with its places filled: the English text
    // when this language lacks the key, the key itself when English lacks it too.
    std::string text(std::string_view key, const TextArgs& args = {}) const;
    std::string textIn(std::string_view code, std::string_view key, const TextArgs& args = {}) const;
    bool hasKey(std::string_view code, std::string_view key) const;

    // Whole numbers with the language's digit grouping ("1,234", "1.234", "1 234").
    std::string number(long long n) const;
    // A countdown's time left as minutes and seconds ("2:14").
    std::string time(int seconds) const;

    // Keys English has and `code` lacks, and keys `code` has that English does not.
    std::vector<std::string> missingKeys(std::string_view code) const;
    std::vector<std::string> unknownKeys(std::string_view code) const;
    const std::map<std::string, std::string>& englishTable() const;

private:
    struct Table {
        std::map<std::string, std::string> texts;
        std::string groupSign = ",";
    };
    const Table* table(std::string_view code) const;
    std::vector<Language> languages_;
    std::map<std::string, Table, std::less<>> tables_;
    Table pseudo_;
    std::string current_{kFallback};
    std::uint64_t generation_ = 1;
};

// Fills `{name}` places from `args`; a place with no value stays as written.
std::string fillPlaces(std::string_view pattern, const TextArgs& args);
// English text stretched to twice its length, places kept whole ("{level}").
std::string pseudoText(std::string_view english);
// The listed language a locale name asks for ("de_DE.UTF-8" -> "de", "pt_BR" -> "pt-BR",
// "pt" -> "pt-BR"), else English.
std::string languageForLocale(std::string_view locale, const std::vector<Language>& listed);
// The locale the system gives messages in: LC_ALL, then LC_MESSAGES, then LANG.
std::string systemLocale();

}  // namespace dt
