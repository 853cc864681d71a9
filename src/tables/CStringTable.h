#pragma once
// The localized texts of the game by key. Loading adds to what is there (a present key
// keeps its text); an absent key reads as the key itself, so a missing translation shows
// its key on screen.
#include "framework/base/CSingleton.h"

#include <string>
#include <unordered_map>

class CStringTable : public CSingleton<CStringTable> {
public:
    std::string GetString(const std::string& a_oKey) const;
    // Adds only when the key is absent.
    void AddString(const std::string& a_oKey, const std::string& a_oString) {
        m_oStringList.try_emplace(a_oKey, a_oString);
    }
    void RemoveString(const std::string& a_oKey) { m_oStringList.erase(a_oKey); }
    virtual void Reset() { m_oStringList.clear(); }

    // Adds every row of a CSV text with the columns "ID" and "String". A row without one
    // of them throws CTableError; the rows before it stay loaded.
    void LoadStrings(const std::string& a_oCSVString);
    // Loads the file at the path; a missing file loads nothing.
    void LoadStringsFromFile(const std::string& a_oFilepath);
    // Loads the text resource at the path (CTableError when there is none), then drops it
    // from the resource cache.
    void LoadStringsFromRes(const std::string& a_oFilepath);

private:
    std::unordered_map<std::string, std::string> m_oStringList;
};
