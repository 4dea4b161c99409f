#pragma once
// JSON documents that remember the line of every value, so that a content error can point
// into its file ("scenes/level.json:42: ..."). Content files may carry // and /* */
// comments; a key given twice in one object is an error (the second would silently win).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace dt {

class JsonDocument {
public:
    // Lists and objects nested deeper than this are refused (SceneError at the line).
    static constexpr std::size_t kMaxNesting = 200;
    // Parses `text`; a syntax error throws SceneError(file, line, "does not parse: ...").
    static std::unique_ptr<JsonDocument> parse(std::string_view text, std::string file);
    // Reads and parses the file at `path` (also the name used in messages). A file that
    // cannot be read throws SceneError(path, 0, "cannot be read").
    static std::unique_ptr<JsonDocument> load(const std::string& path);

    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    const std::string& file() const { return file_; }
    const nlohmann::json& root() const { return root_; }
    // Line (from 1) of a value of this document; 0 when `value` is not one of its values.
    int lineOf(const nlohmann::json& value) const;
    // Gives every value of `copy` the line of its counterpart in `original` (a value of this
    // document), so a rewritten copy (parameters substituted) still reports true lines.
    // The copy must stay alive, and unchanged, while this document is asked about it.
    void adoptLines(const nlohmann::json& copy, const nlohmann::json& original);

private:
    JsonDocument() = default;
    friend class LineRecordingBuilder;
    std::string file_;
    nlohmann::json root_;
    std::unordered_map<const nlohmann::json*, int> lines_;
};

// The shape of a value for messages: `text "abc"`, `number 3.5`, `true`, `a list of 2`, ...
std::string describeJson(const nlohmann::json& value);

// A name in double quotes for messages: `"hud/score"`.
inline std::string inQuotes(std::string_view s) {
    std::string q;
    q.reserve(s.size() + 2);
    q += '"';
    q += s;
    q += '"';
    return q;
}

}  // namespace dt
