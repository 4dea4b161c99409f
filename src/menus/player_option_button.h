#pragma once
// A Settings button for one of the player's options ("language", "textSize" or "relaxed"):
// its child "Value" shows the option as it stands (the language's own name, "125%", "on"
// with a filled mark or "off" with an empty one), and its `Next` operation, bound to the
// button's click, moves the option on, stores it and shows the new value. A language or
// size takes effect on every label at once.
#include <string>

#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class PlayerOptionButton : public dt::ComponentOf<PlayerOptionButton> {
public:
    std::string option;

    void Next();
    void onSceneStart() override { show(); }
    static void reflect(dt::TypeBuilder<PlayerOptionButton>& t);

private:
    void show();
};

}  // namespace game
