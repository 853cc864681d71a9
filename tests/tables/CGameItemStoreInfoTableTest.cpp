/*
 * Loads the store table from JSON text that the fixture serves in place of asset files, then looks
 * packs up by identifier. The loaded table is shared by the whole program, so it is unloaded
 * before and after each test. Bad assets must raise CTableError and leave nothing loaded.
 */
#include "tables/CGameItemStoreInfoTable.h"

#include "TableResFixture.h"

namespace {

constexpr const char* PATH = "Scriptables/Global/G_GameItemStoreInfoTable";

class CGameItemStoreInfoTableTest : public TableResFixture {
protected:
    void SetUp() override {
        TableResFixture::SetUp();
        CGameItemStoreInfoTable::Unload();
    }
    void TearDown() override {
        CGameItemStoreInfoTable::Unload();
        TableResFixture::TearDown();
    }
};

TEST_F(CGameItemStoreInfoTableTest, LoadsOnceAndLooksPacksUpByIdentifier) {
    m_oAssets[PATH] = R"({
        "m_oGameItemAInfoList": [
            {"m_oID": "A1", "m_oName": "Three", "m_nValue": 3, "m_nPrice": 150, "m_ePriceType": "COIN"},
            {"m_oID": "A1", "m_oName": "Duplicate", "m_nValue": 9, "m_nPrice": 1, "m_ePriceType": "COIN"},
            {"m_oID": "AD", "m_oName": "Free", "m_nValue": 1, "m_ePriceType": "ADS"}
        ]})";
    auto& oTable = CGameItemStoreInfoTable::Create(PATH);
    EXPECT_EQ(&CGameItemStoreInfoTable::Instance(), &oTable);
    EXPECT_EQ(m_oLoadCount[PATH], 1);

    ASSERT_EQ(oTable.GameItemAInfoList().size(), 3u);
    EXPECT_TRUE(oTable.GameItemBInfoList().empty());
    // Both rows with identifier "A1" stay in the list, which is why its size is 3, but the lookup
    // returns the first.
    EXPECT_EQ(oTable.GetGameItemAInfo("A1"), (STGameItemInfo{"A1", "Three", 3, 150, EPriceType::COIN}));
    // This row has no m_nPrice, which reads as 0 and is no error.
    EXPECT_EQ(oTable.GetGameItemAInfo("AD"), (STGameItemInfo{"AD", "Free", 1, 0, EPriceType::ADS}));
    // Identifiers are case-sensitive, and each list is searched on its own: "A1" exists only among
    // the A packs.
    EXPECT_THROW(oTable.GetGameItemAInfo("a1"), std::out_of_range);
    EXPECT_THROW(oTable.GetGameItemBInfo("A1"), std::out_of_range);
}

TEST_F(CGameItemStoreInfoTableTest, MissingOrMalformedAssetFailsEveryUse) {
    EXPECT_THROW(CGameItemStoreInfoTable::Create(PATH), CTableError);
    EXPECT_THROW(CGameItemStoreInfoTable::Instance(), CTableError);
    EXPECT_FALSE(CGameItemStoreInfoTable::IsLoaded());

    // From top to bottom: broken JSON, a root that is no object, a list given as an object, a
    // number given as text, an unknown price type and a missing one. Unlike the price, the price
    // type is required.
    const char* oBadAssets[] = {
        "{",
        "[]",
        R"({"m_oGameItemAInfoList": {"m_oID": "A"}})",
        R"({"m_oGameItemAInfoList": [{"m_oID": "A", "m_nValue": "3", "m_ePriceType": "COIN"}]})",
        R"({"m_oGameItemAInfoList": [{"m_oID": "A", "m_ePriceType": "GEMS"}]})",
        R"({"m_oGameItemAInfoList": [{"m_oID": "A"}]})",
    };
    for (const char* pAsset : oBadAssets) {
        m_oAssets[PATH] = pAsset;
        EXPECT_THROW(CGameItemStoreInfoTable::Instance(), CTableError) << pAsset;
        EXPECT_FALSE(CGameItemStoreInfoTable::IsLoaded());
    }
}

} // namespace
