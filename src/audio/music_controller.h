#pragma once
// The music keeper: marks its own object to survive scene loads when created. Nothing else;
// it removes no duplicates.
#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class MusicController : public dt::ComponentOf<MusicController> {
public:
    void onCreated() override;
    static void reflect(dt::TypeBuilder<MusicController>& t);
};

}  // namespace game
