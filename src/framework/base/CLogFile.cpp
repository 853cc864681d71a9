#include "framework/base/CLogFile.h"

#include "engine/base/Tasks.h"
#include "foundation/FuncNoFollow.h"
#include "foundation/FuncReplaceFile.h"
#include "foundation/FuncWriteGuard.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <fstream>
#include <mutex>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

// Lock order: a log's own mutex is never held while the registry's is taken, nor the
// other way round.
struct CLogFile::STState {
    STState(fs::path a_oPath, std::size_t a_nMaxLength)
        : m_oPath(std::move(a_oPath)), m_nMaxLength(a_nMaxLength) {}

    const fs::path m_oPath;
    const std::size_t m_nMaxLength;
    std::mutex m_oMutex;
    std::vector<std::string> m_oPending; // appended, not yet in the text
    bool m_bIsScheduled = false;         // a job is queued or running
    // Only the job that runs (or a wait that knows none runs) touches these.
    std::string m_oText;
    bool m_bIsLoaded = false;
};

namespace {

using State = CLogFile::STState;

// The logs with a job queued or running, so that a wait at the end finds them all.
std::mutex g_oBusyMutex;
std::condition_variable g_oIdle;
std::vector<std::shared_ptr<State>> g_oBusy;

void Load(State& a_rState) {
    if (a_rState.m_bIsLoaded) return;
    a_rState.m_oText = CLogFile::ReadTail(a_rState.m_oPath, a_rState.m_nMaxLength);
    a_rState.m_bIsLoaded = true;
}

// Adds the pending entries and writes the text until none is left.
void Drain(const std::shared_ptr<State>& a_oState) {
    State& state = *a_oState;
    std::unique_lock lock(state.m_oMutex);
    while (!state.m_oPending.empty()) {
        std::vector<std::string> entries;
        entries.swap(state.m_oPending);
        lock.unlock();
        Load(state);
        for (const std::string& entry : entries)
            state.m_oText += entry;
        CLogFile::TrimToMaxLength(state.m_oText, state.m_nMaxLength);
        std::error_code error;
        if (!Func::WriteRefusal(state.m_oPath.parent_path()))
            fs::create_directories(state.m_oPath.parent_path(), error);
        try {
            Func::ReplaceFile(state.m_oPath, state.m_oText);
        } catch (const std::system_error&) {
        }
        lock.lock();
    }
    state.m_bIsScheduled = false;
    lock.unlock();
    {
        std::lock_guard busy(g_oBusyMutex);
        std::erase(g_oBusy, a_oState);
    }
    g_oIdle.notify_all();
}

// Without threads no job runs meanwhile: the waiting caller writes what is left itself.
void Wait(const std::shared_ptr<State>& a_oState) {
    if (!eng::TaskRunner::Current().hasThreads()) {
        Drain(a_oState);
        return;
    }
    std::unique_lock busy(g_oBusyMutex);
    g_oIdle.wait(busy, [&] { return std::find(g_oBusy.begin(), g_oBusy.end(), a_oState) == g_oBusy.end(); });
}

} // namespace

CLogFile::CLogFile(fs::path a_oPath, std::size_t a_nMaxLength)
    : m_oState(std::make_shared<STState>(std::move(a_oPath), a_nMaxLength)) {}

void CLogFile::Append(std::string a_oEntry) {
    {
        std::lock_guard lock(m_oState->m_oMutex);
        m_oState->m_oPending.push_back(std::move(a_oEntry));
        if (m_oState->m_bIsScheduled) return; // the running job takes it
        m_oState->m_bIsScheduled = true;
    }
    {
        std::lock_guard busy(g_oBusyMutex);
        g_oBusy.push_back(m_oState);
    }
    try {
        eng::TaskRunner::Current().Run([state = m_oState] { Drain(state); });
    } catch (const std::exception&) {
        Drain(m_oState); // no worker could be started: written here instead
    }
}

std::string CLogFile::Text() {
    Wait(m_oState);
    std::lock_guard lock(m_oState->m_oMutex);
    Load(*m_oState);
    return m_oState->m_oText;
}

void CLogFile::WaitForAll() {
    std::vector<std::shared_ptr<STState>> busy;
    {
        std::lock_guard lock(g_oBusyMutex);
        busy = g_oBusy;
    }
    for (const std::shared_ptr<STState>& state : busy)
        Wait(state);
}

std::string CLogFile::ReadTail(const fs::path& a_oPath, std::size_t a_nMaxLength) {
    // Never through a symbolic link: an outside file is not taken in as the game's log.
    if (Func::GetPathKind(a_oPath) != Func::EPathKind::FILE) return {};
    std::ifstream in(a_oPath, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    if (!in || size <= 0) return {};
    const auto length =
        static_cast<std::streamoff>(std::min<std::uintmax_t>(std::uintmax_t(size), a_nMaxLength));
    std::string text(static_cast<std::size_t>(length), '\0');
    in.seekg(size - length);
    in.read(text.data(), length);
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

void CLogFile::TrimToMaxLength(std::string& a_oText, std::size_t a_nMaxLength) {
    if (a_oText.size() > a_nMaxLength) a_oText.erase(0, a_oText.size() - a_nMaxLength);
}
