// Reading the scene catalogue: plain entries, and entries repeated by "expand" for every
// combination of their variables (first variable outermost), with "${variable}" replaced
// in the name, the file and the parameters.
#include "catalogue.h"

#include <charconv>
#include <map>

#include "json_lines.h"
#include "scene_error.h"
#include "scene_params.h"

namespace dt {

using json = nlohmann::json;

namespace {

// More would be a typo in a range ("1..2400"), not a game.
constexpr std::size_t kMaxExpansion = 10000;

// Turns a parsed JSON document into a flat list of scene entries, checking its shape on the way;
// the first problem throws and ends the read. read() checks the root and passes each element to
// readEntry, which validates the fields, gathers the variables and builds one entry per
// combination. Each entry then goes through add(), which compares its name with those of the whole
// document so far. The reader only borrows the document, and read() moves the result out, so a
// reader serves one read.
class CatalogueReader {
public:
    explicit CatalogueReader(const JsonDocument& doc) : doc_(doc) {}

    std::vector<SceneEntry> read() {
        const json& root = doc_.root();
        if (!root.is_object()) fail(root, "expected a catalogue {\"scenes\": [...]}, found " + describeJson(root));
        checkKeys(root, {"scenes"}, "the catalogue");
        auto scenes = root.find("scenes");
        if (scenes == root.end() || !scenes->is_array()) fail(root, "the catalogue needs a \"scenes\" list");
        for (const json& e : *scenes) readEntry(e);
        return std::move(entries_);
    }

private:
    using Vars = std::vector<std::pair<std::string, std::vector<std::string>>>;

    [[noreturn]] void fail(const json& at, const std::string& what) const {
        int line = doc_.lineOf(at);
        throw SceneError(doc_.file(), line ? line : 1, what);
    }

    // An unknown key is an error, so a misspelt optional key such as "bootstrp" can't be silently
    // ignored.
    void checkKeys(const json& obj, std::initializer_list<std::string_view> allowed, const char* what) const {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool ok = false;
            std::string list;
            for (auto a : allowed) {
                ok = ok || a == it.key();
                list += (list.empty() ? "" : ", ") + std::string(a);
            }
            if (!ok) fail(*it, "unknown key \"" + it.key() + "\" in " + what + " (expected " + list + ")");
        }
    }

    // The reference points into the document or at a static empty string, so it stays valid after
    // the call.
    const std::string& textAt(const json& obj, const char* key, bool required) const {
        static const std::string none;
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) fail(obj, std::string("a scene entry needs a \"") + key + "\"");
            return none;
        }
        if (!it->is_string()) fail(*it, std::string("expected \"") + key + "\" as text, found " + describeJson(*it));
        return it->get_ref<const std::string&>();
    }

    // Ranges include both ends and are written out as plain integers: "1..3" gives "1", "2", "3",
    // and so does "01..03", without its leading zeros.
    std::vector<std::string> valuesOf(const json& v) const {
        std::vector<std::string> out;
        if (v.is_string()) {
            const std::string& s = v.get_ref<const std::string&>();
            auto dots = s.find("..");
            long long a = 0, b = 0;
            // The number must use up the whole text, so "1x..3" and "..3" are both refused.
            auto whole = [](std::string_view t, long long& n) {
                auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
                return ec == std::errc() && p == t.data() + t.size() && !t.empty();
            };
            if (dots == std::string::npos || !whole(std::string_view(s).substr(0, dots), a) ||
                !whole(std::string_view(s).substr(dots + 2), b))
                fail(v, "expected a list of values or a range \"a..b\", found " + describeJson(v));
            if (a > b) fail(v, "the range \"" + s + "\" is empty (its start is after its end)");
            // The difference is one less than the count, hence >=: 1..10000 differs by 9999 and
            // passes, 1..10001 is refused.
            if (static_cast<unsigned long long>(b - a) >= kMaxExpansion) fail(v, "the range \"" + s + "\" is too long");
            for (long long i = a; i <= b; ++i) out.push_back(std::to_string(i));
            return out;
        }
        // An empty list is refused because readEntry takes the first value of every variable
        // without looking at the size.
        if (!v.is_array() || v.empty()) fail(v, "expected a list of values or a range \"a..b\", found " + describeJson(v));
        for (const json& x : v) {
            if (x.is_string()) out.push_back(x.get<std::string>());
            else if (x.is_number_integer()) out.push_back(x.dump());
            else fail(x, "expected a value as text or a whole number, found " + describeJson(x));
        }
        return out;
    }

    // Keeps the variables in the order listed, which sets the order of the scenes and so their
    // build indexes. Without "expand" the result is empty and readEntry makes a single entry.
    Vars variablesOf(const json& e) const {
        Vars vars;
        auto ex = e.find("expand");
        if (ex == e.end()) return vars;
        if (!ex->is_array()) fail(*ex, "expected \"expand\" as a list of [variable, values], found " + describeJson(*ex));
        std::size_t combinations = 1;
        for (const json& pair : *ex) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || pair[0].get<std::string>().empty())
                fail(pair, "expected [\"variable\", values], found " + describeJson(pair));
            std::string name = pair[0].get<std::string>();
            for (const auto& v : vars)
                if (v.first == name) fail(pair[0], "the variable \"" + name + "\" is expanded twice");
            vars.push_back({name, valuesOf(pair[1])});
            combinations *= vars.back().second.size();
            // Checked after every factor, so the product is stopped as soon as it passes the
            // limit: 100 x 100 values are accepted, and a third variable with 2 values fails.
            if (combinations > kMaxExpansion) fail(pair, "\"expand\" makes too many scenes");
        }
        return vars;
    }

    // `at` must already be known to hold text. It is also passed along as the place to report when
    // a substitution fails.
    std::string substitute(const json& at, const SceneParams& p) const {
        return substituteParams(at.get_ref<const std::string&>(), p, at,
                                [this](const json& where, const std::string& what) { fail(where, what); });
    }

    void readEntry(const json& e) {
        if (!e.is_object()) fail(e, "expected a scene entry {name, file, ...}, found " + describeJson(e));
        checkKeys(e, {"name", "file", "params", "bootstrap", "expand"}, "a scene entry");
        // Called for their checks alone: the loop below reads both fields as text without testing
        // them again.
        textAt(e, "name", true);
        textAt(e, "file", true);
        bool bootstrap = false;
        if (auto b = e.find("bootstrap"); b != e.end()) {
            if (!b->is_boolean()) fail(*b, "expected \"bootstrap\" as true or false, found " + describeJson(*b));
            bootstrap = b->get<bool>();
        }
        const json* params = nullptr;
        if (auto p = e.find("params"); p != e.end()) {
            if (!p->is_object()) fail(*p, "expected parameters {\"name\": \"value\"}, found " + describeJson(*p));
            for (const json& v : *p)
                if (!v.is_string() && !v.is_number() && !v.is_boolean())
                    fail(v, "expected a parameter as text, a number or true/false, found " + describeJson(v));
            params = &*p;
        }

        Vars vars = variablesOf(e);
        // One position per variable, turned like an odometer. Sizes 2 and 3 give 00, 01, 02, 10,
        // 11, 12; the next step wraps both back to 0, which leaves i at 0 and ends the loop. With
        // no variables i starts at 0, so the body runs exactly once.
        std::vector<std::size_t> pick(vars.size(), 0);
        while (true) {
            SceneParams values;
            for (std::size_t i = 0; i < vars.size(); ++i) values[vars[i].first] = vars[i].second[pick[i]];
            SceneEntry entry;
            entry.name = substitute(e.at("name"), values);
            entry.file = substitute(e.at("file"), values);
            entry.bootstrap = bootstrap;
            entry.declaredIn = doc_.file();
            entry.declaredLine = doc_.lineOf(e);
            // Only text values have variables replaced; numbers and booleans are stored as their
            // JSON text, so true becomes "true". Keys are taken as written.
            if (params)
                for (auto it = params->begin(); it != params->end(); ++it)
                    entry.params[it.key()] = it->is_string() ? substitute(*it, values) : it->dump();
            add(std::move(entry), e.at("name"));
            // Next combination: the last variable turns fastest.
            std::size_t i = vars.size();
            while (i > 0 && ++pick[i - 1] == vars[i - 1].second.size()) pick[--i] = 0;
            if (i == 0) break;
        }
    }

    // Names are compared after substitution, so a template whose name leaves out its variable
    // fails on its second combination.
    void add(SceneEntry entry, const json& nameValue) {
        if (entry.name.empty()) fail(nameValue, "a scene name must not be empty");
        auto [it, fresh] = firstLine_.emplace(entry.name, doc_.lineOf(nameValue));
        if (!fresh)
            fail(nameValue, "duplicate scene name \"" + entry.name + "\" (first declared at line " +
                                std::to_string(it->second) + ")");
        entries_.push_back(std::move(entry));
    }

    const JsonDocument& doc_;
    std::vector<SceneEntry> entries_;
    std::map<std::string, int> firstLine_;
};

}  // namespace

// The entries hold their own copies of all text, so the document can go when this returns.
Catalogue Catalogue::load(const std::string& path) {
    auto doc = JsonDocument::load(path);
    Catalogue c;
    c.entries_ = CatalogueReader(*doc).read();
    return c;
}

// The pointer leads into the entry list, so a later add() may leave it dangling.
const SceneEntry* Catalogue::find(const std::string& name) const {
    for (const auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

int Catalogue::buildIndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Accepts what buildIndexOf returns, including -1, which gives null. The sign is tested before the
// cast, which would turn a negative index into a huge one.
const SceneEntry* Catalogue::at(int buildIndex) const {
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= entries_.size()) return nullptr;
    return &entries_[static_cast<std::size_t>(buildIndex)];
}

}  // namespace dt
