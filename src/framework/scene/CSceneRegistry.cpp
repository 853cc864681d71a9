/*
 * Maps scene names to handles of their managers, held in one static map. Managers enter and leave
 * by their own SceneName(), so the name must stay the same from Register to Unregister.
 */
#include "framework/scene/CSceneRegistry.h"

#include "framework/scene/CSceneManager.h"

void CSceneRegistry::Register(CSceneManager* a_oManager) {
    auto [it, inserted] = m_oManagerList.try_emplace(a_oManager->SceneName(), a_oManager);
    // A name whose manager has been destroyed still has its entry, with an empty handle; the
    // newcomer takes it over.
    if (!inserted && !it->second) it->second = a_oManager;
}

void CSceneRegistry::Unregister(CSceneManager* a_oManager) {
    auto it = m_oManagerList.find(a_oManager->SceneName());
    if (it != m_oManagerList.end() && it->second.Id() == a_oManager->GetInstanceID())
        m_oManagerList.erase(it);
}

CSceneManager* CSceneRegistry::Find(const std::string& a_oSceneName) {
    auto it = m_oManagerList.find(a_oSceneName);
    return it == m_oManagerList.end() ? nullptr : it->second.Get();
}

std::vector<eng::Ref<CSceneManager>> CSceneRegistry::Managers() {
    std::vector<eng::Ref<CSceneManager>> managers;
    managers.reserve(m_oManagerList.size());
    for (const auto& [name, manager] : m_oManagerList)
        managers.push_back(manager);
    return managers;
}
