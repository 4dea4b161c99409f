#pragma once
// A UI text label, drawn with the game's rounded font.
#include <string>

#include "../component.h"
#include "../math.h"
#include "../registry.h"

namespace dt {

enum class TextAlign { Left, Center, Right };

class Text : public ComponentOf<Text> {
public:
    std::string text;
    float fontSize = 48;  // canvas units
    Color color{0, 0, 0, 1};
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool outline = false;  // dark outline for text over pictures
    bool raycastTarget = false;
    static void reflect(TypeBuilder<Text>& t);
};

}  // namespace dt
