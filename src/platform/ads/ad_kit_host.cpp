/*
 * Keeps an engine's ad kit in a component on an object that survives scene loads, and forwards the
 * frame step and the two button operations to it. Installing finds or makes that host, stores the
 * kit, attaches it and logs it. adKit() takes the same path when no kit is found, so its callers
 * never have to handle a missing one.
 */
#include "ad_kit_host.h"

#include "../engine.h"
#include "ad_network_settings.h"
#include "scripted_ad_network.h"

namespace dt {

void AdKitHost::onFrame() {
    if (kit) kit->frame();
}

void AdKitHost::onDestroyed() {
    if (kit) kit->events().setWaker({});
}

void AdKitHost::CloseShownAd() {
    if (kit) kit->closeShownAd();
}

void AdKitHost::LeaveThroughShownAd() {
    if (kit) kit->leaveThroughShownAd();
}

void AdKitHost::reflect(TypeBuilder<AdKitHost>& t) {
    t.op("CloseShownAd", &AdKitHost::CloseShownAd).op("LeaveThroughShownAd", &AdKitHost::LeaveThroughShownAd);
}

void registerAdKitComponents() {
    registry().add<AdKitHost>("AdKitHost");
    registry().add<AdNetworkSettings>("AdNetworkSettings");
}

AdKit& installAdKit(Engine& engine, std::shared_ptr<AdKit> kit) {
    registerAdKitComponents();
    AdKitHost* host = engine.findByType<AdKitHost>();
    if (!host) {
        SceneObject* o = engine.createObject("AdKit");
        engine.keepAcrossLoads(o);
        host = o->addComponent<AdKitHost>();
    } else if (host->kit) {
        // The outgoing kit may still be held elsewhere, so it must stop waking this engine, and
        // its overlay goes before the new kit is attached to the same host.
        host->kit->events().setWaker({});
        engine.destroy(host->kit->overlayRoot().get());
    }
    host->kit = std::move(kit);
    host->kit->attach(engine, host->object());
    engine.log().line("Ad kit: " + host->kit->describe());
    return *host->kit;
}

AdKit* currentAdKit() {
    AdKitHost* host = Engine::current().findByType<AdKitHost>();
    return host ? host->kit.get() : nullptr;
}

AdKit& adKit() {
    if (AdKit* kit = currentAdKit()) return *kit;
    // Failing every load at once gives the game an ordinary failed load to handle.
    auto none = std::make_shared<ScriptedAdNetwork>();
    none->fail("No ad network");
    return installAdKit(Engine::current(), std::move(none));
}

}  // namespace dt
