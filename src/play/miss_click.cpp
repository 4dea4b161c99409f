#include "play/miss_click.h"

#include "platform/animation.h"
#include "platform/engine.h"

namespace game {

// The first enabling is the marker's appearance (a copy under the marker layer); hiding and
// showing the layer later does not restart it.
void MissClick::onEnabled() {
    if (played_) return;
    played_ = true;
    if (auto* animator = object().getComponent<dt::Animator>()) animator->play("MissClick");
}

void MissClick::DestroyObj() { engine().destroy(&object()); }

void MissClick::reflect(dt::TypeBuilder<MissClick>& t) { t.op("DestroyObj", &MissClick::DestroyObj); }

}  // namespace game
