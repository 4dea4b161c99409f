#include "game/register_game.h"

#include "platform/registry.h"

namespace game {

void registerMenuComponents() {}

}  // namespace game
