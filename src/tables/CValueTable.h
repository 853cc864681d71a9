#pragma once
// Tunable values by key, in four typed maps (a key may occur in several). Loaded once at
// start-up from a CSV text with the columns "ID", "Value" and "ValueType" and read-only
// afterwards; every read names its own default for an absent key.
#include "framework/base/CSingleton.h"

#include <string>
#include <unordered_map>

// The "ValueType" column.
enum class EValueType { NONE = -1, BOOL, INT, FLOAT, STRING, MAX_VALUE };

class CValueTable : public CSingleton<CValueTable> {
public:
    bool GetBool(const std::string& a_oKey, bool a_bDefValue) const;
    int GetInt(const std::string& a_oKey, int a_nDefValue) const;
    float GetFloat(const std::string& a_oKey, float a_fDefValue) const;
    std::string GetString(const std::string& a_oKey, const std::string& a_oDefValue) const;

    // Adding never replaces: the first value of a key stays.
    void AddBool(const std::string& a_oKey, bool a_bValue) { m_oBoolList.try_emplace(a_oKey, a_bValue); }
    void AddInt(const std::string& a_oKey, int a_nValue) { m_oIntList.try_emplace(a_oKey, a_nValue); }
    void AddFloat(const std::string& a_oKey, float a_fValue) { m_oFloatList.try_emplace(a_oKey, a_fValue); }
    void AddString(const std::string& a_oKey, const std::string& a_oValue) {
        m_oStringList.try_emplace(a_oKey, a_oValue);
    }

    void RemoveBool(const std::string& a_oKey) { m_oBoolList.erase(a_oKey); }
    void RemoveInt(const std::string& a_oKey) { m_oIntList.erase(a_oKey); }
    void RemoveFloat(const std::string& a_oKey) { m_oFloatList.erase(a_oKey); }
    void RemoveString(const std::string& a_oKey) { m_oStringList.erase(a_oKey); }

    // Empties all four maps.
    virtual void Reset();

    // Adds every row of the CSV text in order. A row without one of the three columns, a
    // type that is not an integer, or a value that does not read as its type throws
    // CTableError; the rows before it stay loaded. Rows of an unknown type are skipped.
    void LoadValues(const std::string& a_oCSVString);
    // Loads the file at the path; a missing file loads nothing.
    void LoadValuesFromFile(const std::string& a_oFilepath);
    // Loads the text resource at the path (CTableError when there is none), then drops it
    // from the resource cache.
    void LoadValuesFromRes(const std::string& a_oFilepath);

private:
    std::unordered_map<std::string, bool> m_oBoolList;
    std::unordered_map<std::string, int> m_oIntList;
    std::unordered_map<std::string, float> m_oFloatList;
    std::unordered_map<std::string, std::string> m_oStringList;
};
