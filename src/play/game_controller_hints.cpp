// GameController: hints, the get-hint panel and its no-ads title.
#include "ads/ads_manager.h"
#include "audio/audio_manager.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/text.h"
#include "play/game_controller.h"
#include "play/object_hit.h"
#include "progress/global_variables.h"

namespace game {

// Finds the first difference still to find, in the hierarchy order of "ObjFirst", exactly as
// a correct tap would but at no cost in time. The spent hint is saved with the store's next
// save.
void GameController::HintButton() {
    if (!wired_ || isLevelCompleted) return;
    GlobalVariables& gv = store();
    if (gv.hintsAmount < 1) {
        OpenGetHintMenuButton();
        return;
    }
    dt::SceneObject* left = engine().find("ObjFirst");
    if (!left) return;
    for (const auto& child : left->children()) {
        auto* box = child->getComponent<dt::BoxCollider2D>();
        if (!box || !box->enabled()) continue;
        if (auto* difference = child->getComponent<ObjectHit>()) difference->Check();
        // The hint's marks first say "look here", then settle into the hinted ring.
        for (dt::SceneObject* marker : markDifference(*box))
            if (marker) feedback_.hintRevealed(*marker);
        markFound();
        gv.hintsAmount -= 1;
        UpdateHintText();
        return;
    }
}

void GameController::OpenGetHintMenuButton() {
    if (!wired_) return;
    ClosePanel(hitCanvas.get());
    OpenPanel(getHintCanvas.get());
    engine().setTimeScale(0);
}

// The outcome comes back from the ad manager: a reward (hints added, this panel closed) or
// the no-ads title. Without an ad manager nothing happens.
void GameController::GetHintButton() {
    if (AdsManager* ads = AdsManager::Instance()) ads->IsVideoRewardAvailable();
}

void GameController::CloseGetHintMenuButton() {
    if (!wired_) return;
    ClosePanel(getHintCanvas.get());
    OpenPanel(hitCanvas.get());
    engine().setTimeScale(1);
}

void GameController::UpdateHintText() {
    if (!wired_) return;
    hintsAmountText->text = std::to_string(store().hintsAmount);
    feedback_.hintsShown(store().hintsAmount);
}

// Real time: the get-hint panel holds the game at time scale 0. Each start is independent
// and hides the title one second after its own start.
dt::Routine GameController::NoAdsTitle() {
    dt::PanelGroup* panel = getHintCanvas.get();
    dt::SceneObject* title = panel && panel->object().childCount() > 0
                                 ? panel->object().child(panel->object().childCount() - 1)
                                 : nullptr;
    if (!title) co_return;
    dt::ObjectRef handle(title);
    title->setActive(true);
    co_await dt::waitRealSeconds(1);
    if (dt::SceneObject* t = handle.get()) t->setActive(false);
}

}  // namespace game
