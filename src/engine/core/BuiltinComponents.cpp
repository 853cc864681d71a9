/*
 * Fills the component factory's table with a creator for each built-in type. The strings are what
 * data files are matched against, so renaming one breaks the files that use it. Running this
 * again, as each new Engine does, changes nothing, because a name keeps its first creator.
 */
#include "engine/core/BuiltinComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentFactory.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace eng {

// Has to run before a scene or template is built, which is why the Engine constructor calls it. A
// name another layer registered earlier keeps that layer's creator.
void RegisterBuiltinComponents() {
    // Transforms are made with their object; every other built-in registers here.
    ComponentFactory::Register<AudioSource>("AudioSource");
    ComponentFactory::Register<AudioListener>("AudioListener");
    ComponentFactory::Register<Animator>("Animator");
    ComponentFactory::Register<ParticleSystem>("ParticleSystem");
    ComponentFactory::Register<BoxCollider>("BoxCollider");
    ComponentFactory::Register<Rigidbody>("Rigidbody");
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
