/*
 * Gives CTableRes three callbacks: load a text, release a text and load a JSON asset. Tests fill
 * the maps by path before loading and read the counters afterwards. The callbacks hold the fixture
 * pointer, so a derived fixture that overrides SetUp or TearDown must still call the base version.
 */
#pragma once
// Serves text resources and data assets from memory for the duration of a test, and
// counts loads and releases.
#include "tables/CTableRes.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

class TableResFixture : public ::testing::Test {
protected:
    void SetUp() override {
        CTableRes::SetSource({
            [this](const std::string& a_oPath) -> std::optional<std::string> {
                // Counted before the lookup, so failed loads are included. Texts and data assets
                // share this counter.
                ++m_oLoadCount[a_oPath];
                auto it = m_oTexts.find(a_oPath);
                if (it == m_oTexts.end()) return std::nullopt;
                return it->second;
            },
            [this](const std::string& a_oPath) { ++m_oReleaseCount[a_oPath]; },
            [this](const std::string& a_oPath) -> std::shared_ptr<const nlohmann::json> {
                ++m_oLoadCount[a_oPath];
                auto it = m_oAssets.find(a_oPath);
                if (it == m_oAssets.end()) return nullptr;
                // Parsing runs with exceptions off and marks bad input as discarded, so malformed
                // JSON looks the same to the caller as a missing asset.
                auto oData = nlohmann::json::parse(it->second, nullptr, false);
                return oData.is_discarded() ? nullptr
                                            : std::make_shared<const nlohmann::json>(std::move(oData));
            },
        });
    }
    void TearDown() override { CTableRes::ResetSource(); }

    std::map<std::string, std::string> m_oTexts;
    std::map<std::string, std::string> m_oAssets;
    std::map<std::string, int> m_oLoadCount;
    std::map<std::string, int> m_oReleaseCount;
};
