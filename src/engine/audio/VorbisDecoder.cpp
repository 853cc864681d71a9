// Ogg Vorbis through libvorbisfile (Debian's on the desktop, the same sources built for
// the page): the page's sounds are Ogg Vorbis, the desktop's WAV, and both go through
// AudioClip::Decode. A build without the library (Windows, whose sounds are WAV) refuses
// the format.
#include "engine/audio/VorbisDecoder.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#ifdef KESTROVA_HAS_VORBIS
#include <vorbis/vorbisfile.h>
#endif

namespace eng::vorbis {

#ifdef KESTROVA_HAS_VORBIS

namespace {

// The file in memory, read through the library's callbacks.
struct Source {
    std::string_view bytes;
    std::size_t at = 0;
};

std::size_t Read(void* out, std::size_t size, std::size_t count, void* data) {
    auto* src = static_cast<Source*>(data);
    if (size == 0) return 0;
    const std::size_t n = std::min(count, (src->bytes.size() - src->at) / size);
    std::memcpy(out, src->bytes.data() + src->at, n * size);
    src->at += n * size;
    return n;
}

int Seek(void* data, ogg_int64_t offset, int whence) {
    auto* src = static_cast<Source*>(data);
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<ogg_int64_t>(src->at)
                                                  : static_cast<ogg_int64_t>(src->bytes.size());
    if (offset < -base || offset > static_cast<ogg_int64_t>(src->bytes.size()) - base) return -1;
    src->at = static_cast<std::size_t>(base + offset);
    return 0;
}

long Tell(void* data) {
    return static_cast<long>(static_cast<Source*>(data)->at);
}

} // namespace

std::optional<Decoded> Decode(std::string_view bytes, std::size_t maxSamples, const char** error) {
    auto fail = [&](const char* reason) -> std::optional<Decoded> {
        if (error) *error = reason;
        return std::nullopt;
    };
    if (bytes.size() > static_cast<std::size_t>(LONG_MAX)) return fail("clip too large");
    Source source{bytes};
    const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    OggVorbis_File file;
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0)
        return fail("not an Ogg Vorbis stream this reader understands");
    struct Closer {
        OggVorbis_File* file;
        ~Closer() { ov_clear(file); }
    } closer{&file};
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->channels > 2) return fail("unsupported channel count");
    Decoded out;
    out.channels = info->channels;
    out.frequency = static_cast<int>(std::clamp<long>(info->rate, 0, INT_MAX));
    // A chunk at a time, so that a stream claiming any length stops at the bound; a
    // stream whose format changes midway (a chained stream) is refused.
    char chunk[8192];
    for (;;) {
        int section = 0;
        const long got = ov_read(&file, chunk, sizeof chunk, 0, 2, 1, &section);
        if (got == OV_HOLE) continue; // a gap in the data: decoding goes on after it
        if (got < 0) return fail("corrupt Vorbis stream");
        if (got == 0) break;
        const vorbis_info* now = ov_info(&file, section);
        if (!now || now->channels != info->channels || now->rate != info->rate)
            return fail("the stream changes its format midway");
        const std::size_t n = static_cast<std::size_t>(got) / sizeof(std::int16_t);
        if (n > maxSamples - out.samples.size()) return fail("clip too large");
        const std::size_t at = out.samples.size();
        out.samples.resize(at + n);
        std::memcpy(out.samples.data() + at, chunk, n * sizeof(std::int16_t));
    }
    if (out.samples.empty()) return fail("no audio in the Vorbis stream");
    return out;
}

#else

std::optional<Decoded> Decode(std::string_view, std::size_t, const char** error) {
    if (error) *error = "Ogg Vorbis is not read by this build";
    return std::nullopt;
}

#endif

} // namespace eng::vorbis
