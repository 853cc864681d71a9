#pragma once
// Registers the popup and touch component types with the component factory, so that
// scene and template files can name them ("CTouchDispatcher", "CAlertPopup", ...). Call
// once at start-up, before the first scene is loaded; calling again changes nothing.
void RegisterUIComponents();
