/*
 * Cuts script lines into words, free text and a cleaned copy of the command, and converts text to
 * and from its escaped form. One cursor-based word reader serves both the quick look at the
 * command word and the full split, so both agree on blanks, quotes and comments. The reader
 * answers false both at the end of the words and on an unclosed quote. Only the error string tells
 * the two apart, so it has to be empty when a split begins.
 */
#include "app/driver_script.h"

namespace app {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Reads one word at `pos` (after blanks). Returns false at the end of the words: the end of
// the line or a comment.
bool readWord(std::string_view line, std::size_t& pos, std::string& word, std::string& error) {
    while (pos < line.size() && isBlank(line[pos])) ++pos;
    if (pos >= line.size() || line[pos] == '#') return false;
    word.clear();
    if (line[pos] != '"') {
        while (pos < line.size() && !isBlank(line[pos])) word += line[pos++];
        return true;
    }
    // Starts one past the opening quote. The closing quote ends the word even when no blank
    // follows it.
    for (++pos; pos < line.size(); ++pos) {
        char c = line[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c == '\\' && pos + 1 < line.size() && (line[pos + 1] == '"' || line[pos + 1] == '\\')) c = line[++pos];
        word += c;
    }
    error = "a quoted word is not closed";
    return false;
}

}  // namespace

// The error is dropped, so an unclosed quote in the command word also gives nullopt; splitLine is
// what reports it.
std::optional<std::string> commandWordOf(std::string_view line) {
    std::size_t pos = 0;
    std::string word, error;
    if (!readWord(line, pos, word, error)) return std::nullopt;
    return word;
}

bool splitLine(std::string_view line, int number, int wordsBeforeTail, ScriptLine& out, std::string& error) {
    out = ScriptLine{};
    out.number = number;
    std::size_t pos = 0;
    std::string word;
    // A blank or comment line is a success with an empty command; only an unclosed quote makes
    // this false.
    if (!readWord(line, pos, out.command, error)) return error.empty();
    // Follows the last word accepted, not the cursor, which may already have moved on to a
    // comment. For "tap 10 20 # corner" it stops after "20", so the text becomes "tap 10 20".
    std::size_t end = pos;
    while (wordsBeforeTail < 0 || static_cast<int>(out.args.size()) < wordsBeforeTail) {
        if (!readWord(line, pos, word, error)) break;
        out.args.push_back(word);
        end = pos;
    }
    if (!error.empty()) return false;
    // A line that ends right after its last word leaves the tail empty. With one word before the
    // tail, "cmd A  b # c" gives the tail " b # c": one blank is dropped, the second belongs to
    // the text.
    if (wordsBeforeTail >= 0 && static_cast<int>(out.args.size()) == wordsBeforeTail && end < line.size()) {
        // One blank separates the text from what comes before it; the rest is the text.
        std::string_view rest = line.substr(end + 1);
        if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
        out.tail = std::string(rest);
        end = line.size();
    }
    out.text = std::string(trimmed(line.substr(0, end)));
    return true;
}

std::string unescapeText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            char n = text[i + 1];
            if (n == 'n' || n == 't' || n == '\\') {
                out += n == 'n' ? '\n' : n == 't' ? '\t' : '\\';
                ++i;
                continue;
            }
        }
        // An unknown escape such as \q and a lone backslash at the end pass through unchanged.
        out += text[i];
    }
    return out;
}

std::string quoteWord(std::string_view word) {
    // A quote or '#' matters only at the front, since readWord gives them a meaning only where a
    // word starts; a"b and a#b stay plain.
    bool plain = !word.empty() && word.front() != '"' && word.front() != '#';
    for (char c : word)
        if (isBlank(c) || c == '\n') plain = false;
    if (plain) return std::string(word);
    std::string out = "\"";
    for (char c : word) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

}  // namespace app
