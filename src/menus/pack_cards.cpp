/*
 * Extends an authored carousel with cards for the installed packs. Each pass of the loop clones
 * the last authored card, relabels it, adds a picture, and appends one shade image and one focus
 * binding. The carousel and the relay find these by card index, so the lists must grow in step
 * with the cards.
 */
#include "menus/pack_cards.h"

#include "menus/chapter_title.h"
#include "platform/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/installed_packs.h"

namespace game {

namespace {
// Where the card frame's picture sits on a 360 x 480 card (the frame art is 600 x 800 with
// its picture at 36, 34, 528 x 540).
constexpr dt::Vec2 kPicturePos{0, 55.2f};
// The art is drawn at 0.6 of its size: 528 x 0.6 = 316.8 and 540 x 0.6 = 324.
constexpr dt::Vec2 kPictureSize{316.8f, 324};
}  // namespace

void PackCards::onCreated() {
    const std::vector<InstalledPack>& packs = installedPacks();
    SnapCarouselController* cards = carousel.get();
    SnapCarouselFocusRelay* focus = relay.get();
    if (packs.empty() || !cards || !focus) return;
    dt::SceneObject& content = cards->object();
    if (content.childCount() == 0 || focus->onFocus.empty()) {
        engine().log().line(object().path() + ": PackCards needs a card to copy and a focus binding");
        return;
    }
    // Chosen before the loop adds anything, so every pack copies the authored card and not an
    // earlier pack's card, which already has a Picture child.
    const dt::SceneObject& model = *content.child(content.childCount() - 1);
    // Held by value, because push_back on onFocus below may move the entries.
    const dt::ClickBinding binding = focus->onFocus.back();
    for (const InstalledPack& pack : packs) {
        dt::SceneObject* card = engine().instantiate(model, &content);
        card->setName(pack.id);
        if (auto* frame = card->getComponent<dt::Image>()) frame->sprite = dt::Sprite{"ui/card_" + pack.id + ".webp"};
        if (auto* title = card->getComponentInChildren<ChapterTitle>()) {
            title->chapter = pack.id;
            if (auto* text = title->object().getComponent<dt::Text>()) text->setText(pack.title);
        }
        dt::SceneObject* picture = engine().createObject("Picture", card);
        dt::RectTransform& rect = picture->rect();
        rect.anchoredPosition = kPicturePos;
        rect.sizeDelta = kPictureSize;
        auto* image = picture->addComponent<dt::Image>();
        image->sprite = dt::Sprite{"packs/" + pack.id + "/card"};
        image->preserveAspect = true;
        image->raycastTarget = false;
        // The picture is what the carousel dims when the card is not in focus.
        cards->shadeImages.emplace_back(image);
        dt::ClickBinding choose = binding;
        choose.arg = pack.id;
        // With seven authored cards and seven bindings, the first pack's card and its binding both
        // get index 7.
        focus->onFocus.push_back(choose);
    }
}

void PackCards::reflect(dt::TypeBuilder<PackCards>& t) {
    t.field("carousel", &PackCards::carousel).field("relay", &PackCards::relay);
}

}  // namespace game
