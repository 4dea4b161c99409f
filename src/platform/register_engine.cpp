// The engine's own component types, by the names scene files use.
#include "animation.h"
#include "audio.h"
#include "camera.h"
#include "collider.h"
#include "registry.h"
#include "sprite_renderer.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/grid_layout.h"
#include "ui/growing_row.h"
#include "ui/image.h"
#include "ui/panel_group.h"
#include "ui/scene_opener.h"
#include "ui/scroll_view.h"
#include "ui/text.h"
#include "ui/ui_growth.h"
#include "ui/ui_size_pose.h"

namespace dt {

// Registration keeps the first type given for a name, so calling this twice changes nothing, and a
// type added earlier under one of these names stays in place of the engine's. Lookup matches the
// strings exactly, including case: after a rename here, a scene file that still says "GridLayout"
// fails with an unknown component type.
void registerEngineComponents() {
    Registry& r = registry();
    r.add<Camera>("Camera");
    r.add<Canvas>("Canvas");
    r.add<Image>("Image");
    r.add<Text>("Text");
    r.add<Button>("Button");
    r.add<PanelGroup>("PanelGroup");
    r.add<ScrollView>("ScrollView");
    r.add<SceneOpener>("SceneOpener");
    r.add<GridLayout>("GridLayout");
    r.add<UiGrowth>("UiGrowth");
    r.add<GrowingRow>("GrowingRow");
    r.add<UiSizePose>("UiSizePose");
    r.add<SpriteRenderer>("SpriteRenderer");
    r.add<BoxCollider2D>("BoxCollider2D");
    r.add<Animator>("Animator");
    r.add<AudioSource>("AudioSource");
}

}  // namespace dt
