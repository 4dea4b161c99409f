#pragma once
// A UI text label, drawn with the game's rounded font. A label with a `key` shows that
// key's text from the string tables in the current language (its `{places}` filled from
// `args`) and follows every language switch; one without shows `text` as written. A label
// too long for its rectangle is drawn smaller, down to `minFontSize`, so it stays inside.
#include <string>
#include <vector>

#include "../component.h"
#include "../math.h"
#include "../registry.h"
#include "../strings.h"

namespace dt {

enum class TextAlign { Left, Center, Right };

// Where a line `lineWidth` wide starts in a box from `x`, `width` wide, as `align` puts it.
inline float alignedLineStart(TextAlign align, float x, float width, float lineWidth) {
    if (align == TextAlign::Center) return x + (width - lineWidth) * 0.5f;
    if (align == TextAlign::Right) return x + width - lineWidth;
    return x;
}

class Text : public ComponentOf<Text> {
public:
    std::string text;  // what is shown (from the tables when `key` is set)
    std::string key;
    TextArgs args;
    // Keys the game's code may switch this label to (the content check fits them too).
    std::vector<std::string> otherKeys;
    float fontSize = 48;     // canvas units
    float minFontSize = 0;   // smallest size a long text may shrink to; 0: 60% of fontSize
    Color color{0, 0, 0, 1};
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool outline = false;  // dark outline for text over pictures
    bool raycastTarget = false;

    // Shows a key's text from now on (and after every language switch).
    void setKey(std::string newKey, TextArgs newArgs = {});
    // Shows this text as written; a key given before no longer applies.
    void setText(std::string newText);
    // Brings `text` up to the key and the current language.
    void refresh();
    float smallestFontSize() const { return minFontSize > 0 ? minFontSize : fontSize * 0.6f; }

    void onCreated() override { refresh(); }
    static void reflect(TypeBuilder<Text>& t);
};

}  // namespace dt
