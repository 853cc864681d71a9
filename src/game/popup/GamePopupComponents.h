#pragma once
// Registers the game popups' component types with the component factory, so their
// templates can name them.
void RegisterGamePopupComponents();
