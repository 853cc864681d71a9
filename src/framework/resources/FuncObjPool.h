#pragma once
// Object pools: a_nNumObjs clones of the template made in advance under a_oParent (or at
// the top level when none). Scene managers register them by key (see CSceneManager).
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/resources/ObjectPool.h"

#include <memory>

namespace Func {

inline std::shared_ptr<eng::ObjectPool> CreateObjPool(std::shared_ptr<const eng::Prefab> a_oOrigin,
                                                      eng::GameObject* a_oParent, int a_nNumObjs) {
    return std::make_shared<eng::ObjectPool>(std::move(a_oOrigin), a_oParent,
                                             static_cast<std::size_t>(a_nNumObjs > 0 ? a_nNumObjs : 0));
}

} // namespace Func
