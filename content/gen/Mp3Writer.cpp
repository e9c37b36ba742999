/*
 * Encodes all the samples in one pass into memory and opens the file afterwards, so a failed
 * encode leaves an existing file at path untouched.
 */
#include "content/gen/Mp3Writer.h"

#include "content/gen/Synth.h"

#include <lame/lame.h>

#include <fstream>

namespace contentgen {

bool writeMp3(const std::vector<int16_t>& samples, int kilobitsPerSecond, const std::string& path,
              std::string& error) {
    lame_t lame = lame_init();
    if (!lame) {
        error = "cannot start the MP3 encoder";
        return false;
    }
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_brate(lame, kilobitsPerSecond);
    lame_set_VBR(lame, vbr_off);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 0);
    // Room for lame's worst case, 1.25 times the sample count plus 7200 bytes: 48000 samples give
    // 67200.
    std::vector<unsigned char> mp3(samples.size() * 5 / 4 + 7200);
    // Stays -1 when lame rejects the parameters, so that case ends in the same error as a failed
    // encode.
    int size = -1;
    if (lame_init_params(lame) >= 0) {
        // lame reads the samples without changing them; its interface is not const-correct.
        auto* pcm = const_cast<short*>(reinterpret_cast<const short*>(samples.data()));
        const int body = lame_encode_buffer(lame, pcm, pcm, static_cast<int>(samples.size()), mp3.data(),
                                            static_cast<int>(mp3.size()));
        // The flush appends the frames lame still holds back. It is skipped after an error, when
        // body is negative and no longer a valid offset.
        const int tail = body < 0 ? -1
                                  : lame_encode_flush(lame, mp3.data() + body, static_cast<int>(mp3.size()) - body);
        size = tail < 0 ? -1 : body + tail;
    }
    lame_close(lame);
    if (size < 0) {
        error = "cannot encode " + path;
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(mp3.data()), size);
    if (!out.flush()) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace contentgen
