#pragma once
// The theme of each set; themes.cpp puts them in order.
#include "theme.h"

namespace levelgen {

Theme makeMagicKingdomTheme();
Theme makeAdventureQuestTheme();
Theme makeHorrorBasementTheme();
Theme makeCasinoClashTheme();
Theme makeChristmasTheme();
Theme makeSpookyHelloweenTheme();
Theme makeCircusConquestTheme();
Theme makeClassicTheme();

}  // namespace levelgen
