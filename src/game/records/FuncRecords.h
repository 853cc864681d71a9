#pragma once
// Loading and saving the four records from the scenes and menus, where a file error must
// never stop the game: errors are logged, and a file that cannot be read at all is moved
// aside and started afresh.
#include <functional>
#include <string_view>

namespace Func {

// Loads a record through its storage. A file whose text cannot be read is logged as an error
// and started afresh by the storage (copied to the backup folder first, or left in place when
// it cannot be copied); a fresh record that cannot be written is logged too.
void LoadRecord(std::string_view a_oName, const std::function<void()>& a_oLoad,
                const std::function<void()>& a_oStartAfresh);
// LoadRecord for each record, from its file in the writable folder.
void LoadAppRecord();
void LoadUserRecord();
void LoadGameRecord();
void LoadBoardRecord();

// Saves the record to its file unless the file layer already holds it unchanged (a record
// that did not change since its last save is not written again); false (logged as an error,
// never thrown) when it cannot be written. The file layer writes away from the frame and
// reports its own late failures (see CSaveQueue).
bool SaveAppRecord();
bool SaveUserRecord();
bool SaveGameRecord();
bool SaveBoardRecord();

} // namespace Func
