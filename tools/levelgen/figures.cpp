/*
 * Paints people and large furniture as vector shapes, and describes them as prop kinds for the
 * scene. Figures are drawn in a unit space: the ground is y = 0, up is negative, x = 0 is the
 * middle and -1 is about the top, so one painter serves every size. Painters work from back to
 * front, since later shapes cover earlier ones, and take their colours and optional detail from
 * the Look. The shelf heights in the prop builders repeat numbers from the painters, so the two
 * must change together.
 */
#include "figures.h"

#include <array>

#include "shapes.h"
#include "surface.h"

namespace levelgen {
namespace {

// personProp offers five variants, one for each tone here; keep the two counts equal when adding a
// tone.
constexpr std::array<const char*, 5> kSkins = {"#f6d2b8", "#e0aa84", "#b87850", "#8a5436", "#f2c6a0"};

// The remainder keeps the index inside the table whatever the variant: 7 gives 7 % 5 = 2, the
// third tone.
Rgb skinOf(const Look& look) { return hex(kSkins[static_cast<std::size_t>(look.variant) % kSkins.size()]); }

// Features are placed and sized as fractions of the head radius r, so the face follows the head if
// that is moved or resized.
void face(cairo_t* cr, double cx, double cy, double r, bool clownNose) {
    for (double dx : {-0.35, 0.35}) {
        circlePath(cr, cx + dx * r, cy - 0.1 * r, 0.12 * r);
        fillFlat(cr, hex("#2a1c22"));
    }
    // Cairo joins an arc to the current point with a straight line, so leftover path must be
    // dropped before the mouth.
    cairo_new_path(cr);
    // With y pointing down, angles from 0.2 to 0.8 pi run through the bottom of the circle, which
    // makes a smile.
    cairo_arc(cr, cx, cy + 0.15 * r, 0.4 * r, 0.2 * kPi, 0.8 * kPi);
    strokeLine(cr, hex("#7a2a2a"), 1.6);
    for (double dx : {-0.55, 0.55}) {
        circlePath(cr, cx + dx * r, cy + 0.2 * r, 0.14 * r);
        fillFlat(cr, hex("#ff7a7a"), 0.35);
    }
    if (clownNose) {
        circlePath(cr, cx, cy + 0.05 * r, 0.2 * r);
        paintShape(cr, hex("#e8283a"), {0.4, 0.2, 1.2});
    }
}

}  // namespace

// Paints legs, coat, trim, arms and head, then what belongs to the role. The Look's main colour is
// the coat, accent the trim, extra a third colour for the clown and the child, and variant the
// skin. Its part flag shows or hides one accessory; toggling it is a difference players must find,
// so every role needs something visible behind that flag.
void paintPerson(cairo_t* cr, const Look& look, Role role) {
    const Rgb coat = look.main, trim = look.accent, skin = skinOf(look);
    // Except on the clown, trousers are a darker coat colour, so recolouring the coat changes them
    // too.
    const Rgb trousers = role == Role::Clown ? look.extra : darken(coat, 0.45);
    // These three wear a robe down to the ground, so their legs and shoes are not drawn.
    const bool robe = role == Role::Wizard || role == Role::Witch || role == Role::Guest;
    // Legs and shoes.
    if (!robe)
        for (double x : {-0.08, 0.08}) {
            // The leg starts at -0.4, above the coat's hem at -0.36, so the coat painted later
            // hides the joint.
            roundedRect(cr, x - 0.05, -0.4, 0.1, 0.38, 0.03);
            paintShape(cr, trousers, {0.2, 0.2, 1.6});
            // Both shoes are shifted 0.02 the same way, so the feet are not symmetrical and point
            // to one side.
            ellipsePath(cr, x + 0.02, -0.02, role == Role::Clown ? 0.11 : 0.07, 0.035);
            paintShape(cr, role == Role::Clown ? hex("#e8283a") : hex("#3a2a22"), {0.3, 0.2, 1.4});
        }
    // Coat or robe.
    cairo_new_path(cr);
    if (robe) {
        cairo_move_to(cr, -0.13, -0.7);
        cairo_line_to(cr, 0.13, -0.7);
        cairo_curve_to(cr, 0.2, -0.4, 0.24, -0.15, 0.25, 0);
        cairo_line_to(cr, -0.25, 0);
        cairo_curve_to(cr, -0.24, -0.15, -0.2, -0.4, -0.13, -0.7);
    } else {
        cairo_move_to(cr, -0.14, -0.72);
        cairo_line_to(cr, 0.14, -0.72);
        cairo_line_to(cr, 0.17, -0.36);
        cairo_line_to(cr, -0.17, -0.36);
    }
    cairo_close_path(cr);
    // The shadow uses the path that paintShape then fills, so it must come first: the coat covers
    // all of it but the offset edge.
    dropShadow(cr, 2, 3, 0.18);
    paintShape(cr, coat, {0.3, 0.25, 2});
    // Belt or buttons in the trim colour.
    if (role == Role::Clown)
        for (double y : {-0.62, -0.52, -0.42}) {
            circlePath(cr, 0, y, 0.025);
            paintShape(cr, trim, {0.3, 0.2, 1});
        }
    else {
        // The belt's half width matches the garment at that height: about 0.18 for the robe, hence
        // 0.19, and 0.16 for the coat, hence 0.16.
        cairo_rectangle(cr, robe ? -0.19 : -0.16, -0.46, robe ? 0.38 : 0.32, 0.05);
        paintShape(cr, trim, {0.3, 0.2, 1.2});
    }
    if (role == Role::Dealer || role == Role::Ringmaster) {
        polygonPath(cr, {{-0.05, -0.7}, {0.05, -0.7}, {0, -0.6}});
        fillFlat(cr, {1, 1, 1});
        // The outline passes through (0, -0.67) twice, so it pinches there and fills as the two
        // wings of a bow tie.
        polygonPath(cr, {{-0.05, -0.7}, {0, -0.67}, {0.05, -0.7}, {0.05, -0.64}, {0, -0.67}, {-0.05, -0.64}});
        fillFlat(cr, hex("#c8283a"));
    }
    // Arms.
    for (int s : {-1, 1}) {
        // The same curve is stroked twice, 11 wide in the outline colour and then 7 wide in the
        // coat's, which leaves a rim of 2 on either side. The hands end up at x = 0.22 and -0.22,
        // y = -0.39; accessories held below start near those points, so moving a hand means moving
        // them as well.
        cairo_move_to(cr, s * 0.13, -0.68);
        cairo_curve_to(cr, s * 0.22, -0.6, s * 0.24, -0.5, s * 0.22, -0.4);
        strokeLine(cr, outlineOf(coat), 11);
        cairo_move_to(cr, s * 0.13, -0.68);
        cairo_curve_to(cr, s * 0.22, -0.6, s * 0.24, -0.5, s * 0.22, -0.4);
        strokeLine(cr, coat, 7);
        circlePath(cr, s * 0.22, -0.39, 0.035);
        paintShape(cr, skin, {0.2, 0.2, 1.2});
    }
    // Head.
    const double hy = -0.82, hr = 0.11;
    // The head reaches from -0.93 to -0.71, just over the coat's top edge at -0.72. Hats are
    // placed from hy in multiples of hr, so they move with the head.
    circlePath(cr, 0, hy, hr);
    paintShape(cr, skin, {0.25, 0.2, 1.8});
    face(cr, 0, hy, hr, role == Role::Clown);
    // Hair and hats.
    switch (role) {
    // Each case runs after the head and arms, so hats cover the hair line and accessories lie over
    // the hands. There is no default: a role without a case would be painted bareheaded and its
    // part flag would do nothing.
    case Role::Knight:
        cairo_new_path(cr);
        // From pi to 2 pi is the upper half of the circle because y points down; closing the path
        // adds the straight lower edge. Other caps and hair below use the same half circle.
        cairo_arc(cr, 0, hy, hr * 1.12, kPi, 2 * kPi);
        cairo_close_path(cr);
        paintShape(cr, hex("#c8ccd8"), {0.4, 0.25, 1.6});
        polygonPath(cr, {{-0.01, hy - hr * 1.1}, {0.05, hy - hr * 2.2}, {0.02, hy - hr * 1.1}});
        paintShape(cr, trim, {0.3, 0.2, 1.2});
        // The shield spans x from 0.12 to 0.34 and so hides the hand at 0.22.
        if (look.part) {
            cairo_move_to(cr, 0.12, -0.66);
            cairo_line_to(cr, 0.34, -0.66);
            cairo_curve_to(cr, 0.34, -0.45, 0.28, -0.36, 0.23, -0.32);
            cairo_curve_to(cr, 0.18, -0.36, 0.12, -0.45, 0.12, -0.66);
            cairo_close_path(cr);
            paintShape(cr, trim, {0.35, 0.25, 1.8});
        }
        break;
    case Role::Wizard:
    case Role::Witch:
        // The tip lies at -0.82 - 0.11 * 4.2 = -1.28, well above the nominal height of 1, so the
        // drawn figure is taller than its item's height.
        polygonPath(cr, {{-0.2, hy - hr * 0.6}, {0.2, hy - hr * 0.6}, {0.06, hy - hr * 4.2}});
        paintShape(cr, role == Role::Witch ? hex("#2a2438") : coat, {0.3, 0.25, 1.8});
        ellipsePath(cr, 0, hy - hr * 0.6, 0.24, 0.04);
        paintShape(cr, role == Role::Witch ? hex("#2a2438") : darken(coat, 0.1), {0.3, 0.2, 1.4});
        if (role == Role::Wizard) {
            starPath(cr, 0.02, hy - hr * 2.2, 0.04, 0.016, 5);
            fillFlat(cr, hex("#ffe070"));
            polygonPath(cr, {{-0.08, hy + hr * 0.5}, {0.08, hy + hr * 0.5}, {0, hy + hr * 2.6}});
            paintShape(cr, hex("#f0f0f4"), {0.1, 0.2, 1.2});
        }
        // The shaft is shared and passes close to the left hand; the role decides whether it ends
        // in bristles at the ground or in an orb at the top.
        if (look.part) {
            cairo_move_to(cr, -0.24, -0.05);
            cairo_line_to(cr, -0.22, -0.98);
            strokeLine(cr, hex("#6a4a2a"), 5);
            if (role == Role::Witch) {
                polygonPath(cr, {{-0.24, -0.05}, {-0.34, 0.02}, {-0.14, 0.02}});
                paintShape(cr, hex("#d8b060"), {0.2, 0.2, 1.2});
            } else {
                circlePath(cr, -0.22, -1.0, 0.05);
                paintShape(cr, trim, {0.5, 0.2, 1.4});
            }
        }
        break;
    case Role::Explorer:
        ellipsePath(cr, 0, hy - hr * 0.5, 0.2, 0.045);
        paintShape(cr, hex("#c8a870"), {0.3, 0.2, 1.4});
        cairo_new_path(cr);
        cairo_arc(cr, 0, hy - hr * 0.5, hr * 0.95, kPi, 2 * kPi);
        cairo_close_path(cr);
        paintShape(cr, hex("#d8b880"), {0.3, 0.2, 1.4});
        if (look.part) {
            // Drawn after the arm, so the pack lies over the left shoulder and upper arm.
            roundedRect(cr, -0.26, -0.72, 0.12, 0.3, 0.04);
            paintShape(cr, hex("#8a6a3a"), {0.3, 0.2, 1.6});
        }
        break;
    case Role::Pirate:
        cairo_new_path(cr);
        // Slightly less than a half circle, so the scarf's straight edge lies about 0.018 above
        // the head's centre and leaves most of the eyes free.
        cairo_arc(cr, 0, hy, hr * 1.05, kPi * 1.05, 1.95 * kPi);
        cairo_close_path(cr);
        paintShape(cr, hex("#c8283a"), {0.3, 0.2, 1.4});
        if (look.part) {
            // The patch is centred at 0.04 because the right eye sits at 0.35 * 0.11 = 0.0385.
            circlePath(cr, 0.04, hy - 0.01, 0.035);
            fillFlat(cr, hex("#1a1a1a"));
            cairo_move_to(cr, 0.22, -0.4);
            cairo_curve_to(cr, 0.3, -0.5, 0.34, -0.62, 0.32, -0.72);
            strokeLine(cr, hex("#d0d4e0"), 4);
        }
        break;
    case Role::Dealer:
    case Role::Guest:
        cairo_new_path(cr);
        cairo_arc(cr, 0, hy - 0.01, hr * 1.05, kPi, 2 * kPi);
        cairo_close_path(cr);
        paintShape(cr, role == Role::Guest ? hex("#e8c060") : hex("#3a2a22"), {0.3, 0.2, 1.2});
        // The two roles share the hair shape but not the accessory: a visor here, a glass in the
        // next block.
        if (look.part && role == Role::Dealer) {
            ellipsePath(cr, 0.02, hy - hr * 0.7, 0.15, 0.035);
            paintShape(cr, hex("#3ab86a"), {0.3, 0.2, 1.2});
        }
        if (look.part && role == Role::Guest) {
            polygonPath(cr, {{0.18, -0.62}, {0.3, -0.62}, {0.24, -0.54}});
            paintShape(cr, trim, {0.3, 0.2, 1.2});
            cairo_move_to(cr, 0.24, -0.54);
            cairo_line_to(cr, 0.23, -0.42);
            strokeLine(cr, hex("#e0e8f0"), 2);
        }
        break;
    case Role::Clown:
        for (int s : {-1, 1}) {
            circlePath(cr, s * 0.1, hy - 0.04, 0.07);
            paintShape(cr, look.extra, {0.3, 0.2, 1.2});
        }
        if (look.part) {
            // The string starts at the right hand and the balloon's top reaches -1.25, again above
            // the nominal height.
            cairo_move_to(cr, 0.22, -0.4);
            cairo_line_to(cr, 0.3, -1.05);
            strokeLine(cr, hex("#f0f0f0"), 1.5);
            ellipsePath(cr, 0.3, -1.14, 0.09, 0.11);
            paintShape(cr, trim, {0.45, 0.2, 1.4});
        }
        break;
    case Role::Ringmaster:
        // The hat's body ends at -0.886 and the brim is centred at -0.89, so the brim must be
        // drawn second to hide the lower edge.
        cairo_rectangle(cr, -0.08, hy - hr * 2.6, 0.16, hr * 2);
        paintShape(cr, hex("#2a2430"), {0.3, 0.2, 1.4});
        ellipsePath(cr, 0, hy - hr * 0.65, 0.16, 0.03);
        paintShape(cr, hex("#2a2430"), {0.3, 0.2, 1.2});
        if (look.part) {
            cairo_move_to(cr, -0.22, -0.4);
            cairo_curve_to(cr, -0.4, -0.6, -0.3, -0.9, -0.45, -1.0);
            strokeLine(cr, hex("#5a3a2a"), 3);
        }
        break;
    case Role::Elf:
        // The tip is off centre at x = 0.22, and the bobble below repeats the tip's coordinates to
        // sit on it.
        polygonPath(cr, {{-0.12, hy - hr * 0.5}, {0.12, hy - hr * 0.5}, {0.22, hy - hr * 2.4}});
        paintShape(cr, hex("#2f8a4a"), {0.3, 0.2, 1.4});
        circlePath(cr, 0.22, hy - hr * 2.4, 0.03);
        fillFlat(cr, {1, 1, 1});
        if (look.part) {
            // The parcel covers y from -0.5 to -0.32 and with it the belt, which has the same trim
            // colour; the yellow ribbon helps to set it apart.
            cairo_rectangle(cr, -0.12, -0.5, 0.24, 0.18);
            paintShape(cr, trim, {0.3, 0.2, 1.6});
            cairo_rectangle(cr, -0.02, -0.5, 0.04, 0.18);
            fillFlat(cr, hex("#f0d040"));
        }
        break;
    case Role::Child:
        cairo_new_path(cr);
        cairo_arc(cr, 0, hy - 0.01, hr * 1.08, kPi, 2 * kPi);
        cairo_close_path(cr);
        paintShape(cr, trim, {0.3, 0.2, 1.4});
        circlePath(cr, 0, hy - hr * 1.1, 0.035);
        paintShape(cr, {1, 1, 1}, {0.2, 0.2, 1});
        if (look.part) {
            // The band hides where head and coat meet, and the second piece is its hanging end to
            // one side.
            roundedRect(cr, -0.15, -0.74, 0.3, 0.06, 0.02);
            paintShape(cr, look.extra, {0.3, 0.2, 1.2});
            roundedRect(cr, 0.06, -0.72, 0.06, 0.2, 0.02);
            paintShape(cr, look.extra, {0.3, 0.2, 1.2});
        }
        break;
    case Role::Farmer:
        ellipsePath(cr, 0, hy - hr * 0.5, 0.22, 0.05);
        paintShape(cr, hex("#e8c870"), {0.3, 0.2, 1.4});
        cairo_rectangle(cr, -0.08, hy - hr * 1.5, 0.16, hr);
        paintShape(cr, hex("#e8c870"), {0.3, 0.2, 1.4});
        if (look.part) {
            cairo_move_to(cr, -0.22, -0.02);
            cairo_line_to(cr, -0.22, -1.0);
            strokeLine(cr, hex("#8a6a3a"), 4);
            // The three tines are gathered into one path and stroked together after the loop. They
            // start at -0.98, a little below the handle's end at -1.0, so no gap shows.
            for (double dx : {-0.05, 0.0, 0.05}) {
                cairo_move_to(cr, -0.22 + dx, -0.98);
                cairo_line_to(cr, -0.22 + dx, -1.1);
            }
            strokeLine(cr, hex("#9aa0aa"), 2.5);
        }
        break;
    case Role::Chef:
        cairo_new_path(cr);
        // Puff and band are added to one path, so they are filled and shaded as a single hat.
        ellipsePath(cr, 0, hy - hr * 1.5, 0.11, 0.08);
        cairo_rectangle(cr, -0.09, hy - hr * 1.4, 0.18, hr * 0.7);
        paintShape(cr, hex("#f8f8f8"), {0.1, 0.15, 1.4});
        if (look.part) {
            cairo_move_to(cr, 0.22, -0.4);
            cairo_line_to(cr, 0.3, -0.75);
            strokeLine(cr, hex("#a0a4b0"), 3);
            ellipsePath(cr, 0.3, -0.78, 0.05, 0.03);
            paintShape(cr, hex("#a0a4b0"), {0.3, 0.2, 1.2});
        }
        break;
    }
}

// A PropKind's painter receives only the context and the Look, so each role needs a function of
// its own to carry the Role. personProp also compares these functions to tell who is small.
void paintKnight(cairo_t* cr, const Look& l) { paintPerson(cr, l, Role::Knight); }
void paintWizard(cairo_t* cr, const Look& l) { paintPerson(cr, l, Role::Wizard); }
void paintExplorer(cairo_t* cr, const Look& l) { paintPerson(cr, l, Role::Explorer); }
void paintPirate(cairo_t* cr, const Look& l) { paintPerson(cr, l, Role::Pirate); }
void paintDealer(cairo_t* cr, const Look& l) { paintPerson(cr, l, Role::Dealer); }
void paintGuest(cairo_t* cr, const Look& l) { paintPerson(cr, l, Role::Guest); }
void paintClown(cairo_t* cr, const Look& l) { paintPerson(cr, l, Role::Clown); }
void paintRingmaster(cairo_t* cr, const Look& l) { paintPerson(cr, l, Role::Ringmaster); }
void paintElf(cairo_t* cr, const Look& l) { paintPerson(cr, l, Role::Elf); }
void paintChild(cairo_t* cr, const Look& l) { paintPerson(cr, l, Role::Child); }
void paintFarmer(cairo_t* cr, const Look& l) { paintPerson(cr, l, Role::Farmer); }
void paintWitch(cairo_t* cr, const Look& l) { paintPerson(cr, l, Role::Witch); }
void paintChef(cairo_t* cr, const Look& l) { paintPerson(cr, l, Role::Chef); }

// The boards' heights, -0.27, -0.52 and -0.77, are repeated as shelves in bookcaseProp; if one
// side moves alone, props float above the boards or sink into them.
void paintBookcase(cairo_t* cr, const Look& look) {
    const Rgb wood = look.main;
    cairo_rectangle(cr, -0.4, -1, 0.8, 1);
    dropShadow(cr, 4, 4, 0.25);
    paintShape(cr, wood, {0.2, 0.25, 2.2, true});
    cairo_rectangle(cr, -0.35, -0.95, 0.7, 0.9);
    fillFlat(cr, darken(wood, 0.45));
    for (double y : {-0.27, -0.52, -0.77}) {
        cairo_rectangle(cr, -0.37, y, 0.74, 0.035);
        paintShape(cr, lighten(wood, 0.08), {0.2, 0.2, 1.2});
    }
    // Books along the left part of each shelf, so props have the rest.
    const Rgb spines[] = {hex("#a8323a"), hex("#3a5aa8"), hex("#3a8a5a"), hex("#c8a040"), hex("#6a3a8a")};
    // The variant sets where the run of colours and heights begins, so cases differ without random
    // numbers. It is used as an index through % 5 and must not be negative.
    int k = look.variant;
    // The fourth row, at -0.02, stands on the case's floor, which bookcaseProp does not offer to
    // props. Five books fit in a row, from x = -0.34 to -0.16, and the last ends at -0.12, just
    // short of the props' space from -0.1.
    for (double y : {-0.27, -0.52, -0.77, -0.02})
        for (double x = -0.34; x < -0.12; x += 0.045) {
            // Heights cycle through 0.15, 0.19 and 0.23: k = 1 gives 7 % 3 = 1 and so 0.19. k
            // advances only when the book is painted, so height and colour belong to the same k.
            double h = 0.15 + 0.04 * ((k * 7) % 3);
            cairo_rectangle(cr, x, y - h, 0.04, h);
            paintShape(cr, spines[k++ % 5], {0.2, 0.2, 0.8});
        }
}

// Legs come first so the top covers their ends, and the accent-coloured band is painted last,
// across the legs. The top's upper edge, -0.54, is the shelf height in tableProp.
void paintTable(cairo_t* cr, const Look& look) {
    for (double x : {-0.68, 0.62}) {
        cairo_rectangle(cr, x, -0.46, 0.06, 0.46);
        paintShape(cr, darken(look.main, 0.15), {0.2, 0.25, 1.6, true});
    }
    roundedRect(cr, -0.8, -0.54, 1.6, 0.09, 0.03);
    dropShadow(cr, 3, 4, 0.22);
    paintShape(cr, look.main, {0.3, 0.2, 2});
    cairo_rectangle(cr, -0.78, -0.46, 1.56, 0.12);
    paintShape(cr, look.accent, {0.2, 0.25, 1.4});
}

void paintStall(cairo_t* cr, const Look& look) {
    for (double x : {-0.6, 0.56}) {
        cairo_rectangle(cr, x, -1, 0.04, 1);
        paintShape(cr, hex("#7a5a3a"), {0.2, 0.2, 1.4});
    }
    roundedRect(cr, -0.62, -0.42, 1.24, 0.42, 0.02);
    dropShadow(cr, 3, 4, 0.22);
    paintShape(cr, hex("#a8784a"), {0.2, 0.25, 2});
    // The plank lines form one path and are stroked once, at 0.6 opacity, after the loop.
    for (double x = -0.58; x < 0.6; x += 0.12) {
        cairo_move_to(cr, x, -0.38);
        cairo_line_to(cr, x, -0.04);
    }
    strokeLine(cr, hex("#6a4a2a"), 1.5, 0.6);
    // Eight stripes of 0.17 cover -0.68 to 0.68. Only the odd ones take the main colour, so a
    // recoloured stall keeps its cream stripes.
    for (int s = 0; s < 8; ++s) {
        double x0 = -0.68 + s * 0.17;
        // Each stripe ends in a point at -0.76, which gives the awning its jagged hem.
        polygonPath(cr, {{x0, -1.02}, {x0 + 0.17, -1.02}, {x0 + 0.17, -0.82}, {x0 + 0.085, -0.76}, {x0, -0.82}});
        paintShape(cr, s % 2 ? look.main : hex("#f8f4ea"), {0.25, 0.2, 1.4});
    }
}

// The two rear boards are painted first, behind the counter. Props may stand on the worktop at
// -0.5 and the upper board at -1.0, as counterProp lists; the board at -0.85 is not offered.
void paintCounter(cairo_t* cr, const Look& look) {
    cairo_rectangle(cr, -1.05, -1.0, 2.1, 0.06);
    paintShape(cr, darken(look.main, 0.1), {0.2, 0.2, 1.6});
    cairo_rectangle(cr, -1.05, -0.85, 2.1, 0.04);
    paintShape(cr, darken(look.main, 0.1), {0.2, 0.2, 1.4});
    roundedRect(cr, -1.1, -0.47, 2.2, 0.47, 0.03);
    dropShadow(cr, 3, 4, 0.24);
    paintShape(cr, look.main, {0.2, 0.3, 2.2});
    roundedRect(cr, -1.12, -0.5, 2.24, 0.06, 0.02);
    paintShape(cr, lighten(look.main, 0.25), {0.35, 0.2, 1.6});
    // Seven panels, from x = -0.95 to 0.85; the last ends at 1.07, inside the front's edge at 1.1.
    for (double x = -0.95; x < 1.0; x += 0.3) {
        roundedRect(cr, x, -0.38, 0.22, 0.3, 0.03);
        paintShape(cr, darken(look.main, 0.12), {0.1, 0.2, 1.2});
    }
}

void paintFireplace(cairo_t* cr, const Look& look) {
    cairo_rectangle(cr, -0.55, -0.7, 1.1, 0.7);
    dropShadow(cr, 4, 4, 0.22);
    paintShape(cr, look.main, {0.2, 0.25, 2.2});
    {
        // The bricks are clipped to the chimney breast because rows start at -0.64 or -0.55 and
        // run past its sides. The clip has to end with this block, or the mantel, which reaches
        // 0.64, would be cut off at 0.55.
        Saved keep(cr);
        cairo_rectangle(cr, -0.55, -0.7, 1.1, 0.7);
        cairo_clip(cr);
        for (int row = 0; row < 6; ++row)
            for (double x = -0.64 + (row % 2) * 0.09; x < 0.55; x += 0.18) {
                cairo_rectangle(cr, x + 0.005, -0.7 + row * 0.117 + 0.005, 0.17, 0.107);
                // The shade depends only on the brick's position, so the wall comes out the same
                // each time it is drawn. For row 0 and x = -0.64 the sum is 0 + 3, which is odd,
                // so that brick is darkened by 0.1.
                fillFlat(cr, darken(look.main, (row + static_cast<int>((x + 1) * 10)) % 2 ? 0.1 : 0.02), 0.9);
            }
    }
    archPath(cr, 0.3, 0.3);
    paintShape(cr, hex("#2a1a14"), {0.1, 0.1, 1.6});
    // The glow goes over the dark opening and under the flames, so it lights the hearth without
    // veiling them.
    glow(cr, 0, -0.12, 0.35, hex("#ff9a3a"), 0.6);
    for (double x : {-0.12, 0.0, 0.12}) {
        cairo_move_to(cr, x - 0.06, -0.02);
        cairo_curve_to(cr, x - 0.08, -0.15, x + 0.02, -0.18, x, -0.3);
        cairo_curve_to(cr, x + 0.08, -0.16, x + 0.06, -0.08, x + 0.06, -0.02);
        cairo_close_path(cr);
        paintShape(cr, hex("#ffb23a"), {0.4, 0.1, 0});
    }
    // The mantel's upper edge, -0.78, is the shelf height in fireplaceProp, and it overhangs the
    // 0.6 that props may use to either side.
    roundedRect(cr, -0.64, -0.78, 1.28, 0.08, 0.02);
    paintShape(cr, hex("#7a5236"), {0.3, 0.2, 1.8});
}

// The back is painted first, then its cushion, the seat over the cushion's lower edge, and the
// legs, which overlap the seat by 0.04 so no gap shows.
void paintThrone(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, -0.3, -0.35);
    cairo_line_to(cr, -0.3, -0.9);
    cairo_curve_to(cr, -0.2, -1.02, 0.2, -1.02, 0.3, -0.9);
    cairo_line_to(cr, 0.3, -0.35);
    cairo_close_path(cr);
    dropShadow(cr, 4, 4, 0.22);
    paintShape(cr, hex("#e0b040"), {0.4, 0.25, 2.2});
    roundedRect(cr, -0.22, -0.86, 0.44, 0.5, 0.06);
    paintShape(cr, look.main, {0.3, 0.3, 1.6});
    roundedRect(cr, -0.38, -0.4, 0.76, 0.14, 0.04);
    paintShape(cr, look.main, {0.3, 0.25, 2});
    for (double x : {-0.36, 0.3}) {
        cairo_rectangle(cr, x, -0.3, 0.06, 0.3);
        paintShape(cr, hex("#c8982a"), {0.3, 0.2, 1.6});
    }
    starPath(cr, 0, -0.96, 0.06, 0.025, 5);
    paintShape(cr, look.accent, {0.4, 0.2, 1.4});
}

// The coats become the kind's palette, from which recoloured picks a new main colour; an empty
// list falls back to the chapter's colours. Mirroring and the part flag are both allowed as
// differences, which relies on paintPerson drawing something for each role's part.
PropKind personProp(const char* name, PaintFn paint, std::vector<Rgb> coats) {
    // Children and small folk stand a head shorter than the grown-ups beside them.
    const bool young = paint == paintChild || paint == paintElf;
    // The small figures' range is about three quarters of the grown-ups': 112 against 150 and 135
    // against 180.
    return {.name = name, .paint = paint, .aspect = 0.55, .minHeight = young ? 112.0 : 150.0, .maxHeight = young ? 135.0 : 180.0,
            .place = Place::Ground, .mirrorShows = true, .hasPart = true, .mains = std::move(coats), .variants = 5, .person = true};
}

// Each shelf gives the left and right limits and the height of its surface, in the painter's
// units. They start at -0.1 to stay clear of the books, whose one-sided place is also what a
// mirrored case shows.
PropKind bookcaseProp(std::vector<Rgb> woods) {
    return {.name = "bookcase", .paint = paintBookcase, .aspect = 0.8, .minHeight = 360, .maxHeight = 420, .place = Place::Ground,
            .mirrorShows = true, .hasPart = false, .mains = std::move(woods),
            .shelves = {{-0.1, 0.35, -0.27, 0.22}, {-0.1, 0.35, -0.52, 0.22}, {-0.1, 0.35, -0.77, 0.2}}, .variants = 5};
}

PropKind tableProp(std::vector<Rgb> tops) {
    return {.name = "table", .paint = paintTable, .aspect = 1.6, .minHeight = 130, .maxHeight = 160, .place = Place::Ground,
            .mirrorShows = false, .hasPart = false, .mains = std::move(tops), .shelves = {{-0.75, 0.75, -0.54}}};
}

// The shelf's last number is the room above it: the worktop is at -0.42 and the awning's points at
// -0.76, which leaves 0.34.
PropKind stallProp(std::vector<Rgb> awnings) {
    return {.name = "stall", .paint = paintStall, .aspect = 1.3, .minHeight = 230, .maxHeight = 280, .place = Place::Ground,
            .mirrorShows = false, .hasPart = false, .mains = std::move(awnings), .shelves = {{-0.56, 0.56, -0.42, 0.34}}};
}

// The worktop gets 0.3 of headroom because the board above it has its underside at -0.81; the
// upper board has nothing over it and states no limit.
PropKind counterProp(std::vector<Rgb> woods) {
    return {.name = "counter", .paint = paintCounter, .aspect = 2.2, .minHeight = 190, .maxHeight = 230, .place = Place::Ground,
            .mirrorShows = false, .hasPart = false, .mains = std::move(woods),
            .shelves = {{-1.0, 1.0, -0.5, 0.3}, {-1.0, 1.0, -1.0}}};
}

PropKind fireplaceProp(std::vector<Rgb> bricks) {
    return {.name = "fireplace", .paint = paintFireplace, .aspect = 1.2, .minHeight = 260, .maxHeight = 310, .place = Place::Ground,
            .mirrorShows = false, .hasPart = false, .mains = std::move(bricks), .shelves = {{-0.6, 0.6, -0.78}}};
}

// No shelves are listed, so the seat is not offered as a place for small props.
PropKind throneProp(std::vector<Rgb> cushions) {
    return {.name = "throne", .paint = paintThrone, .aspect = 0.8, .minHeight = 260, .maxHeight = 310, .place = Place::Ground,
            .mirrorShows = false, .hasPart = false, .mains = std::move(cushions)};
}

}  // namespace levelgen
