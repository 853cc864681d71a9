#pragma once
// A data folder of a run's own, for the runs that must leave a player's saves untouched when
// no --data-dir is given: the built-in player's games and the replay of a recorded run.
#include <string>
#include <string_view>

namespace kestrova {

// A fresh, empty folder "<a_oPrefix>-<8 hex digits>" under the system's temporary folder,
// removed with everything in it when this goes; path() is empty when none could be made.
class CTempDataDir {
public:
    explicit CTempDataDir(std::string_view a_oPrefix);
    ~CTempDataDir();
    CTempDataDir(const CTempDataDir&) = delete;
    CTempDataDir& operator=(const CTempDataDir&) = delete;
    const std::string& path() const { return m_oPath; }

private:
    std::string m_oPath;
};

} // namespace kestrova
