#pragma once
// Two value records the codec knows besides the info records. No save file holds either;
// they are kept so that values of these types round-trip through the same codec.
#include "data/records/COrderedMap.h"

#include <cstdint>
#include <string>
#include <vector>

// A list of texts and the four typed maps of a record, without a version stamp.
struct STCustomTypeWrapper {
    std::vector<std::string> m_oStrList;
    COrderedMap<bool> m_oBoolList;
    COrderedMap<std::int32_t> m_oIntList;
    COrderedMap<float> m_oFloatList;
    COrderedMap<std::string> m_oStringList;

    bool operator==(const STCustomTypeWrapper&) const = default;
};

// The app's own wrapper; it has no fields yet.
struct STAppCustomTypeWrapper {
    bool operator==(const STAppCustomTypeWrapper&) const = default;
};
