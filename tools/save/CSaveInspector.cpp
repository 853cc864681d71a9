/*
 * Implements a command line tool that prints a save record as JSON or writes a fresh one. Run
 * picks the command from the arguments; dumping goes through ReadRecord and the ToJson helpers,
 * and writing goes through the game's own storages and save queue. Helpers report failure by
 * throwing, and Run turns that into a message and an exit code.
 */
#include "CSaveInspector.h"

#include "data/storage/CAppInfoStorage.h"
#include "data/storage/CBoardInfoStorage.h"
#include "data/storage/CGameInfoStorage.h"
#include "data/storage/CInfoFile.h"
#include "data/storage/CSaveQueue.h"
#include "data/storage/CUserInfoStorage.h"
#include "data/storage/FuncFile.h"
#include "data/storage/KDataDefine.h"
#include "engine/core/Engine.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

using json = nlohmann::ordered_json;

namespace {

// The dump as text. Record texts are bytes as stored; any that are not UTF-8 show as
// replacement characters rather than failing the dump.
std::string DumpText(const json& a_oDump) {
    return a_oDump.dump(2, ' ', false, json::error_handler_t::replace);
}

constexpr const char* USAGE = "usage: kestrova-save dump [--kind app|user|game|board] FILE\n"
                              "       kestrova-save new app|user|game|board FILE\n";

// Floats as their shortest text reads them (0.1, not 0.100000001).
json ValueToJson(float a_fValue) {
    // The shortest text of the float is read back as a double, since widening it directly would
    // bring out the extra digits. Infinity and NaN survive this step, but JSON has no form for
    // them and the dump prints null.
    return std::stod(fmt::format("{}", a_fValue));
}
// Handles the other value types. For a float argument the plain overload above wins over this
// template.
template <typename T>
json ValueToJson(const T& a_tValue) {
    return a_tValue;
}

// The record's keys are unique (the decoder refuses repeats), so they are appended in order
// without the object's own key lookup, which would scan every key before it.
template <typename T>
json MapToJson(const COrderedMap<T>& a_oMap) {
    json oObject = json::object();
    // The ordered object is built on a vector of pairs. Binding to that container reaches its
    // plain emplace_back and avoids the search for an existing key.
    json::object_t::Container& oEntries = oObject.get_ref<json::object_t&>();
    oEntries.reserve(a_oMap.size());
    for (const auto& [oKey, tValue] : a_oMap)
        oEntries.emplace_back(oKey, ValueToJson(tValue));
    return oObject;
}

// Writes the part that all records share. A missing version or extra info becomes null, so it can
// be told from an empty string or an empty object. The keys are always written, in this order.
json RecordToJson(const CBaseInfo& a_oInfo) {
    const STVersionInfo& stVersion = a_oInfo.m_stVersionInfo;
    json oRecord = json::object();
    oRecord["version"] = stVersion.m_oVersion ? json(*stVersion.m_oVersion) : json(nullptr);
    oRecord["extraInfo"] =
        stVersion.m_oExtraInfoList ? MapToJson(*stVersion.m_oExtraInfoList) : json(nullptr);
    oRecord["bool"] = MapToJson(a_oInfo.m_oBoolList);
    oRecord["int"] = MapToJson(a_oInfo.m_oIntList);
    oRecord["float"] = MapToJson(a_oInfo.m_oFloatList);
    oRecord["string"] = MapToJson(a_oInfo.m_oStringList);
    return oRecord;
}

json BlockListToJson(const std::vector<CBlockInfo>& a_oList) {
    json oArray = json::array();
    for (const CBlockInfo& oBlock : a_oList)
        oArray.push_back(RecordToJson(oBlock));
    return oArray;
}

// Reads a record or throws with the path in the message. A missing file comes back as an empty
// optional and is thrown inside the try block on purpose, so it gets the same prefix: "cannot read
// X: no such file".
template <typename T>
T ReadRecord(const std::string& a_oFilepath) {
    try {
        std::optional<T> oInfo = CInfoFile::Read<T>(a_oFilepath);
        if (!oInfo) throw std::runtime_error("no such file");
        return std::move(*oInfo);
    } catch (const std::runtime_error& oError) {
        throw std::runtime_error(fmt::format("cannot read {0}: {1}", a_oFilepath, oError.what()));
    }
}

} // namespace

// Compares only the last part of the path, so the directory does not matter. A renamed file gives
// an empty string, which makes the caller ask for --kind.
std::string CSaveInspector::KindOfFile(const std::string& a_oFilepath) {
    const std::string oName = std::filesystem::path(a_oFilepath).filename().string();
    if (oName == KDefine::B_FILE_NAME_APP_INFO) return "app";
    if (oName == KDefine::B_FILE_NAME_USER_INFO) return "user";
    if (oName == KAppDefine::G_FILE_NAME_GAME_INFO) return "game";
    if (oName == KAppDefine::G_FILE_NAME_BOARD_INFO) return "board";
    return "";
}

json CSaveInspector::DumpRecordFile(const std::string& a_oFilepath, const std::string& a_oKind) {
    // A kind given by the caller wins over the file name, which allows renamed copies to be
    // dumped.
    const std::string oKind = a_oKind.empty() ? KindOfFile(a_oFilepath) : a_oKind;
    json oRecord;
    if (oKind == "app") {
        CAppInfo oInfo = ReadRecord<CAppInfo>(a_oFilepath);
        oRecord = RecordToJson(oInfo);
    } else if (oKind == "user") {
        oRecord = RecordToJson(ReadRecord<CUserInfo>(a_oFilepath));
    } else if (oKind == "game") {
        CGameInfo oInfo = ReadRecord<CGameInfo>(a_oFilepath);
        oRecord = RecordToJson(oInfo);
        oRecord["playTimes"] = json::array();
        for (float fTime : oInfo.PlayTimes)
            oRecord["playTimes"].push_back(ValueToJson(fTime));
    } else if (oKind == "board") {
        CBoardInfo oInfo = ReadRecord<CBoardInfo>(a_oFilepath);
        oRecord = RecordToJson(oInfo);
        oRecord["blockInfoList"] = BlockListToJson(oInfo.BlockInfoList);
        oRecord["dropBlockInfoList"] = BlockListToJson(oInfo.DropBlockInfoList);
    } else if (oKind.empty()) {
        throw std::runtime_error(fmt::format("cannot tell the record kind of {0}; give --kind", a_oFilepath));
    } else {
        throw std::runtime_error(fmt::format("unknown record kind \"{0}\"", oKind));
    }
    // The kind goes in before the record is merged because the ordered object keeps insertion
    // order, which puts it first in the output. No record key is called "kind", so the merge
    // cannot overwrite it.
    json oResult = json::object();
    oResult["kind"] = oKind;
    oResult.update(oRecord);
    return oResult;
}

// Creates a record through the matching storage and waits until it is written. The save calls only
// queue the work, so the flush is needed to learn whether it succeeded; without it the tool could
// report success for a file that was never written. An unknown kind throws before anything is
// queued.
void CSaveInspector::WriteNewRecordFile(const std::string& a_oKind, const std::string& a_oFilepath) {
    // The storages reset their records when created, and they are components: they need
    // an engine for the length of the call.
    eng::Engine oEngine;
    if (a_oKind == "app")
        CAppInfoStorage::Instance()->SaveAppInfo(a_oFilepath);
    else if (a_oKind == "user")
        CUserInfoStorage::Instance()->SaveUserInfo(a_oFilepath);
    else if (a_oKind == "game")
        CGameInfoStorage::Instance()->SaveGameInfo(a_oFilepath);
    else if (a_oKind == "board")
        CBoardInfoStorage::Instance()->SaveBoardInfo(a_oFilepath);
    else
        throw std::runtime_error(fmt::format("unknown record kind \"{0}\"", a_oKind));
    // The save went to the save queue; its failure is logged there.
    if (!CSaveQueue::Instance().Flush())
        throw std::runtime_error(fmt::format("cannot write {0}", a_oFilepath));
}

// Returns 0 on success, 1 when a command fails and 2 when the arguments fit no command. The
// arguments do not include the program name, and each form is matched by its exact count, so "dump
// --kind app" without a file ends at the usage text.
int CSaveInspector::Run(const std::vector<std::string>& a_oArgs, std::ostream& a_oOut, std::ostream& a_oErr) {
    try {
        if (a_oArgs.size() == 2 && a_oArgs[0] == "dump") {
            // The whole text is built before it is written, so a failed read leaves the output
            // stream empty.
            a_oOut << DumpText(DumpRecordFile(a_oArgs[1])) << "\n";
            return 0;
        }
        if (a_oArgs.size() == 4 && a_oArgs[0] == "dump" && a_oArgs[1] == "--kind") {
            a_oOut << DumpText(DumpRecordFile(a_oArgs[3], a_oArgs[2])) << "\n";
            return 0;
        }
        if (a_oArgs.size() == 3 && a_oArgs[0] == "new") {
            WriteNewRecordFile(a_oArgs[1], a_oArgs[2]);
            return 0;
        }
    } catch (const std::exception& oError) {
        a_oErr << "kestrova-save: " << oError.what() << "\n";
        return 1;
    }
    a_oErr << USAGE;
    return 2;
}
