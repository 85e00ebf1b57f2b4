/*
 * Encodes clips and decodes files through libsndfile, entirely in memory. The file name's ending
 * picks an encoder, which lays the channels out as interleaved samples, has them written to a
 * memory file and, for Ogg and MP3, edits the finished bytes. Decoding opens the same kind of
 * memory file for reading and splits its frames into left and right. Opening is serialised by a
 * lock; otherwise each call works on its own data.
 */
#include "assets/synth/Codec.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <sndfile.h>

#include "assets/synth/StreamEdits.h"

namespace assets::synth {
namespace {

constexpr double kOggCompression = 0.7;  // 0 is the best quality, 1 the smallest file
constexpr double kMp3Compression = 0.6;
// Two frames of 1152 samples make 2304, of which the delay takes the remaining 576.
constexpr std::size_t kMp3Margin = 1728;  // samples; with the encoder's own delay, two whole frames

// The callbacks through which libsndfile reaches a string as if it were a file. It hands the
// object back to them as an untyped pointer, so the object must stay in place and outlive the
// handle.
struct MemoryFile {
    std::string bytes;
    std::size_t position = 0;

    static MemoryFile& of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t length(void* self) { return std::ssize(of(self).bytes); }
    static sf_count_t tell(void* self) { return static_cast<sf_count_t>(of(self).position); }

    static sf_count_t seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(self) : length(self);
        of(self).position = static_cast<std::size_t>(origin + offset);
        return tell(self);
    }

    static sf_count_t read(void* target, sf_count_t count, void* self) {
        MemoryFile& file = of(self);
        if (file.position >= file.bytes.size()) return 0;
        const std::size_t copied =
            file.bytes.copy(static_cast<char*>(target), static_cast<std::size_t>(count), file.position);
        file.position += copied;
        return static_cast<sf_count_t>(copied);
    }

    static sf_count_t write(const void* source, sf_count_t count, void* self) {
        MemoryFile& file = of(self);
        const auto size = static_cast<std::size_t>(count);
        // Writing may land inside the existing bytes, as when a header is filled in afterwards, so
        // the string grows only if needed. A gap left by seeking past the end is filled with
        // zeros.
        file.bytes.resize(std::max(file.bytes.size(), file.position + size));
        file.bytes.replace(file.position, size, static_cast<const char*>(source), size);
        file.position += size;
        return count;
    }
};

using Handle = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

Handle open(MemoryFile& file, int mode, SF_INFO& info) {
    static std::mutex opening;  // libsndfile keeps the outcome of an open in globals
    const std::scoped_lock lock(opening);
    SF_VIRTUAL_IO access{MemoryFile::length, MemoryFile::seek, MemoryFile::read, MemoryFile::write,
                         MemoryFile::tell};
    Handle handle(sf_open_virtual(&access, mode, &info, &file), sf_close);
    // With no handle, the message comes from libsndfile's globals, so it has to be read while the
    // lock is still held.
    if (!handle) throw std::runtime_error(sf_strerror(nullptr));
    return handle;
}

// A compression of 0 leaves the encoder's setting alone, as for WAV. The handle is declared after
// the memory file and is therefore closed before it is destroyed, even when an exception is
// thrown.
std::string write(const Samples& interleaved, int channels, int format, double compression) {
    constexpr sf_count_t kChunk = 8192;  // the Vorbis encoder keeps what it is given on the stack

    MemoryFile file;
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = channels;
    info.format = format;
    Handle handle = open(file, SFM_WRITE, info);
    if (compression > 0)
        sf_command(handle.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    // Counts single samples, not frames. A chunk must hold whole frames, which 8192 does for one
    // channel and for two.
    for (sf_count_t done = 0; done < std::ssize(interleaved); done += kChunk) {
        const sf_count_t count = std::min(kChunk, std::ssize(interleaved) - done);
        if (sf_write_float(handle.get(), interleaved.data() + done, count) != count) {
            throw std::runtime_error(sf_strerror(handle.get()));
        }
    }
    handle.reset();  // closing writes the last frames
    return std::move(file.bytes);
}

/// Both channels in turn, continued round the loop for `margin` samples before and after.
Samples interleave(const Clip& clip, std::size_t margin) {
    Samples frames;
    frames.reserve(2 * (clip.size() + 2 * margin));
    for (std::size_t i = 0; i < clip.size() + 2 * margin; ++i) {
        // Adding the size first keeps the unsigned difference from wrapping, which needs a margin
        // no larger than the clip. With 10 samples and a margin of 2 the sources run 8, 9, 0 to 9,
        // 0, 1.
        const std::size_t source = (i + clip.size() - margin) % clip.size();
        frames.push_back(clip.left[source]);
        frames.push_back(clip.right[source]);
    }
    return frames;
}

std::string encodeOgg(const Clip& clip) {
    std::string bytes = write(interleave(clip, 0), 2, SF_FORMAT_OGG | SF_FORMAT_VORBIS, kOggCompression);
    // A serial number that changed from run to run would give the same clip different bytes.
    fixOggSerialNumber(bytes);
    return bytes;
}

std::string encodeMp3(const Clip& clip) {
    // An encoder smears the jump from silence at either end into the sound, and a loop would click.
    // So it is given the music on both sides of the seam, and players are told to skip that.
    const std::size_t margin = clip.loops ? std::min(kMp3Margin, clip.size()) : 0;
    std::string bytes =
        write(interleave(clip, margin), 2, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, kMp3Compression);
    skipMp3Margins(bytes, margin);
    return bytes;
}

}  // namespace

// The ending is matched exactly, so capitals such as ".OGG" are refused.
std::string encode(const Clip& clip, std::string_view fileName) {
    if (fileName.ends_with(".ogg")) return encodeOgg(clip);
    if (fileName.ends_with(".mp3")) return encodeMp3(clip);
    if (fileName.ends_with(".wav")) return write(clip.mono(), 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0);
    throw std::runtime_error("no sound format for " + std::string(fileName));
}

Recording decode(std::string bytes) {
    MemoryFile file{std::move(bytes)};
    SF_INFO info{};
    const Handle handle = open(file, SFM_READ, info);

    Recording recording{.clip = {}, .sampleRate = info.samplerate};
    Samples frame(static_cast<std::size_t>(info.channels));
    while (sf_readf_float(handle.get(), frame.data(), 1) == 1) {
        // A mono file gives both sides the same sample. Of more than two channels, the first and
        // the last are kept.
        recording.clip.left.push_back(frame.front());
        recording.clip.right.push_back(frame.back());
    }
    return recording;
}

}  // namespace assets::synth
