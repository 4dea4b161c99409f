#pragma once
// Registers every game component type with the engine's registry (once per process).
namespace game {
void registerGameComponents();
void registerProgressComponents();
void registerAudioComponents();
void registerPlayComponents();
void registerMenuComponents();
void registerStartupComponents();
void registerAdsComponents();
void registerClassicComponents();
}  // namespace game
