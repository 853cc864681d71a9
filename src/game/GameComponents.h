#pragma once
// Registers the game's component types with the component factory (once per process).
void RegisterGameComponents();
