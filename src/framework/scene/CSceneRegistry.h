#pragma once
// The run's registry of live scene managers by scene name; the root scene's manager is in
// it too. The first live registration of a name stays, and a manager unregisters only its
// own registration, so a second manager of the same scene neither replaces nor removes
// the first.
#include "engine/core/Ref.h"

#include <map>
#include <string>
#include <vector>

class CSceneManager;

class CSceneRegistry {
public:
    using ManagerMap = std::map<std::string, eng::Ref<CSceneManager>>;

    static void Register(CSceneManager* a_oManager);
    static void Unregister(CSceneManager* a_oManager);
    // The live manager registered for the scene, or none.
    static CSceneManager* Find(const std::string& a_oSceneName);
    // Handles to every registered manager, so callers may run hooks that change the map.
    static std::vector<eng::Ref<CSceneManager>> Managers();
    static void Clear() { m_oManagerList.clear(); }

    static inline ManagerMap m_oManagerList;
};
