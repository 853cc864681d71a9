#pragma once
// The demo scene's own component types, registered with the component factory.
void RegisterDemoComponents();
