#include "app/StateDump.h"

#include "data/storage/CAppInfoStorage.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

// A record text read from a save file may hold any bytes: the dump shows the bad ones as
// U+FFFD and stays valid JSON, where it used to abort the program.
TEST(StateDumpTest, TextsThatAreNotUtf8ShowReplacementCharacters) {
    eng::Engine engine;
    CAppInfoStorage::Instance()->AppInfo().SetDeviceID("id-\xff\xfe-\xc3");
    const std::string text = DumpStateText();
    EXPECT_EQ(text.back(), '\n');
    const nlohmann::json dump = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(dump.is_discarded()) << text;
    EXPECT_EQ(dump["app"]["DeviceID"], "id-\xEF\xBF\xBD\xEF\xBF\xBD-\xEF\xBF\xBD");
}

} // namespace
} // namespace kestrova
