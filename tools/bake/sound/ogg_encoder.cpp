/*
 * Encodes channels of samples into an Ogg Vorbis stream held in memory, using libvorbis and
 * libogg. The Encoder's constructor sets up the library states and writes the headers, Write feeds
 * blocks of samples, and Finish closes the stream and gives up the bytes, so it comes last and
 * once.
 */
#include "bake/sound/ogg_encoder.h"

#include <vorbis/vorbisenc.h>

namespace bake::sound {
namespace {

constexpr float QUALITY = 0.3f;
constexpr size_t BLOCK_SAMPLES = 4096;

class Encoder {
public:
    explicit Encoder(int channelCount) {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, channelCount, SAMPLE_RATE, QUALITY) != 0) {
            throw std::runtime_error("the Vorbis encoder refuses the format");
        }
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        ogg_stream_init(&_stream, 1);
        WriteHeaders();
    }

    // The library structs own memory through raw pointers, and a copied Encoder would free it
    // twice.
    Encoder(const Encoder&) = delete;

    ~Encoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_info_clear(&_info);
    }

    // The count must be above 0, since Analyse takes 0 as the end of the sound.
    void Write(const Channels& channels, size_t from, int count) {
        float** buffers = vorbis_analysis_buffer(&_state, count);
        for (size_t c = 0; c < channels.size(); ++c) std::copy_n(&channels[c][from], count, buffers[c]);
        Analyse(count);
    }

    std::string Finish() {
        // Zero samples tell libvorbis that the input is over, so it releases the samples it still
        // holds back.
        Analyse(0);
        FlushPages();
        return std::move(_bytes);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        std::array<ogg_packet, 3> headers;
        vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
        vorbis_comment_clear(&comment);
        // Vorbis in Ogg requires the audio to begin on a fresh page, so the headers are flushed
        // out first.
        FlushPages();
    }

    void Analyse(int newSamples) {
        vorbis_analysis_wrote(&_state, newSamples);
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&_state, &packet);) {
                ogg_stream_packetin(&_stream, &packet);
            }
        }
    }

    void FlushPages() {
        for (ogg_page page; ogg_stream_flush(&_stream, &page);) {
            _bytes.append(page.header, page.header + page.header_len);
            _bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info;
    vorbis_dsp_state _state;
    vorbis_block _block;
    ogg_stream_state _stream;
    std::string _bytes;
};

}  // namespace

std::string EncodeOgg(const Channels& channels) {
    Encoder encoder(static_cast<int>(channels.size()));
    const size_t length = channels.front().size();
    // For 10000 samples the blocks are 4096, 4096 and 1808. The first channel sets the length, so
    // no other may be shorter.
    for (size_t from = 0; from < length; from += BLOCK_SAMPLES) {
        encoder.Write(channels, from, static_cast<int>(std::min(BLOCK_SAMPLES, length - from)));
    }
    return encoder.Finish();
}

}  // namespace bake::sound
