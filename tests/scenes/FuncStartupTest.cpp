// Which countries are asked for the agreement, and which texts they read.
#include "scenes/startup/FuncStartup.h"

#include <gtest/gtest.h>

namespace {

// Calls the two start-up rules directly, without an engine: one decides from a country code
// whether to ask, the other picks the pair of texts to show. The first ignores case and refuses
// whatever it does not know.
TEST(FuncStartupTest, TheEuropeanUnionAndKoreaNeedTheAgreement) {
    for (const char* code : {"KR", "kr", "DE", "EL", "SE", "BE", "fr"})
        EXPECT_TRUE(Func::IsNeedAgreement(code)) << code;
    // Greece counts under "EL" but not under "GR", and the three-letter "KOR" is not taken for
    // "KR".
    for (const char* code : {"US", "GB", "GR", "Unknown", "", "KOR", "CH"})
        EXPECT_FALSE(Func::IsNeedAgreement(code)) << code;
}

TEST(FuncStartupTest, APhoneReadsTheTextsOfItsCountryTheDesktopThoseOfItsLanguage) {
    struct Case {
        bool isMobile;
        const char* country;
        const char* language;
        const char* service;
    };
    // Each side gets a case where country and language disagree: a phone in DE with Korean reads
    // English, a desktop in KR with English does too.
    for (const Case& c : {Case{true, "KR", "English", "Datas/AgreeScene/AS_Service_KO"},
                          Case{true, "DE", "Korean", "Datas/AgreeScene/AS_Service_EN"},
                          Case{false, "KR", "English", "Datas/AgreeScene/AS_Service_EN"},
                          Case{false, "KR", "Korean", "Datas/AgreeScene/AS_Service_KO"}}) {
        auto [service, personal] = Func::AgreementTextPaths(c.isMobile, c.country, c.language);
        EXPECT_EQ(service, c.service) << c.country << " " << c.language;
        // The 27 characters are the length of the expected beginning. The last two, KO or EN, must
        // agree, so both texts are in one language.
        EXPECT_EQ(personal.substr(0, 27), "Datas/AgreeScene/AS_Persona");
        EXPECT_EQ(personal.substr(personal.size() - 2), service.substr(service.size() - 2));
    }
}

} // namespace
