/*
 * Builds the ad objects once under the kit's host; afterwards the kit's calls switch them on and
 * off, change picture and texts, and move the banner between the screen edges. Presses travel the
 * other way: a button names an operation on the host component, which passes it to the kit. The
 * objects are held as references and looked up again at each use, and a lookup that gives null
 * makes the call skip that object.
 */
#include "house_ad_overlay.h"

#include "../engine.h"
#include "../scene_object.h"
#include "../ui/button.h"
#include "../ui/canvas.h"
#include "../ui/image.h"
#include "../ui/text.h"

namespace dt {

namespace {

constexpr float kBannerHeight = 100;
// 1456 / 180 * 100 is about 808.9, rounded up; a new kBannerHeight needs a new width here.
constexpr float kBannerArtWidth = 809;  // the banner art's 1456x180 at the strip's height
const Color kStrip = Color::rgba8(43, 29, 68);

// Anchors are fractions of the parent, with y = 1 at the top. Where the two anchors coincide, size
// is the object's own size; where they differ, it is added to the stretch between them, so the
// banner's {0, kBannerHeight} means full width and a fixed height.
SceneObject* uiChild(Engine& e, SceneObject& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                     Vec2 pos, Vec2 size) {
    SceneObject* o = e.createObject(name, &parent);
    RectTransform& r = o->rect();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = pivot;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    return o;
}

SceneObject* stretched(Engine& e, SceneObject& parent, const char* name) {
    return uiChild(e, parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

Image& image(SceneObject& o, const char* picture, Color color = {}, bool raycast = true) {
    Image* img = o.addComponent<Image>();
    img->sprite.path = picture ? picture : "";
    img->color = color;
    img->raycastTarget = raycast;
    return *img;
}

Text& label(SceneObject& o, const std::string& text, float size) {
    Text* t = o.addComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = {1, 1, 1, 1};
    t->bold = true;
    t->outline = true;
    return *t;
}

// The press is bound by name, so `op` and the component string must match what AdKitHost registers
// and reflects; the compiler can't catch a mismatch.
void bindClick(SceneObject& o, SceneObject& host, const char* op) {
    Button* b = o.addComponent<Button>();
    ClickBinding binding;
    binding.target = ObjectRef(&host);
    binding.component = "AdKitHost";
    binding.op = op;
    b->onClick.push_back(binding);
}

// Calls setActive only on a real change, so the kit can repeat the same state without switching
// the object again.
void setActive(const ObjectRef& r, bool on) {
    if (SceneObject* o = r.get(); o && o->activeSelf() != on) o->setActive(on);
}

}  // namespace

HouseAdOverlay::HouseAdOverlay(Engine& e, SceneObject& host) {
    SceneObject* root = e.createObject("HouseAds", &host);
    root->rect().sizeDelta = e.screenSize();
    Canvas* canvas = root->addComponent<Canvas>();
    canvas->sortOrder = kSortOrder;
    root_ = root;

    SceneObject* banner = uiChild(e, *root, "Banner", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kBannerHeight});
    image(*banner, nullptr, kStrip);
    // The art takes no raycasts itself; the strip behind it, which spans the full width, does.
    image(*uiChild(e, *banner, "Art", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kBannerArtWidth, kBannerHeight}),
          "ui/ad_banner.webp", {}, false)
        .preserveAspect = true;
    label(*uiChild(e, *banner, "AdTag", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {16, 0}, {70, 50}), "Ad", 30);
    banner->setActive(false);
    banner_ = banner;

    // Creation order is back to front: black backing, art, then tag, texts and close button. The
    // art fills the screen and has its own press, so the close button has to lie above it to be
    // seen and pressed.
    SceneObject* full = stretched(e, *root, "FullScreen");
    image(*full, nullptr, {0, 0, 0, 1});
    SceneObject* art = stretched(e, *full, "Art");
    image(*art, "ui/ad_interstitial.webp");
    bindClick(*art, host, "LeaveThroughShownAd");
    art_ = art;
    label(*uiChild(e, *full, "AdTag", {0, 1}, {0, 1}, {0, 1}, {28, -22}, {90, 60}), "Ad", 40);
    countdown_ = uiChild(e, *full, "Countdown", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -30}, {800, 80});
    label(*countdown_.get(), "", 52);
    caption_ = uiChild(e, *full, "Caption", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 36}, {1600, 60});
    label(*caption_.get(), "", 34);
    SceneObject* close = uiChild(e, *full, "CloseButton", {1, 1}, {1, 1}, {1, 1}, {-28, -28}, {110, 110});
    image(*close, "ui/button_close.webp");
    bindClick(*close, host, "CloseShownAd");
    close_ = close;
    full->setActive(false);
    fullScreen_ = full;
}

// The texts and close button are reset before the object is shown, so nothing left from the
// previous ad appears with the new one. The close button stays hidden until setCloseButton(true).
// The caption is for networks that don't time their own ads, where the reward and the close are
// given by hand.
void HouseAdOverlay::showFullScreen(AdFormat format, bool selfTimed) {
    if (SceneObject* art = art_.get())
        if (Image* img = art->getComponent<Image>())
            img->sprite.path = format == AdFormat::RewardedVideo ? "ui/ad_video.webp" : "ui/ad_interstitial.webp";
    if (SceneObject* c = caption_.get())
        c->getComponent<Text>()->text =
            selfTimed ? ""
            : format == AdFormat::RewardedVideo
                ? "Scripted rewarded video: ad-kit reward AMOUNT TYPE earns it, ad-kit close closes it"
                : "Scripted interstitial: ad-kit close closes it";
    setCountdown("");
    setCloseButton(false);
    setActive(fullScreen_, true);
}

void HouseAdOverlay::hideFullScreen() { setActive(fullScreen_, false); }

void HouseAdOverlay::setCloseButton(bool shown) { setActive(close_, shown); }

void HouseAdOverlay::setCountdown(const std::string& text) {
    SceneObject* c = countdown_.get();
    if (!c) return;
    c->getComponent<Text>()->text = text;
    setActive(countdown_, !text.empty());
}

void HouseAdOverlay::setBanner(bool shown, AdPosition position) {
    SceneObject* b = banner_.get();
    if (!b) return;
    RectTransform& r = b->rect();
    // Anchors and pivot move to the same edge. At the top all three y values are 1 and the strip
    // hangs down from the edge; at the bottom they are 0 and it rises from it. Width and height
    // stay as built.
    const float edge = position == AdPosition::Top ? 1.0f : 0.0f;
    r.anchorMin = {0, edge};
    r.anchorMax = {1, edge};
    r.pivot = {0.5f, edge};
    setActive(banner_, shown);
}

}  // namespace dt
