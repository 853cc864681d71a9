#pragma once
// What the four record storages share: each owns one record for the whole run, resets it
// when created, and saves and loads it with one file.
//
// Loading: without a file the record stays as it is. A file that cannot be read, or whose
// text is not Base64, throws CSaveFileError and leaves record and file untouched. A file
// that does not hold a readable record of the class (nil included, or one larger than any
// record the game writes) is logged with the storage's warning (none for the app record),
// the record is reset and the fresh record is written over the file at once. A record
// read is then checked (Validate): values it cannot hold are replaced, each with a warning.
//
// TSelf is the storage (a singleton component) and names its warning format as
// TSelf::LOAD_WARNING ({0}: the decoder's error), or nullptr for none; TInfo is its record.
#include "data/codec/CInfoDecodeError.h"
#include "data/storage/CInfoFile.h"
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

protected:
    // Replaces the values of a record just read that the game cannot use; the base keeps all.
    virtual void Validate() {}
    // Writes the record (directory created, no backup) through the save queue: see
    // CInfoFile::Write for when a failure throws CSaveFileError and when it is logged.
    void SaveInfo(const std::string& a_oFilepath) { CInfoFile::Write(a_oFilepath, m_oInfo); }
    void LoadInfo(const std::string& a_oFilepath) {
        try {
            if (std::optional<TInfo> oInfo = CInfoFile::Read<TInfo>(a_oFilepath)) {
                m_oInfo = std::move(*oInfo);
                Validate();
            }
        } catch (const CInfoDecodeError& oError) {
            if constexpr (TSelf::LOAD_WARNING != nullptr)
                Func::ShowLogWarning(TSelf::LOAD_WARNING, oError.what());
            Reset();
            SaveInfo(a_oFilepath);
        }
    }

    TInfo m_oInfo;
};
