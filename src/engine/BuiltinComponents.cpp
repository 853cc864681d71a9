/*
 * Registers the engine's built-in component types with ComponentFactory, pairing a name string
 * with each class. The function keeps no state of its own; its one effect is on the factory.
 */
#include "engine/BuiltinComponents.h"

#include "engine/Animator.h"
#include "engine/AudioListener.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/ComponentFactory.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Rigidbody.h"
#include "engine/ScrollRect.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"

namespace eng {

// The names are literals, not derived from the types, so renaming a class leaves its registered
// name as it was, and editing a string changes the name the type is known by.
void RegisterBuiltinComponents() {
    // Transforms are made with their object; every other built-in registers here.
    ComponentFactory::Register<AudioSource>("AudioSource");
    ComponentFactory::Register<AudioListener>("AudioListener");
    ComponentFactory::Register<Animator>("Animator");
    ComponentFactory::Register<ParticleSystem>("ParticleSystem");
    ComponentFactory::Register<BoxCollider>("BoxCollider");
    ComponentFactory::Register<Rigidbody>("Rigidbody");
    // Rigidbody2D has no include of its own; its declaration arrives through one of the headers
    // above.
    ComponentFactory::Register<Rigidbody2D>("Rigidbody2D");
    ComponentFactory::Register<Camera>("Camera");
    ComponentFactory::Register<Canvas>("Canvas");
    ComponentFactory::Register<CanvasScaler>("CanvasScaler");
    ComponentFactory::Register<Image>("Image");
    ComponentFactory::Register<Text>("Text");
    ComponentFactory::Register<Button>("Button");
    ComponentFactory::Register<SpriteRenderer>("SpriteRenderer");
    ComponentFactory::Register<ScrollRect>("ScrollRect");
}

} // namespace eng
