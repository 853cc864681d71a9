#include "app/DirectStart.h"

#include "data/storage/CAppInfoStorage.h"
#include "data/storage/CBoardInfoStorage.h"
#include "data/storage/CGameInfoStorage.h"
#include "data/storage/CSaveFileError.h"
#include "data/storage/CUserInfoStorage.h"
#include "data/storage/KDataDefine.h"
#include "engine/resources/Resources.h"
#include "foundation/Func.h"
#include "framework/scene/CSceneManager.h"
#include "tables/CLanguage.h"
#include "tables/CStringTable.h"
#include "tables/CTableError.h"
#include "tables/CValueTable.h"
#include "tables/KTableDefine.h"

namespace kestrova {
namespace {

template <typename TLoad>
void Load(const char* a_pName, TLoad a_oLoad) {
    // Only save-file and table errors are turned into log lines; any other exception leaves
    // PrepareDirectStart and ends the preparation halfway.
    try {
        a_oLoad();
    } catch (const CSaveFileError& e) {
        Func::ShowLogError("{0}: {1}", a_pName, e.what());
    } catch (const CTableError& e) {
        Func::ShowLogError("{0}: {1}", a_pName, e.what());
    }
}

} // namespace

bool PrepareDirectStart(const std::string& a_oFirstScene) {
    const std::string init(KDefine::B_SCENE_NAME_INIT);
    if (a_oFirstScene == init || eng::Resources::Resolve("Scenes/" + init, {".json"})) return false;
    CSceneManager::IsAwake = true;
    CSceneManager::AwakeSceneName = a_oFirstScene;
    Load("app record", [] { CAppInfoStorage::Instance()->LoadAppInfo(KDefine::B_DATA_PATH_APP_INFO()); });
    Load("user record", [] { CUserInfoStorage::Instance()->LoadUserInfo(KDefine::B_DATA_PATH_USER_INFO()); });
    Load("game record",
         [] { CGameInfoStorage::Instance()->LoadGameInfo(KAppDefine::G_DATA_PATH_GAME_INFO()); });
    Load("board record",
         [] { CBoardInfoStorage::Instance()->LoadBoardInfo(KAppDefine::G_DATA_PATH_BOARD_INFO()); });
    Load("value table", [] {
        CValueTable::Instance()->LoadValuesFromRes(std::string(KDefine::U_TABLE_PATH_G_COMMON_VALUE_TABLE));
    });
    Load("string table", [] {
        // As the start-up loads them: the common table, then English under it.
        CStringTable* strings = CStringTable::Instance();
        strings->LoadStringsFromRes(std::string(KDefine::U_TABLE_PATH_G_COMMON_STRING_TABLE));
        strings->LoadStringsFromRes(CLanguage::GetLocalizedStringTablePath(CLanguage::ENGLISH));
    });
    CSceneManager::IsInit = true;
    CSceneManager::IsSetup = true;
    return true;
}

} // namespace kestrova
