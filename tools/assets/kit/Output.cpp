/*
 * Encodes pictures, renders dense drawings, and writes or reads whole files. A picture goes from
 * savePicture() to writePictureFile(), which picks an encoder by the extension; the encoder takes
 * its pixels from straightPixels() and returns the finished file as a string for writeFile(). The
 * dense and compact variants choose another file name and then follow the same route. Errors found
 * on the way are thrown, so callers have no result to check.
 */
#include "assets/kit/Output.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>
#include <webp/encode.h>

#include "assets/kit/Group.h"

namespace assets {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

/// Straight alpha. A clear pixel takes the colour of a neighbour, so that filtering finds no dark fringe.
std::vector<Rgba> straightPixels(const Picture& picture) {
    const int width = picture.width();
    const int height = picture.height();
    std::vector<Rgba> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t own = picture.row(y)[x];
            // Alpha is the top byte of a pixel, so the greatest of the four neighbouring words is
            // the most opaque one. At a border the clamped coordinates fall back on the pixel
            // itself.
            const std::uint32_t source = own >> 24 ? own
                                                   : std::max({picture.row(y)[std::max(x - 1, 0)],
                                                               picture.row(y)[std::min(x + 1, width - 1)],
                                                               picture.row(std::max(y - 1, 0))[x],
                                                               picture.row(std::min(y + 1, height - 1))[x]});
            // At least 1, because a clear pixel among clear neighbours would otherwise divide by
            // zero.
            const std::uint32_t alpha = std::max(source >> 24, 1U);
            // Undoes the premultiplication, with rounding: 64 at an alpha of 128 becomes (64 * 255
            // + 64) / 128 = 128.
            const auto channel = [&](int shift) {
                return static_cast<std::uint8_t>(
                    std::min(((source >> shift & 255) * 255 + alpha / 2) / alpha, 255U));
            };
            // The alpha is the pixel's own, so a borrowed colour stays invisible.
            pixels.push_back({channel(16), channel(8), channel(0), static_cast<std::uint8_t>(own >> 24)});
        }
    }
    return pixels;
}

std::string encodePng(const Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width();
    image.height = picture.height();
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound. The write replaces it with the true size, to which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, straightPixels(picture).data(), 0,
                                   nullptr)) {
        throw std::runtime_error(image.message);
    }
    bytes.resize(size);
    return bytes;
}

std::string encodeWebp(const Picture& picture, int quality) {
    WebPConfig config;
    WebPPicture source;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&source)) throw std::runtime_error("libwebp mismatch");
    config.lossless = quality >= kLossless;
    config.quality = config.lossless ? 10.0F : static_cast<float>(quality);  // Lossless: the effort.
    config.method = config.lossless ? 1 : 2;
    // Without this, libwebp may change the colours of fully clear pixels and lose those that
    // straightPixels() borrowed.
    config.exact = 1;
    if (quality <= kThrifty) {
        config.method = 5;
        config.alpha_quality = 72;  // 32 levels.
    }

    std::string bytes;
    // Has to be set before the import, which otherwise converts the pixels to YUV.
    source.use_argb = 1;
    source.width = picture.width();
    source.height = picture.height();
    source.custom_ptr = &bytes;
    // libwebp takes a plain function pointer, so the lambda cannot capture and finds the string
    // through custom_ptr. It may be called many times; returning 1 lets the encoding go on.
    source.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* written) {
        static_cast<std::string*>(written->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    const bool encoded =
        WebPPictureImportRGBA(&source, straightPixels(picture).front().data(), source.width * 4) &&
        WebPEncode(&config, &source);
    // Comes before the check, so that the picture is released on failure too.
    WebPPictureFree(&source);
    if (!encoded) throw std::runtime_error("cannot encode a WebP picture");
    return bytes;
}

std::string encodeJpeg(const Picture& picture, int quality) {
    constexpr int kBestUsefulQuality = 93;
    jpeg_error_mgr errors{};
    jpeg_compress_struct encoder{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = picture.width();
    encoder.image_height = picture.height();
    encoder.input_components = 4;
    // The fourth byte is skipped: opacity is dropped, and a half-clear pixel is stored in its full
    // straight colour.
    encoder.in_color_space = JCS_EXT_RGBX;
    // Reads the input colour space and resets the sampling factors, so it has to stand after the
    // one and before the other.
    jpeg_set_defaults(&encoder);
    // The default quality, kLossless, also ends up as 93 here.
    jpeg_set_quality(&encoder, std::min(quality, kBestUsefulQuality), TRUE);
    encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor =
        1;  // Keeps coloured edges sharp.

    std::vector<Rgba> pixels = straightPixels(picture);
    jpeg_start_compress(&encoder, TRUE);
    for (std::size_t first = 0; first < pixels.size(); first += picture.width()) {
        JSAMPROW row = pixels[first].data();
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // The buffer's address and size are final only after jpeg_finish_compress(). Destroying the
    // encoder does not release the buffer, hence the free() below.
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    // The flush brings a failed write to light before the check; a file that did not open fails
    // the same check.
    file << bytes << std::flush;
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void writePictureFile(const std::string& path, const Picture& picture, int quality) {
    // The encoders count on at least one pixel: encodeWebp() takes the front of the pixel list.
    if (picture.width() <= 0 || picture.height() <= 0) throw std::runtime_error(path + " has no pixels");
    if (path.ends_with(".png")) return writeFile(path, encodePng(picture));
    if (path.ends_with(".webp")) return writeFile(path, encodeWebp(picture, quality));
    if (path.ends_with(".jpg")) return writeFile(path, encodeJpeg(picture, quality));
    throw std::runtime_error(path + " names no picture format");
}

void savePicture(const std::string& name, const Picture& picture, int quality) {
    writePictureFile(outputFile(name), picture, quality);
    // The preview is written at the default quality, whatever `quality` is.
    if (const std::string preview = previewFile(name); !preview.empty()) writePictureFile(preview, picture);
}

void saveDenseDrawing(const std::string& name, const Box& area, const Drawing& drawing, int quality,
                      int supersample) {
    constexpr int kDensity = 2;
    // A plain picture of this name, left by an earlier build, would hide the dense one.
    std::filesystem::remove(outputFile(name));
    savePicture(denseName(name, kDensity), renderDense(area, kDensity, drawing, supersample), quality);
}

void saveCompactPicture(const std::string& name, const Picture& picture, int quality) {
    // The suffix is spelled out because denseName() returns the bare name for a density of 1.
    savePicture(name + "@1x.webp", picture, quality);
}

std::string denseName(const std::string& name, int density) {
    return density == 1 ? name : name + '@' + std::to_string(density) + "x.webp";
}

void saveText(const std::string& name, std::string_view text) {
    writeFile(outputFile(name), text);
}

std::string readContent(const std::string& name) {
    std::ifstream file(contentFile(name), std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + contentFile(name));
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string formatNumber(double value) {
    std::array<char, 32> text{};
    // Negative zero equals 0 and is replaced by it. %g turns 0.50 into "0.5" and 1234567 into
    // "1.23457e+06", well within the 32 characters.
    std::snprintf(text.data(), text.size(), "%g", value == 0 ? 0 : value);  // Never "-0".
    return text.data();
}

}  // namespace assets
