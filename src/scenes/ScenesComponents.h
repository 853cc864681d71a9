#pragma once
// Registers the start-up, title and overlay scene managers, their popups and the shared
// menu controller with the component factory, and ties the menu's language button to
// the overlay.
void RegisterScenesComponents();
