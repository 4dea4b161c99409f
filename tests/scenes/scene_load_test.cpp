// Scene files that load: the tree they build, template instances with parameters and
// overrides, includes with parameters, references (from the roots, long-lived, relative)
// and animation clips inline and from files.
#include <cstdio>
#include <sstream>

#include "platform/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scene_fixture.h"

namespace scene_test {
namespace {

// "%g" drops trailing zeros, so 1920.0f prints as "1920" and 0.5f as "0.5", which keeps the
// expected tree text short. It keeps six significant digits, so smaller differences between values
// do not show.
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// One line per object: name, flags, placement and component types, indented by depth.
void dump(const dt::SceneObject& o, int depth, std::ostringstream& out) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o.name();
    if (!o.activeSelf()) out << " [inactive]";
    if (o.persistent()) out << " [persistent]";
    // An object with a rect prints only its anchored position and size. Its rotation and scale are
    // left out of the line, so the tree comparison cannot notice a change in them.
    if (const dt::RectTransform* r = o.rectOrNull()) {
        out << " rect(" << num(r->anchoredPosition.x) << "," << num(r->anchoredPosition.y) << " "
            << num(r->sizeDelta.x) << "x" << num(r->sizeDelta.y) << ")";
    } else {
        // Only values that differ from the defaults are printed: a child left at position 0,
        // rotation 0 and scale 1 adds nothing after its name and flags.
        dt::Vec3 p = o.localPosition(), s = o.localScale();
        if (p != dt::Vec3{}) out << " pos(" << num(p.x) << "," << num(p.y) << "," << num(p.z) << ")";
        if (o.localRotation() != 0) out << " rot " << num(o.localRotation());
        if (s != dt::Vec3{1, 1, 1}) out << " scale(" << num(s.x) << "," << num(s.y) << "," << num(s.z) << ")";
    }
    // Components print in the order the object holds them, so the expected text fixes their order
    // as well as their types.
    for (const auto& c : o.components()) out << " " << c->typeName() << (c->enabled() ? "" : "(off)");
    out << "\n";
    for (const auto& ch : o.children()) dump(*ch, depth + 1, out);
}

class MenuScene : public SceneTest {
protected:
    // The base set-up has to come first, since it creates the engine that load() uses. Each test
    // then starts with the menu scene live.
    void SetUp() override {
        SceneTest::SetUp();
        dt::SceneEntry entry;
        entry.name = "Menu";
        // The one value handed in from outside the scene file; the tests look for "Forest" in card
        // text, in the title and in a clip event.
        entry.params = {{"chapter", "Forest"}};
        load("scenes/menu.json", entry);
    }
    // A missing path is recorded as a failure and comes back as null. ASSERT_NE cannot be used
    // here, because it needs a function that returns void.
    dt::SceneObject* at(const std::string& path) {
        dt::SceneObject* o = engine->find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
};

TEST_F(MenuScene, BuildsTheAuthoredTree) {
    std::ostringstream out;
    // All roots go into one string, so an extra, missing or reordered object anywhere fails the
    // comparison, and the failure message shows the whole tree.
    for (dt::SceneObject* r : engine->roots()) dump(*r, 0, out);
    EXPECT_EQ(out.str(),
              "Canvas rect(0,0 1920x1080) Canvas\n"
              "  Hud rect(0,480 1920x120)\n"
              "    Title rect(0,0 600x100) Text\n"
              "    Pulse rect(800,0 100x100) Probe Animator\n"
              "  Cards rect(0,-100 900x400)\n"
              "    Card1 rect(0,0 200x300) Image Probe Button\n"
              "      Label rect(0,120 180x40) Text\n"
              "      Lock rect(0,-100 50x50) Image Probe\n"
              "    Card2 [inactive] rect(0,0 200x300) Image Probe Button\n"
              "      Label rect(0,120 180x40) Text\n"
              "      Lock rect(5,6 50x50) Image Probe\n"
              "  World pos(1,2,3) rot 45 scale(2,2,1) Probe(off)\n"
              "    Child [inactive]\n"
              "Keeper [persistent] Probe\n");
}

TEST_F(MenuScene, TemplateInstancesTakeTheirParametersOverridesAndOwnReferences) {
    Probe* card1 = component("Canvas/Cards/Card1");
    Probe* card2 = component("Canvas/Cards/Card2");
    // Stops the test before the null pointers would be dereferenced below.
    ASSERT_TRUE(card1 && card2);
    EXPECT_EQ(card1->i, 1);  // "${n}" read as a number
    EXPECT_EQ(card2->i, 7);  // overridden
    EXPECT_EQ(card1->s, "card 1 of Forest");  // the catalogue's parameter reaches the template
    // "./Lock" in each copy points at that copy's own child.
    EXPECT_EQ(card1->ref.get(), at("Canvas/Cards/Card1/Lock"));
    EXPECT_EQ(card2->ref.get(), at("Canvas/Cards/Card2/Lock"));
    // An event target inside the second copy must point into that copy too; a target shared
    // between instances would give Card1's Lock here.
    auto* button = at("Canvas/Cards/Card2")->getComponent<dt::Button>();
    ASSERT_EQ(button->onClick.size(), 1u);
    EXPECT_EQ(button->onClick[0].target.get(), at("Canvas/Cards/Card2/Lock"));
    // A relative reference given by an override starts from the object it is set on.
    EXPECT_EQ(component("Canvas/Cards/Card2/Lock")->ref.get(), at("Canvas/Cards/Card2/Label"));

    EXPECT_EQ(component<dt::Text>("Canvas/Cards/Card1/Label")->text, "Card 1");
    EXPECT_EQ(component<dt::Text>("Canvas/Cards/Card2/Label")->text, "Second");
    // The sprite carries its border along with its path; the first and fourth border entries are
    // compared.
    const dt::Sprite& panel = component<dt::Image>("Canvas/Cards/Card1")->sprite;
    EXPECT_EQ(panel.path, "ui/panel.png");
    EXPECT_EQ(panel.border[0], 8);
    EXPECT_EQ(panel.border[3], 8);
}

TEST_F(MenuScene, IncludesPassTheirParametersDown) {
    auto* title = component<dt::Text>("Canvas/Hud/Title");
    EXPECT_EQ(title->text, "Chapter Forest");
    // Both colours are built from bytes, so exact comparison works; 128 of 255 is not exactly 0.5,
    // and writing 0.5 here would not match.
    EXPECT_EQ(title->color, dt::Color::rgba8(255, 128, 0, 128));
}

TEST_F(MenuScene, ReferencesResolveFromTheRootsTheLongLivedAndRelatively) {
    Probe* world = component("Canvas/World");
    // The target lies in another branch, inside a template instance and under an inactive card, so
    // resolving must wait for the built tree and must not skip inactive objects.
    EXPECT_EQ(world->ref.get(), at("Canvas/Cards/Card2/Lock"));
    ASSERT_EQ(world->refs.size(), 3u);
    EXPECT_EQ(world->refs[0].get(), at("Canvas/World/Child"));  // "./Child"
    EXPECT_EQ(world->refs[1].get(), at("Canvas"));              // ".."
    EXPECT_EQ(world->refs[2].get(), at("Keeper"));              // a root of the same file
    // This field refers to a component, not an object, so it is compared with the Text itself.
    EXPECT_EQ(world->text.get(), component<dt::Text>("Canvas/Hud/Title"));
    EXPECT_EQ(world->clip.path, "sounds/click.wav");
    // The component is disabled, yet the checks above found its fields and references filled in.
    EXPECT_FALSE(world->enabled());

    // The next scene finds the kept root among the long-lived ones.
    dt::SceneObject* keeper = at("Keeper");
    // The file goes into the test's own content root, beside the fixture folder. Its "refs" holds
    // one null, which must stay in the list as an empty entry.
    write("scenes/next.json", R"({ "objects": [ { "name": "Next",
        "components": [ { "type": "Probe", "ref": "Keeper", "refs": [null] } ] } ] })");
    load("scenes/next.json");
    // Loading the next scene removed the old tree. The keeper pointer taken before the load is
    // still usable only because that root is persistent.
    EXPECT_EQ(engine->find("Canvas"), nullptr);
    EXPECT_EQ(component("Next")->ref.get(), keeper);
    EXPECT_FALSE(component("Next")->refs[0]);
}

TEST_F(MenuScene, ClipsComeInlineOrFromFilesNamedAfterTheirStates) {
    auto* animator = component<dt::Animator>("Canvas/Hud/Pulse");
    // The count is checked before at() looks the clips up by state name; at() throws when a name
    // is missing.
    ASSERT_EQ(animator->states.size(), 2u);
    const dt::AnimationClip& pulse = animator->states.at("Pulse");
    EXPECT_EQ(pulse.name, "Pulse");
    EXPECT_TRUE(pulse.loop);
    EXPECT_EQ(pulse.length, 1);  // from its last key or event
    ASSERT_EQ(pulse.tracks.size(), 1u);
    EXPECT_EQ(pulse.tracks[0].property, dt::AnimProperty::Scale);
    ASSERT_EQ(pulse.tracks[0].keys.size(), 3u);
    // The literal needs its f suffix: 1.2 has no exact binary form, so a float compared with the
    // double 1.2 would differ.
    EXPECT_EQ(pulse.tracks[0].keys[1].value[0], 1.2f);
    EXPECT_EQ(pulse.tracks[0].keys[1].value[2], 1);  // a scale key's missing z is 1
    ASSERT_EQ(pulse.events.size(), 1u);
    EXPECT_EQ(pulse.events[0].arg, "2");

    const dt::AnimationClip& fade = animator->states.at("Fade");
    EXPECT_EQ(fade.length, 0.5f);
    EXPECT_FALSE(fade.loop);
    EXPECT_EQ(fade.tracks[0].target, "");
    EXPECT_EQ(fade.tracks[0].property, dt::AnimProperty::Alpha);
    ASSERT_EQ(fade.events.size(), 1u);
    EXPECT_EQ(fade.events[0].op, "Ping");
    // Parameters are filled in inside a clip's event argument as well, not just in component
    // fields.
    EXPECT_EQ(fade.events[0].arg, "Chapter Forest");
}

}  // namespace
}  // namespace scene_test
