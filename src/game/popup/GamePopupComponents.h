#pragma once
// Registers the game scene's popup components with the component factory.
void RegisterGamePopupComponents();
