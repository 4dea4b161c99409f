/*
 * Encodes interleaved samples into an Ogg Vorbis file. Samples pass in chunks through the
 * encoder's analysis buffer and come out as blocks, then packets, then pages, which go to disk as
 * they fill. Encoder holds the library state that these stages share, and writeOgg sets it up in
 * dependency order: settings, analysis state, block, stream.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>

#include "error.h"
#include "wav_writer.h"

namespace levelgen {

namespace {

// The header and body are two separate buffers that belong to the stream, so a page must be
// written before the next one is requested.
void writePage(std::ofstream& file, const ogg_page& page) {
    file.write(reinterpret_cast<const char*>(page.header), page.header_len);
    file.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

// libvorbis's state, freed in the reverse order of its set-up.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        // The block goes before the analysis state it was made from, and info comes last because
        // the analysis state keeps a pointer to it.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

}  // namespace

void writeOgg(const std::string& path, const std::vector<float>& samples, int channels, float quality) {
    // The channel count is tested first, so the remainder never divides by zero. Three samples in
    // stereo are refused.
    if (channels < 1 || samples.size() % channels) throw Error(path + ": samples do not fill whole frames");
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, channels, kSampleRate, quality) != 0)
        throw Error(path + ": the Vorbis encoder refused its settings");
    vorbis_comment_add_tag(&e.comment, "ENCODER", "levelgen");
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    // A fixed serial number, not a random one, keeps the output the same from run to run.
    ogg_stream_init(&e.stream, 1);

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw Error(path + ": cannot write file");

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentHeader);
    ogg_stream_packetin(&e.stream, &codeHeader);
    // Flushing forces out the header packets although they do not fill a page, so the audio starts
    // on a page of its own, as Vorbis requires.
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page)) writePage(file, page);

    const long frames = static_cast<long>(samples.size() / channels);
    constexpr long kChunk = 4096;
    for (long at = 0; at <= frames; at += kChunk) {
        const long n = std::min(kChunk, frames - at);
        if (n > 0) {
            // The library wants one array per channel, so the frames are split here: in stereo,
            // sample 5 is frame 2 of channel 1.
            float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
            for (long i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = std::clamp(samples[static_cast<std::size_t>((at + i) * channels + c)], -1.0f, 1.0f);
        }
        // A zero count marks the end of the stream.
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(std::max(0L, n)));
        // The encoder looks ahead, so one chunk may yield no block or several; the loop takes what
        // is ready.
        while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
            vorbis_analysis(&e.block, nullptr);
            vorbis_bitrate_addblock(&e.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
                // Pageout gives only pages that are full; what remains waits for later packets or
                // the flush after the loop.
                ogg_stream_packetin(&e.stream, &packet);
                while (ogg_stream_pageout(&e.stream, &page)) writePage(file, page);
            }
        }
        if (n <= 0) break;
    }
    while (ogg_stream_flush(&e.stream, &page)) writePage(file, page);
    // Closing writes out the buffered bytes, so a full disk shows up in the test below.
    file.close();
    if (!file) throw Error(path + ": cannot write file");
}

}  // namespace levelgen
