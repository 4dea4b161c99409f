#include "json_lines.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "scene_error.h"

namespace dt {

using json = nlohmann::json;

namespace {

// A character iterator that publishes how far the parser has read, so the builder can
// tell the line of each value as the parser reports it.
class TrackedChars {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackedChars(const char* p, const char** readUpTo) : p_(p), readUpTo_(readUpTo) {}
    reference operator*() const { return *p_; }
    TrackedChars& operator++() {
        *readUpTo_ = ++p_;
        return *this;
    }
    TrackedChars operator++(int) {
        TrackedChars before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TrackedChars& o) const { return p_ == o.p_; }
    bool operator!=(const TrackedChars& o) const { return p_ != o.p_; }

private:
    const char* p_;
    const char** readUpTo_;
};

// "[json.exception.parse_error.101] parse error at line 2, column 3: syntax error ..." ->
// "syntax error ..." (the line comes from our own count).
std::string parserReason(const std::string& what) {
    const std::string marker = ", column ";
    auto at = what.find(marker);
    if (at != std::string::npos) {
        auto colon = what.find(": ", at);
        if (colon != std::string::npos) return what.substr(colon + 2);
    }
    auto bracket = what.find("] ");
    return bracket == std::string::npos ? what : what.substr(bracket + 2);
}

}  // namespace

// Builds the value tree from the parser's events (as nlohmann's own DOM builder does) and
// records each value's line. Members of objects sit in map nodes whose addresses never
// move, so they are recorded at once; elements of an array may move while it grows, so
// their lines wait until the array is complete.
class LineRecordingBuilder {
public:
    LineRecordingBuilder(JsonDocument& doc, std::string_view text, const char* const& readUpTo)
        : doc_(doc), begin_(text.data()), end_(text.data() + text.size()), scanned_(text.data()),
          readUpTo_(readUpTo) {}

    bool null() { return place(json(nullptr), false); }
    bool boolean(bool b) { return place(json(b), false); }
    bool number_integer(json::number_integer_t v) { return place(json(v), true); }
    bool number_unsigned(json::number_unsigned_t v) { return place(json(v), true); }
    bool number_float(json::number_float_t v, const json::string_t&) { return place(json(v), true); }
    bool string(json::string_t& s) { return place(json(std::move(s)), false); }
    bool binary(json::binary_t& b) { return place(json::binary(std::move(b)), false); }

    bool start_object(std::size_t) {
        checkDepth();
        place(json(json::value_t::object), false);
        open_.push_back({lastPlaced_, {}});
        return true;
    }
    bool end_object() {
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        checkDepth();
        place(json(json::value_t::array), false);
        open_.push_back({lastPlaced_, {}});
        return true;
    }
    bool end_array() {
        Open& a = open_.back();
        for (std::size_t i = 0; i < a.elementLines.size(); ++i) doc_.lines_[&(*a.value)[i]] = a.elementLines[i];
        open_.pop_back();
        return true;
    }
    bool key(json::string_t& k) {
        json& obj = *open_.back().value;
        if (obj.contains(k)) throw SceneError(doc_.file_, currentLine(false), "duplicate key \"" + k + "\"");
        member_ = &obj[k];
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        std::size_t byte = 0;
        if (auto* pe = dynamic_cast<const nlohmann::detail::parse_error*>(&ex)) byte = pe->byte;
        // The offending character is the byte-th one read; at the end of input, point at the
        // last line that has anything on it.
        const char* at = byte == 0 ? begin_ : std::min(begin_ + (byte - 1), end_);
        if (at == end_)
            while (at > begin_ && std::isspace(static_cast<unsigned char>(at[-1]))) --at;
        int line = 1 + static_cast<int>(std::count(begin_, at, '\n'));
        throw SceneError(doc_.file_, line, "does not parse: " + parserReason(ex.what()));
    }

private:
    // Content never nests this deep; a file that does is refused before any code walks it
    // (the walks over a value tree recurse).
    void checkDepth() {
        if (open_.size() >= JsonDocument::kMaxNesting)
            throw SceneError(doc_.file_, currentLine(false),
                             "nests lists and objects deeper than " + std::to_string(JsonDocument::kMaxNesting) +
                                 " levels");
    }

    struct Open {
        json* value;
        std::vector<int> elementLines;  // arrays only
    };

    // The line the parser is on. After a number it has read one character past it; when
    // that character is the newline, the number is still on the line before.
    int currentLine(bool afterNumber) {
        const char* upTo = readUpTo_;
        if (afterNumber && upTo > begin_ && upTo[-1] == '\n') --upTo;
        if (upTo > scanned_) {
            line_ += static_cast<int>(std::count(scanned_, upTo, '\n'));
            scanned_ = upTo;
        } else if (upTo < scanned_) {
            return line_ - static_cast<int>(std::count(upTo, scanned_, '\n'));
        }
        return line_;
    }

    bool place(json&& v, bool isNumber) {
        int line = currentLine(isNumber);
        if (open_.empty()) {
            doc_.root_ = std::move(v);
            lastPlaced_ = &doc_.root_;
            doc_.lines_[lastPlaced_] = line;
        } else if (Open& top = open_.back(); top.value->is_array()) {
            top.value->push_back(std::move(v));
            lastPlaced_ = &top.value->back();
            top.elementLines.push_back(line);
        } else {
            *member_ = std::move(v);
            lastPlaced_ = member_;
            doc_.lines_[lastPlaced_] = line;
        }
        return true;
    }

    JsonDocument& doc_;
    const char* begin_;
    const char* end_;
    const char* scanned_;  // newlines before this are counted in line_
    int line_ = 1;
    const char* const& readUpTo_;
    std::vector<Open> open_;
    json* member_ = nullptr;
    json* lastPlaced_ = nullptr;
};

std::unique_ptr<JsonDocument> JsonDocument::parse(std::string_view text, std::string file) {
    std::unique_ptr<JsonDocument> doc(new JsonDocument());
    doc->file_ = std::move(file);
    const char* readUpTo = text.data();
    LineRecordingBuilder builder(*doc, text, readUpTo);
    TrackedChars first(text.data(), &readUpTo), last(text.data() + text.size(), &readUpTo);
    json::sax_parse(first, last, &builder, json::input_format_t::json, /*strict=*/true,
                    /*ignore_comments=*/true);
    return doc;
}

std::unique_ptr<JsonDocument> JsonDocument::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SceneError(path, 0, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw SceneError(path, 0, "cannot be read");
    return parse(text.str(), path);
}

int JsonDocument::lineOf(const json& value) const {
    auto it = lines_.find(&value);
    return it == lines_.end() ? 0 : it->second;
}

void JsonDocument::adoptLines(const json& copy, const json& original) {
    if (int line = lineOf(original)) lines_[&copy] = line;
    if (copy.is_array() && original.is_array() && copy.size() == original.size()) {
        for (std::size_t i = 0; i < copy.size(); ++i) adoptLines(copy[i], original[i]);
    } else if (copy.is_object() && original.is_object()) {
        for (auto it = copy.begin(); it != copy.end(); ++it)
            if (auto o = original.find(it.key()); o != original.end()) adoptLines(*it, *o);
    }
}

}  // namespace dt
