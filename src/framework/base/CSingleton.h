#pragma once
// A component created on first use that lives for the whole run: Instance() makes a
// top-level object named after T ("CScheduleManager"), adds a T and moves the object to
// the persistent scene. The instance is held as a weak handle, so once its object is gone
// (the engine was torn down, as between tests) the next Instance() makes a new one.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/base/CComponent.h"

#include <cassert>
#include <string>
#include <typeinfo>

namespace detail {
// The unqualified class name of a type ("CScheduleManager").
std::string ClassName(const std::type_info& a_oType);
} // namespace detail

template <typename T>
class CSingleton : public CComponent {
public:
    // Needs a running engine.
    static T* Instance() {
        if (T* instance = m_tInstance.Get()) return instance;
        eng::Engine* engine = eng::Engine::Current();
        assert(engine && "a singleton needs a running Engine");
        eng::GameObject* object =
            eng::GameObject::CreateIn(engine->persistentScene(), detail::ClassName(typeid(T)));
        T* instance = object->AddComponent<T>();
        m_tInstance = instance;
        engine->DontDestroyOnLoad(object);
        return instance;
    }
    // The same as Instance(); creates singletons in a chosen order.
    static T* Create() { return Instance(); }
    // True while an instance exists (does not create one).
    static bool IsCreated() { return m_tInstance.IsAlive(); }

private:
    static inline eng::Ref<T> m_tInstance;
};
