#pragma once
// What the four record storages share: each owns one record for the whole run, resets it
// when created, and saves and loads it with one file.
//
// Loading: without a file the record stays as it is. A file that cannot be read, or whose
// text is not Base64, throws CSaveFileError and leaves record and file untouched. A file
// that does not hold a readable record of the class (nil included, or one larger than any
// record the game writes) is logged with the storage's warning (none for the app record)
// and started afresh (see StartAfresh). A record read is then checked (Validate): values
// it cannot hold are replaced, each with a warning.
//
// TSelf is the storage (a singleton component) and names its warning format as
// TSelf::LOAD_WARNING ({0}: the decoder's error), or nullptr for none; TInfo is its record.
#include "data/codec/CInfoDecodeError.h"
#include "data/storage/CInfoFile.h"
#include "data/storage/FuncBackup.h"
#include "foundation/Func.h"
#include "framework/base/CSingleton.h"

#include <string>

template <typename TSelf, typename TInfo>
class CInfoStorage : public CSingleton<TSelf> {
public:
    // Creation hook: resets the record.
    void Awake() override {
        CSingleton<TSelf>::Awake();
        Reset();
    }
    // Replaces the record by a new one.
    virtual void Reset() { m_oInfo = TInfo(); }

    // Resets the record in place of the unreadable file at the path, which is first copied to
    // the backup folder (see Func::Backup) and then replaced by the fresh record. When no copy
    // can be made (a symbolic link, a file larger than the game reads, a failing disk) the file
    // is left as it is and never written this run: the fresh record lives in memory only.
    // Logged either way. A failed write of the fresh record throws as SaveInfo does.
    void StartAfresh(const std::string& a_oFilepath) {
        Reset();
        try {
            const std::filesystem::path oCopy = Func::Backup(a_oFilepath, KDefine::B_DIR_NAME_BACKUP);
            if (!oCopy.empty())
                Func::ShowLogWarning("{0} is moved to the backup folder as {1} and started afresh",
                                     a_oFilepath, oCopy.filename().string());
        } catch (const CSaveFileError& oError) {
            m_oHeldFilepath = a_oFilepath;
            Func::ShowLogError("{0} is left in place and not written this run, as no copy of it can be "
                               "kept ({1}): the game goes on with a fresh record",
                               a_oFilepath, oError.what());
            return;
        }
        SaveInfo(a_oFilepath);
    }
    // Whether StartAfresh left the file at the path in place, not to be written this run.
    bool IsLeftInPlace(const std::string& a_oFilepath) const { return a_oFilepath == m_oHeldFilepath; }

protected:
    // Replaces the values of a record just read that the game cannot use; the base keeps all.
    virtual void Validate() {}
    // Writes the record (directory created, no backup) through the save queue: see
    // CInfoFile::Write for when a failure throws CSaveFileError and when it is logged. A file
    // left in place by StartAfresh is not written.
    void SaveInfo(const std::string& a_oFilepath) {
        if (!IsLeftInPlace(a_oFilepath)) CInfoFile::Write(a_oFilepath, m_oInfo);
    }
    void LoadInfo(const std::string& a_oFilepath) {
        try {
            if (std::optional<TInfo> oInfo = CInfoFile::Read<TInfo>(a_oFilepath)) {
                m_oInfo = std::move(*oInfo);
                Validate();
            }
        } catch (const CInfoDecodeError& oError) {
            if constexpr (TSelf::LOAD_WARNING != nullptr)
                Func::ShowLogWarning(TSelf::LOAD_WARNING, oError.what());
            StartAfresh(a_oFilepath);
        }
    }

    TInfo m_oInfo;

private:
    std::string m_oHeldFilepath; // the unreadable file this run leaves alone
};
