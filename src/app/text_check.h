#pragma once
// The content check's look at the player's texts: every language's table has every key of
// the English one (a missing key shows in English) and no key English lacks; every key a
// label names is in the English table; and every label, in every language and in the
// pseudo-language, fits its rectangle at its smallest allowed size, measured with the
// game's font. Level scenes repeat one file, so each finding is told once.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/content_check.h"

namespace dt {
class Engine;
class Text;
}  // namespace dt

namespace app {

class TextCheck {
public:
    explicit TextCheck(dt::Engine& engine);
    ~TextCheck();
    TextCheck(const TextCheck&) = delete;
    TextCheck& operator=(const TextCheck&) = delete;

    // Findings about the tables themselves.
    std::vector<std::string> tableErrors() const;
    // Findings about one built scene's labels.
    void inspect(const dt::SceneEntry& entry, const std::vector<std::unique_ptr<dt::SceneObject>>& roots,
                 std::vector<std::string>& errors);
    // The languages labels are measured in (the listed ones, then the pseudo-language).
    const std::vector<std::string>& languages() const { return languages_; }

private:
    struct Fonts;
    void checkLabel(const dt::SceneEntry& entry, const dt::Text& label, std::vector<std::string>& errors);
    dt::Engine& engine_;
    std::unique_ptr<Fonts> fonts_;
    std::vector<std::string> languages_;
    std::set<std::string> told_;
};

}  // namespace app
