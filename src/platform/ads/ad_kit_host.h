#pragma once
// Where an engine keeps its ad kit: a long-lived root object "AdKit" whose AdKitHost
// component owns the kit, runs its frame step once per frame and carries the house ads'
// objects (house_ad_overlay.h). The app installs the network it wants before the first
// scene; adKit() installs the "no ad network" one when nobody did.
//
//   dt::installAdKit(engine, std::make_shared<dt::SimulatedAdNetwork>(settings));
#include <memory>

#include "../component.h"
#include "../registry.h"
#include "ad_kit.h"

namespace dt {

class Engine;

class AdKitHost : public ComponentOf<AdKitHost> {
public:
    std::shared_ptr<AdKit> kit;

    void onFrame() override;
    // The kit may outlive its engine (a test holding it): its network stops waking the engine.
    void onDestroyed() override;
    // The house ads' buttons.
    void CloseShownAd();
    void LeaveThroughShownAd();
    static void reflect(TypeBuilder<AdKitHost>& t);
};

// Registers AdKitHost and the deployment settings component (ad_network_settings.h).
void registerAdKitComponents();

// Makes `kit` the engine's kit (replacing one installed before) and logs which it is.
AdKit& installAdKit(Engine& engine, std::shared_ptr<AdKit> kit);

// The current engine's kit, or null when none has been installed.
AdKit* currentAdKit();

}  // namespace dt
