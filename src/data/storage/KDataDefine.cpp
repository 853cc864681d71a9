#include "data/storage/KDataDefine.h"

namespace KDefine {

std::string B_DATA_PATH_APP_INFO() {
    return B_DIR_PATH_WRITABLE() + std::string(B_FILE_NAME_APP_INFO);
}
std::string B_DATA_PATH_USER_INFO() {
    return B_DIR_PATH_WRITABLE() + std::string(B_FILE_NAME_USER_INFO);
}

} // namespace KDefine

namespace KAppDefine {

std::string G_DATA_PATH_GAME_INFO() {
    return KDefine::B_DIR_PATH_WRITABLE() + std::string(G_FILE_NAME_GAME_INFO);
}
std::string G_DATA_PATH_BOARD_INFO() {
    return KDefine::B_DIR_PATH_WRITABLE() + std::string(G_FILE_NAME_BOARD_INFO);
}
std::string G_DATA_PATH_GAME_HISTORY() {
    return KDefine::B_DIR_PATH_WRITABLE() + std::string(G_FILE_NAME_GAME_HISTORY);
}

} // namespace KAppDefine
