#pragma once
// Where the tables get their resources: text resources (the CSV tables) and data assets
// (the design-time tables, JSON). Paths are resource paths without extension. While an
// engine runs they go through the resource manager's cache; without one (tools,
// benchmarks) they are read from the packaged assets. A test may reroute them with
// SetSource.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

class CTableRes {
public:
    struct STSource {
        // The text at the path, or nothing when there is no such resource.
        std::function<std::optional<std::string>(const std::string&)> m_oLoadText;
        // Drops the text from whatever cache holds it.
        std::function<void(const std::string&)> m_oReleaseText;
        // The data asset at the path, or nothing when there is none or it is no JSON.
        std::function<std::shared_ptr<const nlohmann::json>(const std::string&)> m_oLoadDataAsset;
    };

    // Text of the resource without a leading UTF-8 byte-order mark, or nothing.
    static std::optional<std::string> LoadText(const std::string& a_oFilepath);
    static void ReleaseText(const std::string& a_oFilepath);
    // True when a text resource exists at the path.
    static bool IsExistsText(const std::string& a_oFilepath);
    static std::shared_ptr<const nlohmann::json> LoadDataAsset(const std::string& a_oFilepath);

    // Replaces the source; members left empty use the default route.
    static void SetSource(STSource a_stSource);
    static void ResetSource() { SetSource({}); }

    // Reads a whole file as text; nothing when it cannot be read.
    static std::optional<std::string> ReadFileText(const std::string& a_oFilepath);
    static std::string StripByteOrderMark(std::string a_oText);
};
