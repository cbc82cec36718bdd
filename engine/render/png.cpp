// The render module's PNG reader and writer: chunks walked and checked here, the compressed data
// inflated by libdeflate and deflated by zlib in bands on worker threads, the row filters undone here
// (the Paeth filter four bytes at a time where SSE2 is there, as it dominates the decoding of the felts).
#include "engine/render/texture_internal.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::png {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kCompressionLevel = 1;           // zlib's fastest
constexpr size_t kBandBytes = 256 << 10;        // rows deflated by one worker, at least
constexpr unsigned kMaxEncodeThreads = 8;

uint32_t ReadU32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

bool IsType(const uint8_t* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

// The CRC of a chunk covers its type and its data.
uint32_t ChunkCrc(const uint8_t* type, size_t length) {
  return static_cast<uint32_t>(libdeflate_crc32(0, type, length + 4));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t length) {
  PutU32(out, static_cast<uint32_t>(length));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  if (length) out.insert(out.end(), data, data + length);
  PutU32(out, ChunkCrc(out.data() + start, length));
}

// Walks the chunks from the signature on; calls visit(typeOffset, length) for each up to and with IEND.
// False when a chunk runs past the end of the file or the file ends before IEND.
template <typename Visit>
bool WalkChunks(const std::vector<uint8_t>& file, Visit visit) {
  size_t p = sizeof kSignature;
  while (p + 12 <= file.size()) {
    const size_t length = ReadU32(&file[p]);
    if (length > 0x7FFFFFFFu || length > file.size() - p - 12) return false;
    if (!visit(p + 4, length)) return false;
    if (IsType(&file[p + 4], "IEND")) return true;
    p += 12 + length;
  }
  return false;
}

inline uint8_t PaethPredictor(int a, int b, int c) {
  const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

#if defined(__SSE2__)
// Paeth for four bytes a pixel: the pixel to the left (a), above (b) and above left (c) as 16-bit lanes.
void UnpaethRgba(const uint8_t* in, uint8_t* out, const uint8_t* prev, size_t n) {
  const __m128i zero = _mm_setzero_si128();
  __m128i a = zero, c = zero;
  auto load = [&](const uint8_t* p) {
    int32_t v;
    std::memcpy(&v, p, 4);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(v), zero);
  };
  auto abs16 = [&](__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(zero, v)); };
  for (size_t i = 0; i < n; i += 4) {
    const __m128i b = load(prev + i), d = load(in + i);
    const __m128i pa = abs16(_mm_sub_epi16(b, c)), pb = abs16(_mm_sub_epi16(a, c));
    const __m128i pc = abs16(_mm_sub_epi16(_mm_add_epi16(a, b), _mm_add_epi16(c, c)));
    const __m128i smallest = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
    // a where pa is the smallest, else b where pb is, else c: the scalar predictor's order of ties.
    const __m128i useB = _mm_cmpeq_epi16(smallest, pb), useA = _mm_cmpeq_epi16(smallest, pa);
    __m128i predicted = _mm_or_si128(_mm_and_si128(useB, b), _mm_andnot_si128(useB, c));
    predicted = _mm_or_si128(_mm_and_si128(useA, a), _mm_andnot_si128(useA, predicted));
    const __m128i value = _mm_and_si128(_mm_add_epi16(d, predicted), _mm_set1_epi16(0xFF));
    const int32_t packed = _mm_cvtsi128_si32(_mm_packus_epi16(value, value));
    std::memcpy(out + i, &packed, 4);
    a = value;
    c = b;
  }
}
#endif

// Undoes one row's filter into `out` (n bytes, bpp bytes a pixel) against the row above (`prev`, zeros
// for the first row). `out` may start before `in` in the same buffer: every byte is read before the
// bytes written ahead of it reach it. False for a filter type PNG does not have.
bool Unfilter(uint8_t type, const uint8_t* in, uint8_t* out, const uint8_t* prev, size_t n, int bpp) {
  switch (type) {
    case 0:
      std::memmove(out, in, n);   // a row decoded in place overlaps its filtered bytes
      return true;
    case 1:
      for (size_t i = 0; i < size_t(bpp); ++i) out[i] = in[i];
      for (size_t i = bpp; i < n; ++i) out[i] = static_cast<uint8_t>(in[i] + out[i - bpp]);
      return true;
    case 2:
      for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(in[i] + prev[i]);
      return true;
    case 3:
      for (size_t i = 0; i < size_t(bpp); ++i) out[i] = static_cast<uint8_t>(in[i] + (prev[i] >> 1));
      for (size_t i = bpp; i < n; ++i) out[i] = static_cast<uint8_t>(in[i] + ((out[i - bpp] + prev[i]) >> 1));
      return true;
    case 4:
#if defined(__SSE2__)
      if (bpp == 4) {
        UnpaethRgba(in, out, prev, n);
        return true;
      }
#endif
      for (size_t i = 0; i < size_t(bpp); ++i) out[i] = static_cast<uint8_t>(in[i] + prev[i]);
      for (size_t i = bpp; i < n; ++i)
        out[i] = static_cast<uint8_t>(in[i] + PaethPredictor(out[i - bpp], prev[i], prev[i - bpp]));
      return true;
  }
  return false;
}

struct DecompressorFree {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};
// Rows [first, first + rows) of a picture, each as the filter byte "up" and the row less the row
// above (the first row of the picture less nothing), deflated as raw blocks. A band that is not the
// last ends on a byte boundary (a sync flush) and not final, so the bands joined are one stream.
struct Band {
  int first = 0, rows = 0;
  size_t rawSize = 0;
  uLong adler = 1;                     // of the filtered rows
  std::unique_ptr<uint8_t[]> deflated;
  size_t size = 0;
  bool ok = false;
};

void DeflateBand(const uint8_t* rgba, size_t stride, bool last, Band& band) {
  band.rawSize = (stride + 1) * size_t(band.rows);
  // Left uninitialised: every byte of the rows is written, and only the start of the bound is used.
  std::unique_ptr<uint8_t[]> raw(new uint8_t[band.rawSize]);
  for (int r = 0; r < band.rows; ++r) {
    const int y = band.first + r;
    uint8_t* out = &raw[size_t(r) * (stride + 1)];
    const uint8_t* row = rgba + size_t(y) * stride;
    out[0] = 2;
    if (y == 0) {
      std::memcpy(out + 1, row, stride);
    } else {
      const uint8_t* above = row - stride;
      for (size_t i = 0; i < stride; ++i) out[1 + i] = static_cast<uint8_t>(row[i] - above[i]);
    }
  }
  band.adler = adler32_z(1, raw.get(), band.rawSize);
  z_stream z{};
  if (deflateInit2(&z, kCompressionLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  const size_t bound = deflateBound(&z, static_cast<uLong>(band.rawSize)) + 64;   // and the flush's marker
  band.deflated.reset(new uint8_t[bound]);
  z.next_in = raw.get();
  z.avail_in = static_cast<uInt>(band.rawSize);
  z.next_out = band.deflated.get();
  z.avail_out = static_cast<uInt>(bound);
  const int result = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
  band.ok = z.avail_in == 0 && (last ? result == Z_STREAM_END : result == Z_OK);
  band.size = bound - z.avail_out;
  deflateEnd(&z);
}

}  // namespace

bool ReadHeader(const uint8_t* bytes, size_t size, int maxSide, Layout& out, std::string& why) {
  out = Layout{};
  if (size < kHeaderBytes || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) {
    why = "not a PNG file";
    return false;
  }
  const uint8_t* chunk = bytes + sizeof kSignature;
  if (ReadU32(chunk) != 13 || !IsType(chunk + 4, "IHDR")) {
    why = "no header chunk first";
    return false;
  }
  const uint8_t* data = chunk + 8;
  out.width = static_cast<int>(std::min<uint32_t>(ReadU32(data), 0x7FFFFFFF));
  out.height = static_cast<int>(std::min<uint32_t>(ReadU32(data + 4), 0x7FFFFFFF));
  const uint8_t depth = data[8], colour = data[9];
  if (out.width <= 0 || out.height <= 0 || out.width > maxSide || out.height > maxSide) {
    why = "a size outside 1.." + std::to_string(maxSide);
    return false;
  }
  if (depth != 8 || (colour != 2 && colour != 6)) {
    why = "not 8-bit RGB or RGBA";
    return false;
  }
  if (data[10] != 0 || data[11] != 0 || data[12] != 0) {
    why = "interlaced or of an unknown method";
    return false;
  }
  out.channels = colour == 6 ? 4 : 3;
  return true;
}

bool ReadLayout(const std::vector<uint8_t>& file, int maxSide, Layout& out, std::string& why) {
  if (!ReadHeader(file.data(), file.size(), maxSide, out, why)) return false;
  bool header = false, dataEnded = false;
  auto reject = [&](std::string reason) {
    why = std::move(reason);
    return false;
  };
  const bool whole = WalkChunks(file, [&](size_t at, size_t length) {
    const uint8_t* type = &file[at];
    if (!header) {   // the header chunk, read above
      header = true;
      return true;
    }
    if (IsType(type, "IDAT")) {
      if (dataEnded) return reject("image data chunks apart");
      out.data.emplace_back(at + 4, length);
      return true;
    }
    if (!out.data.empty()) dataEnded = true;
    if (IsType(type, "tRNS")) return reject("a transparency colour");
    const bool critical = (type[0] & 0x20) == 0;
    if (critical && !IsType(type, "PLTE") && !IsType(type, "IEND")) return reject("an unknown critical chunk");
    return true;
  });
  if (!whole) {
    if (why.empty()) why = "chunks that run past the end of the file";
    return false;
  }
  if (out.data.empty()) {
    why = "no image data";
    return false;
  }
  return true;
}

bool Decode(const std::vector<uint8_t>& file, const Layout& layout, std::vector<uint8_t>& rgba, std::string& error) {
  bool crcOk = true;
  WalkChunks(file, [&](size_t at, size_t length) {
    crcOk = crcOk && ChunkCrc(&file[at], length) == ReadU32(&file[at + 4 + length]);
    return crcOk;
  });
  if (!crcOk) {
    error = "a chunk's CRC does not match";
    return false;
  }
  // The compressed stream may be cut into several chunks; libdeflate reads it whole.
  std::vector<uint8_t> joined;
  const uint8_t* compressed = &file[layout.data[0].first];
  size_t compressedSize = layout.data[0].second;
  if (layout.data.size() > 1) {
    size_t total = 0;
    for (const auto& [at, length] : layout.data) total += length;
    joined.reserve(total);
    for (const auto& [at, length] : layout.data) joined.insert(joined.end(), &file[at], &file[at] + length);
    compressed = joined.data();
    compressedSize = joined.size();
  }
  const int bpp = layout.channels;
  const size_t width = size_t(layout.width), height = size_t(layout.height);
  const size_t stride = width * bpp, rawSize = (stride + 1) * height;
  // RGBA rows are inflated into the picture itself and unfiltered in place: each row's output starts
  // y + 1 bytes before its filtered bytes, so nothing is overwritten before it has been read.
  std::unique_ptr<uint8_t[]> rgbRaw;
  uint8_t* raw = nullptr;
  if (bpp == 4) {
    rgba.resize(rawSize);
    raw = rgba.data();
  } else {
    rgbRaw.reset(new uint8_t[rawSize]);
    raw = rgbRaw.get();
    rgba.resize(width * height * 4);
  }
  std::unique_ptr<libdeflate_decompressor, DecompressorFree> inflater(libdeflate_alloc_decompressor());
  if (!inflater) {
    error = "no memory to inflate";
    return false;
  }
  // Exactly one filter byte and one row of pixels per row: shorter or longer data is damage.
  if (libdeflate_zlib_decompress(inflater.get(), compressed, compressedSize, raw, rawSize, nullptr) != LIBDEFLATE_SUCCESS) {
    error = "the image data does not inflate to its size";
    return false;
  }
  const std::vector<uint8_t> zeros(stride, 0);
  std::vector<uint8_t> rows;   // RGB: this row and the one above before they are widened
  if (bpp == 3) rows.resize(2 * stride);
  const uint8_t* prev = zeros.data();
  for (size_t y = 0; y < height; ++y) {
    const uint8_t* in = raw + y * (stride + 1);
    uint8_t* out = bpp == 4 ? rgba.data() + y * stride : &rows[(y & 1) * stride];
    if (!Unfilter(in[0], in + 1, out, prev, stride, bpp)) {
      error = "an unknown row filter";
      return false;
    }
    if (bpp == 3) {
      uint8_t* wide = rgba.data() + y * width * 4;
      for (size_t x = 0; x < width; ++x) {
        wide[4 * x] = out[3 * x];
        wide[4 * x + 1] = out[3 * x + 1];
        wide[4 * x + 2] = out[3 * x + 2];
        wide[4 * x + 3] = 0xFF;
      }
    }
    prev = out;
  }
  if (bpp == 4) rgba.resize(stride * height);
  return true;
}

std::vector<uint8_t> Encode(const uint8_t* rgba, int width, int height) {
  const size_t stride = size_t(width) * 4;
  if (width <= 0 || height <= 0 || stride * size_t(height) > 0x7FFFFFFFu) return {};
  const size_t wanted = std::clamp<size_t>(stride * size_t(height) / kBandBytes, 1, kMaxEncodeThreads);
  const int rowsPerBand = static_cast<int>((size_t(height) + wanted - 1) / wanted);
  std::vector<Band> bands((size_t(height) + rowsPerBand - 1) / rowsPerBand);
  for (size_t k = 0; k < bands.size(); ++k) {
    bands[k].first = static_cast<int>(k) * rowsPerBand;
    bands[k].rows = std::min(rowsPerBand, height - bands[k].first);
  }
  RunOnWorkers(bands.size(), kMaxEncodeThreads,
               [&](size_t k) { DeflateBand(rgba, stride, k + 1 == bands.size(), bands[k]); });

  // The zlib stream: its header (deflate, 32 KiB window, fastest), the bands, the checksum of them all.
  std::vector<uint8_t> stream = {0x78, 0x01};
  uLong adler = 1;
  for (size_t k = 0; k < bands.size(); ++k) {
    if (!bands[k].ok) return {};
    stream.insert(stream.end(), bands[k].deflated.get(), bands[k].deflated.get() + bands[k].size);
    adler = k == 0 ? bands[k].adler : adler32_combine(adler, bands[k].adler, static_cast<z_off_t>(bands[k].rawSize));
  }
  PutU32(stream, static_cast<uint32_t>(adler));

  std::vector<uint8_t> file(kSignature, kSignature + sizeof kSignature);
  file.reserve(stream.size() + 64);
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(width));
  PutU32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});   // 8 bits, RGBA, deflate, adaptive filters, not interlaced
  PutChunk(file, "IHDR", header.data(), header.size());
  PutChunk(file, "IDAT", stream.data(), stream.size());
  PutChunk(file, "IEND", nullptr, 0);
  return file;
}

}  // namespace engine::png
