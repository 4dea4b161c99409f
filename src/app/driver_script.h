#pragma once
// Reading a driver script: one command per line. A line whose first non-blank character is
// '#' is a comment, and so is everything from a '#' that starts a word; blank lines are
// skipped. Words are separated by blanks; a word in double quotes may hold blanks, with \"
// and \\ standing for a quote and a backslash. A command that ends in a free text
// (expect-text, expect-log) takes the rest of the line verbatim as that text, '#' included;
// there \n, \t and \\ stand for a line break, a tab and a backslash.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ScriptLine {
    int number = 0;
    std::string text;               // the command as written, without comment and outer blanks
    std::string command;            // its first word
    std::vector<std::string> args;  // the words after it
    std::string tail;               // the free text, for commands that take one
};

// The command word of a line; nullopt for blank and comment lines.
std::optional<std::string> commandWordOf(std::string_view line);

// Splits a line into words after its command word; `wordsBeforeTail` >= 0 stops after that
// many words and takes the rest of the line as the free text. Returns false with `error`
// set on an unterminated quote.
bool splitLine(std::string_view line, int number, int wordsBeforeTail, ScriptLine& out, std::string& error);

// Undoes the escapes of a free text.
std::string unescapeText(std::string_view text);

// Quotes a word when it would not read back as one word (blanks, quotes, '#', empty).
std::string quoteWord(std::string_view word);

}  // namespace app
