#include "engine/audio/AudioClip.h"
#include "engine/audio/VorbisDecoder.h"
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Lowest byte first, as RIFF wants it: 44100 (0xAC44) becomes 44 AC 00 00.
void PutU32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}

// A WAV file with an extra chunk before "fmt " (as some writers add) and the given body.
std::string Wav(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                const std::string& data) {
    std::string fmt;
    PutU16(fmt, tag);
    PutU16(fmt, channels);
    PutU32(fmt, rate);
    PutU32(fmt, rate * channels * bits / 8);
    PutU16(fmt, static_cast<std::uint16_t>(channels * bits / 8));
    PutU16(fmt, bits);
    std::string body = "WAVE";
    body += "LIST";
    // The size leaves out the pad byte, since RIFF chunks start at even offsets. A reader that
    // skips only three bytes would look for the next chunk one byte too early and miss the format.
    PutU32(body, 3);
    body += "abc";
    body.push_back('\0'); // pad byte of the odd-sized chunk
    body += "fmt ";
    PutU32(body, static_cast<std::uint32_t>(fmt.size()));
    body += fmt;
    body += "data";
    // No pad byte is added after the samples, so an odd-sized body, such as three 8-bit samples,
    // simply ends the file.
    PutU32(body, static_cast<std::uint32_t>(data.size()));
    body += data;
    std::string file = "RIFF";
    PutU32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

std::string Samples16(std::initializer_list<std::int16_t> values) {
    std::string s;
    for (std::int16_t v : values)
        PutU16(s, static_cast<std::uint16_t>(v));
    return s;
}

TEST(AudioClipTest, DecodesSixteenBitPcm) {
    std::string data = Samples16({0, 1000, -1000, 32767, -32768});
    auto clip = eng::AudioClip::Decode(Wav(1, 1, 44100, 16, data), "Sounds/A");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Sounds/A");
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->data(), (std::vector<std::int16_t>{0, 1000, -1000, 32767, -32768}));
    EXPECT_EQ(clip->samples(), 5);

    // Stereo: the length counts frames, not samples; a partial last frame is dropped.
    auto stereo = eng::AudioClip::Decode(Wav(1, 2, 4000, 16, Samples16({1, 2, 3, 4, 5})), "S");
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->samples(), 2);
    EXPECT_FLOAT_EQ(stereo->length(), 2.0f / 4000);
}

TEST(AudioClipTest, WidensEightBitSamples) {
    // The length is given because the zero byte would otherwise end the string. Eight-bit WAV
    // samples are unsigned with 128 as silence, so 0x80 becomes 0, 0xFF becomes 127 * 256 and 0
    // becomes -128 * 256.
    auto clip = eng::AudioClip::Decode(Wav(1, 1, 8000, 8, std::string("\x80\xFF\x00", 3)), "E");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->data(), (std::vector<std::int16_t>{0, 127 * 256, -128 * 256}));
}

TEST(AudioClipTest, RefusesMalformedInput) {
    const std::string good = Wav(1, 1, 44100, 16, Samples16({1, 2}));
    std::string truncated = good.substr(0, good.size() - 1); // data chunk runs past the end
    std::string noData = good.substr(0, good.find("data"));
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The bodies of the 24-bit and six-channel cases hold whole frames (six bytes are two 24-bit
    // samples, six 16-bit samples are one frame), so only the format itself can be the reason to
    // refuse them.
    const Case cases[] = {
        {"empty", ""},
        {"not RIFF", "RIFX" + good.substr(4)},
        {"truncated", truncated},
        {"no data chunk", noData},
        {"compressed", Wav(3, 1, 44100, 32, Samples16({1, 2}))},
        {"24-bit", Wav(1, 1, 44100, 24, "abcdef")},
        {"six channels", Wav(1, 6, 44100, 16, Samples16({1, 2, 3, 4, 5, 6}))},
        {"zero rate", Wav(1, 1, 0, 16, Samples16({1}))},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so that a text left by an earlier refusal can't pass for this one.
        std::string error;
        EXPECT_FALSE(eng::AudioClip::Decode(c.bytes, "X", &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Tone.ogg: a quarter second of a 440 Hz sine at 8000 of full scale, mono 22050 Hz, as
// oggenc -q 4 makes it from the WAV.
TEST(AudioClipTest, DecodesOggVorbis) {
#ifndef KESTROVA_HAS_VORBIS
    GTEST_SKIP() << "this build reads no Ogg Vorbis (its sounds are WAV)";
#endif
    const std::string bytes = ReadBytes(KESTROVA_SOURCE_DIR "/tests/engine/audio/Tone.ogg");
    ASSERT_FALSE(bytes.empty());
    auto clip = eng::AudioClip::Decode(bytes, "T");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->samples(), 5513);
    double error = 0;
    for (std::size_t i = 0; i < clip->data().size(); ++i) {
        const double want = 8000 * std::sin(2 * 3.14159265358979 * 440 * double(i) / 22050);
        error += (clip->data()[i] - want) * (clip->data()[i] - want);
    }
    EXPECT_LT(std::sqrt(error / double(clip->data().size())), 200); // within 2.5% of the tone

    // Cut short, the stream is refused or decodes to what it holds.
    for (std::size_t cut : {std::size_t(4), std::size_t(40), bytes.size() / 2}) {
        std::string error;
        auto part = eng::AudioClip::Decode(bytes.substr(0, cut), "T", &error);
        EXPECT_TRUE(part ? part->samples() <= 5513 : !error.empty()) << cut;
    }
    // A stream longer than the reader's bound is refused, not cut.
    const char* reason = nullptr;
    EXPECT_FALSE(eng::vorbis::Decode(bytes, 5512, &reason));
    EXPECT_STREQ(reason, "clip too large");
    EXPECT_TRUE(eng::vorbis::Decode(bytes, 5513, &reason));
}

TEST(AudioClipTest, LoadsByResourcePathAndMissingYieldsNone) {
    const auto dir = std::filesystem::temp_directory_path() / "kestrova_audioclip_test";
    std::filesystem::create_directories(dir / "Sounds");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Load reads it.
    std::ofstream(dir / "Sounds" / "Beep.wav", std::ios::binary) << Wav(1, 1, 1000, 16, Samples16({5, 6, 7}));
    // The asset path is shared by the whole process, so it is kept here and put back at the end.
    const std::string previous = eng::Application::assetPath();
    eng::Application::SetAssetPath(dir.string());
    auto clip = eng::AudioClip::Load("Sounds/Beep");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 0.003f);
    EXPECT_FALSE(eng::AudioClip::Load("Sounds/Missing"));
    EXPECT_FALSE(eng::AudioClip::Load("../Sounds/Beep"));
    eng::Application::SetAssetPath(previous);
    std::filesystem::remove_all(dir);
}

} // namespace
