#pragma once
// Registers the engine's own component types with the ComponentFactory, so that scene
// and template files can name them ("Image", "Text", "Canvas", ...).
namespace eng {
void RegisterBuiltinComponents();
}
