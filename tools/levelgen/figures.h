#pragma once
// People and furniture shared by the chapters' settings. People are drawn in one build
// (legs, coat, arms, head) with a costume per role; the look's main colour is the coat,
// its variant the skin tone and its part the costume's held or worn piece. Furniture
// carries shelves and table tops that small props stand on.
#include <cairo.h>

#include "theme.h"

namespace levelgen {

enum class Role { Knight, Wizard, Explorer, Pirate, Dealer, Guest, Clown, Ringmaster, Elf, Child, Farmer, Witch, Chef };

void paintPerson(cairo_t* cr, const Look& look, Role role);

// Painters for the prop tables (theme.h convention), one per role.
void paintKnight(cairo_t* cr, const Look& look);      // part: the shield
void paintWizard(cairo_t* cr, const Look& look);      // part: the staff
void paintExplorer(cairo_t* cr, const Look& look);    // part: the backpack
void paintPirate(cairo_t* cr, const Look& look);      // part: the eye patch and cutlass
void paintDealer(cairo_t* cr, const Look& look);      // part: the visor
void paintGuest(cairo_t* cr, const Look& look);       // part: the glass held up
void paintClown(cairo_t* cr, const Look& look);       // part: the balloon
void paintRingmaster(cairo_t* cr, const Look& look);  // part: the whip
void paintElf(cairo_t* cr, const Look& look);         // part: the present held
void paintChild(cairo_t* cr, const Look& look);       // part: the scarf
void paintFarmer(cairo_t* cr, const Look& look);      // part: the pitchfork
void paintWitch(cairo_t* cr, const Look& look);       // part: the broom
void paintChef(cairo_t* cr, const Look& look);        // part: the ladle

// Furniture (landmarks) with their shelves and table tops.
void paintBookcase(cairo_t* cr, const Look& look);  // aspect 0.8, shelves at -0.27, -0.52, -0.77
void paintTable(cairo_t* cr, const Look& look);     // aspect 1.6, top at -0.5
void paintStall(cairo_t* cr, const Look& look);     // aspect 1.3, counter at -0.42
void paintCounter(cairo_t* cr, const Look& look);   // aspect 2.2, top at -0.45, back shelf at -0.85
void paintFireplace(cairo_t* cr, const Look& look); // aspect 1.2, mantel at -0.72
void paintThrone(cairo_t* cr, const Look& look);    // aspect 0.8

// Prop table rows for them, so every chapter sizes them alike.
PropKind personProp(const char* name, PaintFn paint, std::vector<Rgb> coats);
PropKind bookcaseProp(std::vector<Rgb> woods);
PropKind tableProp(std::vector<Rgb> tops);
PropKind stallProp(std::vector<Rgb> awnings);
PropKind counterProp(std::vector<Rgb> woods);
PropKind fireplaceProp(std::vector<Rgb> bricks);
PropKind throneProp(std::vector<Rgb> cushions);

}  // namespace levelgen
