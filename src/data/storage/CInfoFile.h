#pragma once
// One record file: the Base64 text of the record's MessagePack form, written whole (see
// FuncFile) with its directory created and without backups.
#include "data/codec/CInfoCodec.h"
#include "data/codec/CInfoDecodeError.h"
#include "data/storage/CSaveFileError.h"
#include "data/storage/CSaveQueue.h"
#include "data/storage/FuncFile.h"
#include "data/storage/KDataDefine.h"

#include <optional>
#include <string>

class CInfoFile {
public:
    // The record in the file (or in the write of it still waiting, see CSaveQueue), or none
    // when there is no file. A file that cannot be read or whose text is not Base64 throws
    // CSaveFileError; one that does not hold a record of the class throws CInfoDecodeError,
    // as does a file larger than B_MAX_SIZE_SAVE_FILE, refused before it is read. A file
    // holding nil counts as not holding a record, so a reader always ends with a record of
    // its own or an error.
    template <typename T>
    static std::optional<T> Read(const std::string& a_oFilepath) {
        std::optional<std::vector<std::uint8_t>> oBytes;
        try {
            oBytes = Func::ReadSecurityBytes(a_oFilepath, KDefine::B_MAX_SIZE_SAVE_FILE);
        } catch (const CSaveFileTooLargeError& oError) {
            throw CInfoDecodeError(oError.what());
        }
        if (!oBytes) return std::nullopt;
        std::optional<T> oInfo = CInfoCodec::Deserialize<T>(*oBytes);
        if (!oInfo) throw CInfoDecodeError("the file holds nil, not a record");
        return oInfo;
    }

    // Encodes the record now and writes it through the save queue: in the background where
    // there are threads (a failure is then logged as an error), else at once (a failure
    // throws CSaveFileError; the previous file then stays).
    template <typename T>
    static void Write(const std::string& a_oFilepath, T& a_oInfo) {
        Func::WriteSecurityBytesQueued(a_oFilepath, CInfoCodec::Serialize(&a_oInfo));
    }
};
