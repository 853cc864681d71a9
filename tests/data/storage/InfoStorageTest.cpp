// The storages: their reset records, and what a load does with each kind of file.
#include "data/DataTestUtil.h"
#include "data/codec/CBase64.h"
#include "data/codec/CInfoCodec.h"
#include "data/storage/CAppInfoStorage.h"
#include "data/storage/CBoardInfoStorage.h"
#include "data/storage/CGameInfoStorage.h"
#include "data/storage/CInfoFile.h"
#include "data/storage/CSaveFileError.h"
#include "data/storage/CSaveQueue.h"
#include "data/storage/CUserInfoStorage.h"
#include "data/storage/FuncFile.h"
#include "data/storage/KDataDefine.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "foundation/CExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <limits>

namespace fs = std::filesystem;

namespace {

// Drives the app, user, game and board storages through their singletons against a temporary data
// folder and checks the record in memory, the file on disk and the logged warnings together. A
// missing file keeps the record, text that is not Base64 throws to the caller, and Base64 around
// an unreadable record leads to a reset and a rewritten file. User, game and board share that
// behaviour, so tables of storages and bad files run them through the same steps; the app storage
// resets without a warning and has its own test. The fixture must set the data path before a test
// asks for a file path, and flush the save queue before the folder is removed.
std::string ReadText(const fs::path& a_oPath) {
    return Func::ReadString(a_oPath);
}
void WriteText(const fs::path& a_oPath, std::string_view a_oText) {
    Func::WriteString(a_oPath, a_oText, true, false, "");
}
std::string Base64Of(const Bytes& a_oBytes) {
    return CBase64::Encode(a_oBytes);
}

class InfoStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Application::SetPersistentDataPath(m_oDir.Path().string());
        eng::Log::Subscribe("InfoStorageTest",
                            [this](std::string_view a_oText, std::string_view, eng::LogType a_eType) {
                                if (a_eType == eng::LogType::Warning) m_oWarnings.emplace_back(a_oText);
                                if (a_eType == eng::LogType::Error) m_oErrors.emplace_back(a_oText);
                            });
    }
    void TearDown() override {
        CSaveQueue::Instance().Flush(); // before the folder goes
        eng::Log::Unsubscribe("InfoStorageTest");
        eng::Application::SetPersistentDataPath("");
    }

    // Storages log their warnings wrapped in the warning colour, so expected text has to go
    // through the same formatter before the comparison.
    static std::string Warning(std::string_view a_oText) {
        return CExtension::ExGetColorFormatString(a_oText, KDefine::B_LOG_COLOR_WARNING);
    }

    eng::Engine m_oEngine;
    TempDir m_oDir;
    std::vector<std::string> m_oWarnings;
    std::vector<std::string> m_oErrors;
};

// The texts of the copies in the backup folder.
std::vector<std::string> BackupTexts() {
    std::vector<std::string> oTexts;
    const fs::path oDir = fs::path(KDefine::B_DIR_PATH_WRITABLE()) / "Backup";
    std::error_code oError;
    for (const auto& oEntry : fs::directory_iterator(oDir, oError))
        oTexts.push_back(ReadText(oEntry.path()));
    return oTexts;
}

TEST_F(InfoStorageTest, FilesLiveInTheWritableDirectory) {
    // Paths are built by functions from the current persistent data path, which is why they follow
    // the temporary directory set in SetUp.
    const std::string oDir = m_oDir.Path().string() + "/Kestrova/";
    EXPECT_EQ(KDefine::B_DATA_PATH_APP_INFO(), oDir + "AppInfo.bytes");
    EXPECT_EQ(KDefine::B_DATA_PATH_USER_INFO(), oDir + "UserInfo.bytes");
    EXPECT_EQ(KAppDefine::G_DATA_PATH_GAME_INFO(), oDir + "GameInfo.bytes");
    EXPECT_EQ(KAppDefine::G_DATA_PATH_BOARD_INFO(), oDir + "BoardInfo.bytes");
}

TEST_F(InfoStorageTest, CreationResetsAndSetsTheRunTimeValues) {
    CUserInfo& oUser = CUserInfoStorage::Instance()->UserInfo();
    // The three flags are the two "disable" switches and the tutorial switch; the single integer
    // is the user type. Exact sizes catch a reset that stores an extra key.
    EXPECT_EQ(oUser.m_oBoolList.size(), 3u);
    EXPECT_EQ(oUser.m_oIntList.size(), 1u);
    EXPECT_TRUE(oUser.IsDisableVibrate() && oUser.IsDisableNotification() && oUser.IsEnableTutorial());
    EXPECT_EQ(oUser.UserType(), EUserType::USER_A);

    CAppInfoStorage* pApp = CAppInfoStorage::Instance();
    EXPECT_EQ(pApp->PlatformName, "Google");
    EXPECT_EQ(pApp->CountryCode, "");
    EXPECT_FALSE(pApp->IsLoadStoreVersion || pApp->IsValidStoreVersion);

    CGameInfoStorage* pGame = CGameInfoStorage::Instance();
    EXPECT_TRUE(pGame->IsFirstStart && pGame->IsEnableCheckUpdate);
    EXPECT_FALSE(pGame->IsBuyBoostItemA || pGame->IsBuyBoostItemB);
    EXPECT_TRUE(CBoardInfoStorage::Instance()->BoardInfo().BlockInfoList.empty());
}

TEST_F(InfoStorageTest, FreshUserRecordReadsBackWithItsFourKeys) {
    const std::string oPath = KDefine::B_DATA_PATH_USER_INFO();
    CUserInfoStorage* pStorage = CUserInfoStorage::Instance();
    pStorage->SaveUserInfo(oPath); // creates the directory
    // This is the size after Base64 decoding; the text on disk is 112 characters, since 82 bytes
    // fill 28 groups of four. A key added to the reset record, or a longer key name, changes the
    // number.
    EXPECT_EQ(Func::ReadSecurityBytes(oPath)->size(), 82u);
    EXPECT_FALSE(fs::exists(m_oDir / "Kestrova/Backup"));

    // Changed in memory after the save, so reading 0 coins below proves that the load replaced the
    // held record.
    pStorage->UserInfo().SetNumCoins(99);
    pStorage->LoadUserInfo(oPath);
    const CUserInfo& oUser = pStorage->UserInfo();
    EXPECT_EQ(oUser.NumCoins(), 0);
    EXPECT_TRUE(oUser.IsDisableVibrate() && oUser.IsDisableNotification() && oUser.IsEnableTutorial());
    // These values are not among the four stored keys, so the getters must supply their defaults:
    // false for the four flags here, true for the tracking popup, zero coins and NONE for the
    // block type.
    EXPECT_FALSE(oUser.IsAgree() || oUser.IsAgreeTracking() || oUser.IsMuteBGSnd() || oUser.IsMuteFXSnds());
    EXPECT_TRUE(oUser.IsEnableShowTrackingDescPopup());
    EXPECT_EQ(oUser.UserType(), EUserType::USER_A);
    EXPECT_EQ(oUser.BestBlockType(), EBlockType::NONE);
    EXPECT_TRUE(m_oWarnings.empty());
}

TEST_F(InfoStorageTest, MissingFileKeepsTheRecordAndWritesNothing) {
    CGameInfoStorage* pStorage = CGameInfoStorage::Instance();
    // A score other than the default shows that a load without a file does not reset. The absent
    // folder shows that it does not write a fresh record either.
    pStorage->GameInfo().SetScore(12);
    pStorage->LoadGameInfo(KAppDefine::G_DATA_PATH_GAME_INFO());
    EXPECT_EQ(pStorage->GameInfo().Score(), 12);
    EXPECT_FALSE(fs::exists(m_oDir / "Kestrova"));
}

TEST_F(InfoStorageTest, SavedGameAndBoardComeBack) {
    CGameInfoStorage* pGame = CGameInfoStorage::Instance();
    pGame->GameInfo().SetScore(96);
    // 20.5, like 58.5 below, is exact in binary floating point, so the values can be compared for
    // equality after the round trip.
    pGame->GameInfo().PlayTimes[1] = 20.5f;
    pGame->SaveGameInfo(KAppDefine::G_DATA_PATH_GAME_INFO());
    CBoardInfoStorage* pBoard = CBoardInfoStorage::Instance();
    CBlockInfo oBlock;
    oBlock.SetBlockType(EBlockType::BLOCK_TYPE_C);
    oBlock.Pos = eng::Vec3(126, 58.5f, 0);
    pBoard->BoardInfo().BlockInfoList.push_back(oBlock);
    pBoard->SaveBoardInfo(KAppDefine::G_DATA_PATH_BOARD_INFO());

    // Both storages are reset first; otherwise the values could be left over in memory instead of
    // coming from the files.
    pGame->Reset();
    pBoard->Reset();
    pGame->LoadGameInfo(KAppDefine::G_DATA_PATH_GAME_INFO());
    pBoard->LoadBoardInfo(KAppDefine::G_DATA_PATH_BOARD_INFO());
    EXPECT_EQ(pGame->GameInfo().Score(), 96);
    EXPECT_EQ(pGame->GameInfo().PlayTimes[1], 20.5f);
    ASSERT_EQ(pBoard->BoardInfo().BlockInfoList.size(), 1u);
    // BLOCK_TYPE_C must keep the number 8, because a changed number would give blocks in existing
    // save files another type.
    EXPECT_EQ(pBoard->BoardInfo().BlockInfoList[0].BlockType(), EBlockType(8));
    EXPECT_EQ(pBoard->BoardInfo().BlockInfoList[0].Pos, eng::Vec3(126, 58.5f, 0));
}

// A user record is outside input: a count below 0, a play time that is no time and an
// unknown user group are replaced, each with a warning; the rest stays as written.
TEST_F(InfoStorageTest, UserValuesTheGameCannotUseAreReplacedWithAWarning) {
    CUserInfo oUser;
    oUser.SetNumCoins(INT_MIN);
    oUser.SetNumGameItemsA(-1);
    oUser.SetNumGameItemsB(7);
    oUser.SetBestScore(-5);
    oUser.SetSumSessions(INT_MAX);
    oUser.SetSumPlayTimes(-3);
    oUser.SetUserType(static_cast<EUserType>(99));
    for (float fTime :
         {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity(), -1.0f}) {
        SCOPED_TRACE(fTime);
        m_oWarnings.clear();
        oUser.SetTotalPlayTime(fTime);
        CInfoFile::Write(KDefine::B_DATA_PATH_USER_INFO(), oUser);
        CSaveQueue::Instance().Flush();
        CUserInfoStorage* pStorage = CUserInfoStorage::Instance();
        pStorage->LoadUserInfo(KDefine::B_DATA_PATH_USER_INFO());
        const CUserInfo& oRead = pStorage->UserInfo();
        EXPECT_EQ(oRead.NumCoins(), 0);
        EXPECT_EQ(oRead.NumGameItemsA(), 0);
        EXPECT_EQ(oRead.NumGameItemsB(), 7);
        EXPECT_EQ(oRead.BestScore(), 0);
        EXPECT_EQ(oRead.SumSessions(), INT_MAX);
        EXPECT_EQ(oRead.SumPlayTimes(), 0);
        EXPECT_EQ(oRead.TotalPlayTime(), 0.0f);
        EXPECT_EQ(oRead.UserType(), EUserType::USER_A);
        ASSERT_EQ(m_oWarnings.size(), 6u);
        EXPECT_EQ(m_oWarnings[0], Warning("user record: NumCoins -2147483648 is below 0; 0 is used"));
    }
}

TEST_F(InfoStorageTest, ADeviceIDNoDeviceGivesIsEmptiedWithAWarning) {
    for (const std::string& oID : {std::string(257, 'a'), std::string("id\n2"), std::string(256, 'a')}) {
        SCOPED_TRACE(oID.size());
        m_oWarnings.clear();
        CAppInfo oApp;
        oApp.SetDeviceID(oID);
        CInfoFile::Write(KDefine::B_DATA_PATH_APP_INFO(), oApp);
        CSaveQueue::Instance().Flush();
        CAppInfoStorage::Instance()->LoadAppInfo(KDefine::B_DATA_PATH_APP_INFO());
        const bool bIsValid = oID.size() == 256;
        EXPECT_EQ(CAppInfoStorage::Instance()->AppInfo().DeviceID(), bIsValid ? oID : "");
        EXPECT_EQ(m_oWarnings.size(), bIsValid ? 0u : 1u);
    }
}

// One storage, driven through the same steps.
struct STStorageCase {
    const char* m_pName;
    std::function<std::string()> m_oPath;
    std::function<void(const std::string&)> m_oLoad;
    std::function<void(const std::string&)> m_oSave;
    std::function<void()> m_oDirty;       // changes the held record
    std::function<bool()> m_oIsDirty;     // the change is still there
    std::function<Bytes()> m_oFreshBytes; // the reset record's encoding
    const char* m_pWarning;               // nullptr: no warning
};

std::vector<STStorageCase> StorageCases() {
    return {
        {"user", KDefine::B_DATA_PATH_USER_INFO,
         [](const std::string& p) { CUserInfoStorage::Instance()->LoadUserInfo(p); },
         [](const std::string& p) { CUserInfoStorage::Instance()->SaveUserInfo(p); },
         [] { CUserInfoStorage::Instance()->UserInfo().SetNumCoins(50); },
         [] { return CUserInfoStorage::Instance()->UserInfo().NumCoins() == 50; },
         [] {
             CUserInfo oInfo;
             oInfo.SetIsDisableVibrate(true);
             oInfo.SetIsDisableNotification(true);
             oInfo.SetIsEnableTutorial(true);
             oInfo.SetUserType(EUserType::USER_A);
             return CInfoCodec::Serialize(&oInfo);
         },
         "CUserInfoStorage.LoadUserInfo Exception : {0}"},
        {"game", KAppDefine::G_DATA_PATH_GAME_INFO,
         [](const std::string& p) { CGameInfoStorage::Instance()->LoadGameInfo(p); },
         [](const std::string& p) { CGameInfoStorage::Instance()->SaveGameInfo(p); },
         [] { CGameInfoStorage::Instance()->GameInfo().SetScore(50); },
         [] { return CGameInfoStorage::Instance()->GameInfo().Score() == 50; },
         [] {
             CGameInfo oInfo;
             return CInfoCodec::Serialize(&oInfo);
         },
         "CGameInfoStorage.LoadGameInfo Exception: {0}"},
        {"board", KAppDefine::G_DATA_PATH_BOARD_INFO,
         [](const std::string& p) { CBoardInfoStorage::Instance()->LoadBoardInfo(p); },
         [](const std::string& p) { CBoardInfoStorage::Instance()->SaveBoardInfo(p); },
         [] { CBoardInfoStorage::Instance()->BoardInfo().SetStartBlockType(EBlockType(4)); },
         [] { return CBoardInfoStorage::Instance()->BoardInfo().StartBlockType() == EBlockType(4); },
         [] {
             CBoardInfo oInfo;
             return CInfoCodec::Serialize(&oInfo);
         },
         "CBoardInfoStorage.LoadBoardInfo Exception: {0}"},
    };
}

// Files no storage can read as its record, with the decoder's error text.
struct STBadFile {
    const char* m_pName;
    std::string m_oText;
    // Fills the {0} in the storage's warning text, so it must equal the decoder's message exactly.
    const char* m_pError;
};

// All the texts are valid Base64, the empty one decoding to zero bytes, so each failure comes from
// the record decoder and not from the text layer. The truncated record announces three entries and
// a 16-character key (0xb0) but ends after the nine of "IsDisable". The random bytes start with
// 0x3d, which MessagePack reads as the integer 61 where the record's array should be.
std::vector<STBadFile> BadFiles() {
    // 0x82 opens a map of two entries, and both are the key "b" with the value true. Equal values
    // do not excuse the repeated key: the record is refused.
    const Bytes oDuplicate =
        Msg({0x95}) + Stamp() + Msg({0x82, 0xa1, "b", 0xc3, 0xa1, "b", 0xc3, 0x80, 0x80, 0x80});
    return {
        {"nil value", Base64Of(Msg({0xc0})), "the file holds nil, not a record"},
        {"empty file", "", "insufficient bytes"},
        {"truncated record", Base64Of(Msg({0x95, 0x92, 0xa5, "1.0.0", 0x80, 0x83, 0xb0, "IsDisable"})),
         "insufficient bytes"},
        {"random bytes", Base64Of(Msg({0x3d, 0xc1, 0x7e, 0x09, 0xa4, 0xf3, 0x5b})),
         "record: expected an array, found an integer"},
        {"duplicate key", Base64Of(oDuplicate),
         "BoolList: An item with the same key has already been added. Key: b"},
        {"wrong element type",
         Base64Of(Msg({0x95}) + Stamp() + Msg({0x81, 0xa1, "b", 0xa1, "x", 0x80, 0x80, 0x80})),
         "BoolList: expected a bool, found a string"},
        {"nil version stamp", Base64Of(Msg({0x95, 0xc0, 0x80, 0x80, 0x80, 0x80})),
         "typecode is null, struct not supported"},
    };
}

// Loads the unreadable file at the path into a storage holding a changed record: the
// storage warns with the decoder's error, keeps a copy of the file in the backup folder,
// says so, resets and writes the fresh record over the file.
class InfoStorageResetTest : public InfoStorageTest {
protected:
    void ExpectResetAndRewritten(const STStorageCase& a_stStorage, const std::string& a_oPath,
                                 std::string_view a_oError) {
        m_oWarnings.clear();
        const std::string oText = ReadText(a_oPath);
        const std::size_t nCopies = BackupTexts().size();
        a_stStorage.m_oDirty();
        a_stStorage.m_oLoad(a_oPath);
        EXPECT_FALSE(a_stStorage.m_oIsDirty());
        ASSERT_EQ(m_oWarnings.size(), 2u);
        EXPECT_EQ(m_oWarnings[0], Warning(fmt::format(fmt::runtime(a_stStorage.m_pWarning), a_oError)));
        EXPECT_NE(m_oWarnings[1].find("is moved to the backup folder as"), std::string::npos)
            << m_oWarnings[1];
        const std::vector<std::string> oCopies = BackupTexts();
        EXPECT_EQ(oCopies.size(), nCopies + 1);
        EXPECT_NE(std::find(oCopies.begin(), oCopies.end(), oText), oCopies.end());
        EXPECT_EQ(ReadText(a_oPath), Base64Of(a_stStorage.m_oFreshBytes()));
    }
};

// The fresh record replaced such a file with no copy kept.
TEST_F(InfoStorageResetTest, UnreadableFilesAreKeptAsBackupsResetWarnedAndRewritten) {
    for (const STStorageCase& stStorage : StorageCases()) {
        for (const STBadFile& stFile : BadFiles()) {
            SCOPED_TRACE(std::string(stStorage.m_pName) + ": " + stFile.m_pName);
            const std::string oPath = stStorage.m_oPath();
            WriteText(oPath, stFile.m_oText);
            ExpectResetAndRewritten(stStorage, oPath, stFile.m_pError);
        }
    }
}

// A file at the size limit is read, found no record and kept as a backup like any other.
TEST_F(InfoStorageResetTest, AFileAtTheSizeLimitIsRead) {
    for (const STStorageCase& stStorage : StorageCases()) {
        SCOPED_TRACE(stStorage.m_pName);
        const std::string oPath = stStorage.m_oPath();
        WriteText(oPath, std::string(KDefine::B_MAX_SIZE_SAVE_FILE, 'A')); // Base64 of zero bytes
        ExpectResetAndRewritten(stStorage, oPath, "record: expected an array, found an integer");
    }
}

// A file no copy can be made of was overwritten all the same (or, far larger than any
// record, copied whole): it now stays as it is for the whole run, and the game goes on with a
// fresh record in memory. Here a sparse 8 GiB file, refused unread, and a record whose
// backup folder is a link to a folder elsewhere.
TEST_F(InfoStorageTest, FilesThatCannotBeCopiedAreLeftInPlaceAndNeverWritten) {
    const fs::path oOutside = m_oDir / "outside";
    fs::create_directories(oOutside);
    for (const STStorageCase& stStorage : StorageCases()) {
        const std::string oPath = stStorage.m_oPath();
        for (const bool bIsLinkedFolder : {false, true}) {
            SCOPED_TRACE(std::string(stStorage.m_pName) + (bIsLinkedFolder ? ": linked backups" : ": 8 GiB"));
            fs::remove_all(fs::path(oPath).parent_path() / "Backup");
            WriteText(oPath, "AAAA");
            if (bIsLinkedFolder)
                fs::create_directory_symlink(oOutside, fs::path(oPath).parent_path() / "Backup");
            else
                fs::resize_file(oPath, 8ull << 30);
            const std::uintmax_t nSize = fs::file_size(oPath);
            m_oErrors.clear();
            stStorage.m_oDirty();
            stStorage.m_oLoad(oPath);
            EXPECT_FALSE(stStorage.m_oIsDirty());
            ASSERT_EQ(m_oErrors.size(), 1u);
            EXPECT_NE(m_oErrors[0].find("is left in place and not written this run"), std::string::npos)
                << m_oErrors[0];
            stStorage.m_oDirty();
            stStorage.m_oSave(oPath);
            CSaveQueue::Instance().Flush();
            EXPECT_EQ(fs::file_size(oPath), nSize);
            EXPECT_TRUE(fs::is_empty(oOutside));
        }
        fs::remove(fs::path(oPath).parent_path() / "Backup");
    }
}

// Unlike an unreadable record, undecodable text is not replaced: the caller gets the exception,
// the changed record stays in memory and the file keeps its content.
TEST_F(InfoStorageTest, TextThatIsNotBase64ReachesTheCallerAndChangesNothing) {
    for (const STStorageCase& stStorage : StorageCases()) {
        SCOPED_TRACE(stStorage.m_pName);
        const std::string oPath = stStorage.m_oPath();
        WriteText(oPath, "not base64!");
        stStorage.m_oDirty();
        EXPECT_THROW(stStorage.m_oLoad(oPath), CSaveFileError);
        EXPECT_TRUE(stStorage.m_oIsDirty());
        EXPECT_EQ(ReadText(oPath), "not base64!");
    }
    // The app storage is not in the table but follows the same rule for text that is not Base64.
    WriteText(KDefine::B_DATA_PATH_APP_INFO(), "\x01\x02");
    EXPECT_THROW(CAppInfoStorage::Instance()->LoadAppInfo(KDefine::B_DATA_PATH_APP_INFO()), CSaveFileError);
    // The exception is the whole report in these cases; nothing is logged as well.
    EXPECT_TRUE(m_oWarnings.empty());
}

// The app record was reset without a line in the log nor a copy of the file.
TEST_F(InfoStorageTest, AppRecordWithoutAnInstallTimeIsKeptAsABackupAndReset) {
    const std::string oPath = KDefine::B_DATA_PATH_APP_INFO();
    const Bytes oNoTime =
        Msg({0x95}) + Stamp() + Msg({0x80, 0x80, 0x80, 0x81, 0xa8, "Language", 0xa6, "Korean"});
    const Bytes oBadTime = Msg({0x95}) + Stamp() +
                           Msg({0x80, 0x80, 0x80, 0x81, 0xab, "InstallTime", 0xb3, "2024/03/09 07:05:03"});
    for (const Bytes& oFile : {oNoTime, oBadTime, Msg({0xc0}), Msg({0x90})}) {
        WriteText(oPath, Base64Of(oFile));
        CAppInfoStorage* pStorage = CAppInfoStorage::Instance();
        pStorage->AppInfo().SetLanguage("Thai");
        m_oWarnings.clear();
        const STDateTime stBefore = STDateTime::NowLocal();
        pStorage->LoadAppInfo(oPath);
        const STDateTime stAfter = STDateTime::NowLocal();
        ASSERT_EQ(m_oWarnings.size(), 1u);
        EXPECT_NE(m_oWarnings[0].find("AppInfo.bytes is moved to the backup folder"), std::string::npos);
        const std::vector<std::string> oCopies = BackupTexts();
        EXPECT_NE(std::find(oCopies.begin(), oCopies.end(), Base64Of(oFile)), oCopies.end());

        const CAppInfo& oInfo = pStorage->AppInfo();
        EXPECT_EQ(oInfo.Language(), "Unknown");
        EXPECT_TRUE(oInfo.InstallTime() == stBefore || oInfo.InstallTime() == stAfter);
        std::optional<CAppInfo> oWritten = CInfoCodec::Deserialize<CAppInfo>(*Func::ReadSecurityBytes(oPath));
        ASSERT_TRUE(oWritten.has_value());
        EXPECT_EQ(oWritten->InstallTime(), oInfo.InstallTime());
        EXPECT_TRUE(oWritten->m_oStringList.Contains("InstallTime"));
    }
}

TEST_F(InfoStorageTest, StoreVersionReplyOnMobileOnly) {
    CAppInfoStorage* pStorage = CAppInfoStorage::Instance();
    // A valid reply is ignored while the platform is not a mobile one, so the loaded flag stays
    // off.
    pStorage->OnReceiveDeviceMsg("GetStoreVersion", R"({"Version":"12","Result":"True"})");
    EXPECT_FALSE(pStorage->IsLoadStoreVersion);

    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    // A reply that is not JSON costs one warning and leaves the loaded flag as it was, so a later
    // good reply still counts.
    pStorage->OnReceiveDeviceMsg("GetStoreVersion", "not json");
    EXPECT_FALSE(pStorage->IsLoadStoreVersion);
    EXPECT_EQ(m_oWarnings.size(), 1u);

    // The result is compared without regard to case, so "tRUE" counts as true.
    pStorage->OnReceiveDeviceMsg("GetStoreVersion", R"({"Version":"12","Result":"tRUE"})");
    EXPECT_TRUE(pStorage->IsLoadStoreVersion);
    EXPECT_TRUE(pStorage->IsValidStoreVersion);
    EXPECT_EQ(pStorage->StoreVersion, "12");
    // A negative result still replaces the version text, so StoreVersion may be relied on only
    // together with IsValidStoreVersion.
    pStorage->OnReceiveDeviceMsg("GetStoreVersion", R"({"Version":"13","Result":"False"})");
    EXPECT_FALSE(pStorage->IsValidStoreVersion);
    EXPECT_EQ(pStorage->StoreVersion, "13");
    // The platform is static state that outlives the fixture; leaving it on Android would change
    // how later tests see device messages.
    eng::Application::SetPlatform(eng::RuntimePlatform::LinuxPlayer);
}

TEST_F(InfoStorageTest, SetupStoreVersionGoesThroughTheInstalledQuery) {
    CAppInfoStorage* pStorage = CAppInfoStorage::Instance();
    pStorage->SetupStoreVersion(); // nothing installed: nothing happens
    int nCalls = 0;
    // The query is static and this one captures locals by reference, so it must be removed before
    // the test returns. The storage passes itself as the argument, which the address comparison
    // confirms.
    CAppInfoStorage::SetStoreVersionQuery([&](CAppInfoStorage& a_oStorage) {
        ++nCalls;
        EXPECT_EQ(&a_oStorage, pStorage);
    });
    pStorage->SetupStoreVersion();
    CAppInfoStorage::SetStoreVersionQuery(nullptr);
    // The first call came before anything was installed and is not made up for later, so the count
    // is one.
    EXPECT_EQ(nCalls, 1);
}

} // namespace
