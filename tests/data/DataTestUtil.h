#pragma once
// Helpers of the saved-data tests: MessagePack bytes written out by hand, and a scratch
// directory removed at the end of each test.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// One piece of hand-written bytes: a byte value, or text copied as raw bytes.
struct Piece {
    std::variant<int, std::string_view> m_oValue;
    Piece(int a_nByte) : m_oValue(a_nByte) {}
    Piece(const char* a_pText) : m_oValue(std::string_view(a_pText)) {}
    Piece(std::string_view a_oText) : m_oValue(a_oText) {}
    Piece(const std::string& a_oText) : m_oValue(std::string_view(a_oText)) {}
};

inline Bytes Msg(std::initializer_list<Piece> a_oPieces) {
    Bytes oBytes;
    for (const Piece& oPiece : a_oPieces) {
        if (const int* pByte = std::get_if<int>(&oPiece.m_oValue))
            oBytes.push_back(static_cast<std::uint8_t>(*pByte));
        else {
            std::string_view oText = std::get<std::string_view>(oPiece.m_oValue);
            oBytes.insert(oBytes.end(), oText.begin(), oText.end());
        }
    }
    return oBytes;
}

inline Bytes operator+(Bytes a_oLhs, const Bytes& a_oRhs) {
    a_oLhs.insert(a_oLhs.end(), a_oRhs.begin(), a_oRhs.end());
    return a_oLhs;
}

inline Bytes ToBytes(std::string_view a_oText) {
    return Bytes(a_oText.begin(), a_oText.end());
}

// The version stamp ["1.0.0", {}] as written by the game.
inline Bytes Stamp() {
    return Msg({0x92, 0xa5, "1.0.0", 0x80});
}

class TempDir {
public:
    TempDir() {
        std::string oTemplate = (std::filesystem::temp_directory_path() / "kestrova-data-XXXXXX").string();
        m_oPath = mkdtemp(oTemplate.data());
    }
    ~TempDir() {
        std::error_code oError;
        std::filesystem::remove_all(m_oPath, oError);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_oPath; }
    std::filesystem::path operator/(std::string_view a_oName) const { return m_oPath / a_oName; }

private:
    std::filesystem::path m_oPath;
};
