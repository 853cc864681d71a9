#pragma once
// A map from text keys to values that keeps its entries in the order in which their keys
// were first added. Records are small (a few dozen keys at most), so lookups scan the
// entries; bulk loads of many keys use Append after checking the keys themselves.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <typename T>
class COrderedMap {
public:
    using Entry = std::pair<std::string, T>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // The value of the key, or nullptr when absent. The pointer is valid until the next
    // change of the map.
    const T* Find(std::string_view a_oKey) const {
        for (const Entry& oEntry : m_oEntries) {
            if (oEntry.first == a_oKey) return &oEntry.second;
        }
        return nullptr;
    }
    bool Contains(std::string_view a_oKey) const { return Find(a_oKey) != nullptr; }
    T GetValue(std::string_view a_oKey, const T& a_tDefault) const {
        const T* pValue = Find(a_oKey);
        return pValue != nullptr ? *pValue : a_tDefault;
    }

    // Replaces the value of a present key in its place, or appends the key at the end.
    void SetValue(std::string_view a_oKey, T a_tValue) {
        for (Entry& oEntry : m_oEntries) {
            if (oEntry.first == a_oKey) {
                oEntry.second = std::move(a_tValue);
                return;
            }
        }
        m_oEntries.emplace_back(std::string(a_oKey), std::move(a_tValue));
    }
    // Adds the pair only when the key is absent (the first value wins); returns whether it
    // was added.
    bool AddValue(std::string_view a_oKey, T a_tValue) {
        if (Contains(a_oKey)) return false;
        m_oEntries.emplace_back(std::string(a_oKey), std::move(a_tValue));
        return true;
    }
    // Appends without looking for the key: the caller guarantees it is absent.
    void Append(std::string a_oKey, T a_tValue) {
        m_oEntries.emplace_back(std::move(a_oKey), std::move(a_tValue));
    }
    void Reserve(std::size_t a_nCount) { m_oEntries.reserve(a_nCount); }

    std::size_t size() const { return m_oEntries.size(); }
    bool empty() const { return m_oEntries.empty(); }
    const_iterator begin() const { return m_oEntries.begin(); }
    const_iterator end() const { return m_oEntries.end(); }

    bool operator==(const COrderedMap&) const = default;

private:
    std::vector<Entry> m_oEntries;
};
