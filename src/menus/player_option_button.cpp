/*
 * Drives a settings button whose behaviour is chosen by the option string. Next changes the option
 * through the player options functions, then show reads the value back and writes it to the label,
 * so the label reports what is in force and not what was asked for.
 */
#include "menus/player_option_button.h"

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui/text.h"
#include "progress/player_options.h"

namespace game {

void PlayerOptionButton::Next() {
    dt::Engine& e = engine();
    if (option == "language") nextLanguage(e);
    else if (option == "textSize") nextUiSize(e);
    else if (option == "relaxed") setRelaxedMode(e, !relaxedMode(e));
    else e.log().line(object().path() + ": PlayerOptionButton has no option \"" + option + "\"");
    // An unknown option matches no branch in show either, so its label keeps its text.
    show();
}

void PlayerOptionButton::show() {
    dt::SceneObject* value = object().childByName("Value");
    dt::Text* text = value ? value->getComponent<dt::Text>() : nullptr;
    // Without a Value child that carries a Text, the marks are not updated either.
    if (!text) return;
    dt::Engine& e = engine();
    dt::Strings& s = e.strings();
    if (option == "language") {
        const int i = s.indexOf(s.language());
        // A negative index means the current language is not in the list; its identifier is then
        // shown in place of a name.
        text->setText(i >= 0 ? s.languages()[static_cast<size_t>(i)].name : s.language());
    } else if (option == "textSize") {
        text->setKey("settings.size_value", {{"percent", s.number(uiSizePercent(e))}});
    } else if (option == "relaxed") {
        // Told by the word and by the mark's shape, not by colour alone.
        const bool on = relaxedMode(e);
        text->setKey(on ? "settings.on" : "settings.off");
        if (dt::SceneObject* mark = object().childByName("OnMark")) mark->setActive(on);
        // The marks are switched as opposites, so a button with both shows exactly one.
        if (dt::SceneObject* mark = object().childByName("OffMark")) mark->setActive(!on);
    }
}

void PlayerOptionButton::reflect(dt::TypeBuilder<PlayerOptionButton>& t) {
    t.field("option", &PlayerOptionButton::option).op("Next", &PlayerOptionButton::Next);
}

}  // namespace game
