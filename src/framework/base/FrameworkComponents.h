#pragma once
// Registers the framework's component types with the component factory, so that scene
// and template files can name them ("CSnd", "CSubLoadingSceneManager", the popups and
// touch components, ...). Call once at start-up, before the first scene is loaded;
// calling again changes nothing.
void RegisterFrameworkComponents();
