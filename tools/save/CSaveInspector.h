#pragma once
// The save-file inspector behind kestrova-save, for support and QA:
//   kestrova-save dump [--kind app|user|game|board] FILE
//       prints the record in the file as JSON: the version stamp, the four maps in their
//       order, and the class's lists. The kind comes from the file name (AppInfo.bytes,
//       UserInfo.bytes, GameInfo.bytes, BoardInfo.bytes) unless given. The record is read
//       exactly as the game reads it, so a file the game would reset is reported as
//       unreadable (exit status 1).
//   kestrova-save new app|user|game|board FILE
//       writes the record a storage holds right after its reset.
#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

class CSaveInspector {
public:
    // The record in the file as JSON. Throws std::runtime_error with a message for the user
    // when the file is missing or the game cannot read it, or the kind is unknown.
    static nlohmann::ordered_json DumpRecordFile(const std::string& a_oFilepath,
                                                 const std::string& a_oKind = "");
    // Writes a freshly reset record of the kind. Throws std::runtime_error.
    static void WriteNewRecordFile(const std::string& a_oKind, const std::string& a_oFilepath);
    // The kind a file name stands for, or empty.
    static std::string KindOfFile(const std::string& a_oFilepath);

    // The command line (without the program name); returns the exit status.
    static int Run(const std::vector<std::string>& a_oArgs, std::ostream& a_oOut, std::ostream& a_oErr);
};
