#pragma once
// Keeps the application's errors, assertions and exceptions in the log file Log.txt of
// the writable folder, at most U_MAX_LENGTH_LOG characters of it: each recorded entry is
// added to the file's earlier content and the whole file is replaced, away from the frame
// (CLogFile). Warnings and info messages are not kept. Records what the main thread logs.
#include "engine/base/Log.h"
#include "framework/base/CLogFile.h"
#include "framework/base/CSingleton.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

class CLogManager : public CSingleton<CLogManager> {
public:
    void Awake() override;
    void OnDestroy() override;

    void OnReceiveLog(std::string_view a_oCondition, std::string_view a_oStackTrace, eng::LogType a_eLogType);

    // The log's text once the entries so far are written (waits for them).
    std::string Text() { return m_oFile ? m_oFile->Text() : std::string(); }

private:
    std::thread::id m_oMainThreadID;
    std::unique_ptr<CLogFile> m_oFile;
};
