#pragma once
// A snap carousel built in code on the headless engine: a canvas, a scroll view whose
// content panel carries the grid layout and the carousel, `cards` plain image cards, and a
// next button with a face image. The carousel starts on the first frame; tests then put
// the content where a case needs it.
#include <functional>
#include <string>
#include <vector>

#include "../ui/ui_fixture.h"
#include "game/register_game.h"
#include "menus/snap_carousel_controller.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/scroll_view.h"

namespace picker_test {

using dt::SceneObject;
using dt::Vec2;
using dt::Vec3;
using game::SnapCarouselController;
using dt::uitest::screenOfCentre;

// What the cards looked like when every scene-start hook had run, before the first frame's
// update rescaled the focused card's neighbours.
struct StartSnapshot {
    std::vector<float> scales;
    std::vector<dt::Color> shades;
    Vec2 contentAnchoredPosition;
};

// Runs `take` from its scene-start hook; put on an object made after the carousel's, it
// runs after the carousel's start-up layout.
class StartProbe : public dt::ComponentOf<StartProbe> {
public:
    std::function<void()> take;
    void onSceneStart() override {
        if (take) take();
    }
};

struct CarouselSetup {
    int cards = 3;
    bool row = true;
    Vec2 cell{100, 100};    // cellSizeX, cellSizeY
    float spacing = 20;
    Vec2 gridCell{0, 0};    // the grid layout's own cell size as the scene gives it
    Vec2 gridSpacing{0, 0};
    float focused = 1.2f;   // focusedElementScale
    float unfocused = 0.8f; // unfocusedElementsScale
    float speed = 0;        // lerpingSpeed: 0 leaves the content where a case puts it
    bool shading = false;
    float shade = 0.5f;     // shadePercentage
    int shadeImages = -1;   // how many shade images; -1: one per card
    float shadeAlpha = 1;   // the shade images' own alpha
    bool elastic = false;
    float deceleration = 0.135f;
};

class CarouselTest : public dt::uitest::UiTest {
protected:
    CarouselTest() { game::registerGameComponents(); }

    // Builds the carousel and runs its first frame (its start-up layout and first update).
    SnapCarouselController& build(const CarouselSetup& setup) {
        if (root_) engine.destroy(root_);  // a table's previous row
        SceneObject* root = root_ = canvas();
        view = box(root, "View", {0, 0}, {400, 300});
        content = box(view, "Content", {0, 0}, {100, 100});
        scroll = view->addComponent<dt::ScrollView>();
        scroll->content = content;
        scroll->elastic = setup.elastic;
        scroll->decelerationRate = setup.deceleration;
        grid = content->addComponent<dt::GridLayout>();
        grid->cellSize = setup.gridCell;
        grid->spacing = setup.gridSpacing;
        carousel = content->addComponent<SnapCarouselController>();
        carousel->cellSizeX = setup.cell.x;
        carousel->cellSizeY = setup.cell.y;
        carousel->spacing = setup.spacing;
        carousel->focusedElementScale = setup.focused;
        carousel->unfocusedElementsScale = setup.unfocused;
        carousel->lerpingSpeed = setup.speed;
        carousel->horizontalList = setup.row;
        carousel->shadeUnfocusedElement = setup.shading;
        carousel->shadePercentage = setup.shade;
        cards.clear();
        shades.clear();
        for (int i = 0; i < setup.cards; ++i) {
            SceneObject* c = box(content, "Card" + std::to_string(i), {0, 0}, {10, 10});
            dt::Image* img = image(c);
            img->color = {1, 1, 1, setup.shadeAlpha};
            cards.push_back(c);
            shades.push_back(img);
        }
        const int shadeCount = setup.shadeImages < 0 ? setup.cards : setup.shadeImages;
        for (int i = 0; i < shadeCount && i < setup.cards; ++i) carousel->shadeImages.emplace_back(shades[i]);
        next = box(root, "Next", {0, -300}, {80, 80});
        next->addComponent<dt::Button>();
        image(box(next, "Face", {0, 0}, {80, 80}));
        carousel->forwardButton = next;
        next->addComponent<StartProbe>()->take = [this] {
            atStart = {};
            for (std::size_t i = 0; i < cards.size(); ++i) {
                atStart.scales.push_back(cards[i]->localScale().x);
                atStart.shades.push_back(shades[i]->color);
            }
            atStart.contentAnchoredPosition = content->rect().anchoredPosition;
        };
        frames(1);
        return *carousel;
    }

    // The content's position along the list axis, and putting it there (cross axis 0).
    float p() const { return carousel->horizontalList ? content->localPosition().x : content->localPosition().y; }
    void put(float at) { content->setLocalPosition(carousel->horizontalList ? Vec3{at, 0, 0} : Vec3{0, at, 0}); }
    float scaleOf(int card) const { return cards[card]->localScale().x; }
    float brightnessOf(int card) const { return shades[card]->color.r; }
    dt::Color faceColour() const { return next->child(0)->getComponent<dt::Image>()->color; }
    bool nextInteractable() const { return next->getComponent<dt::Button>()->interactable; }
    int logLinesWith(const std::string& fragment) {
        int n = 0;
        for (const std::string& l : engine.log().lines()) n += l.find(fragment) != std::string::npos;
        return n;
    }
    // A press far from the carousel, held for `frames` frames, then released.
    void pressElsewhere(int held = 1) {
        press({100, 100});
        for (int i = 1; i < held; ++i) moveTo({100, 100});
        release({100, 100});
    }

    SceneObject* view = nullptr;
    SceneObject* content = nullptr;
    SceneObject* next = nullptr;
    dt::ScrollView* scroll = nullptr;
    dt::GridLayout* grid = nullptr;
    SnapCarouselController* carousel = nullptr;
    std::vector<SceneObject*> cards;
    std::vector<dt::Image*> shades;
    StartSnapshot atStart;

private:
    SceneObject* root_ = nullptr;
};

}  // namespace picker_test
