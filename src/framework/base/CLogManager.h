#pragma once
// Keeps the application's errors, assertions and exceptions in the log file Log.txt of
// the writable folder: every recorded entry appends to one buffer (the file's earlier
// content, read at creation) and rewrites the whole file. Warnings and info messages are
// not kept. Records what the main thread logs.
#include "engine/base/Log.h"
#include "framework/base/CSingleton.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <thread>

class CLogManager : public CSingleton<CLogManager> {
public:
    std::string m_oStringBuilder;

    void Awake() override;
    void OnDestroy() override;

    void OnReceiveLog(std::string_view a_oCondition, std::string_view a_oStackTrace, eng::LogType a_eLogType);

    // Drops characters from the start until at most a_nMaxLength remain.
    static void TrimToMaxLength(std::string& a_oText, std::size_t a_nMaxLength);

private:
    std::thread::id m_oMainThreadID;
};
