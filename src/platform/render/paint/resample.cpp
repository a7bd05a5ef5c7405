#include "platform/render/paint/resample.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define WIDE_VECTORS __attribute__((target("avx2")))
#endif

namespace Vantrel {
namespace {

/// Where a pixel of the target falls in the image, along one direction: between its pixel `first` and the next, with
/// `weight` 256ths of the next. Beyond the image's edges, its edge pixel alone.
struct Tap {
    int first;
    uint32_t weight;
    /// The two weights side by side, the first's low, as sixteen-bit pairs are multiplied.
    uint32_t pair;
};

/// The toolkit's filtering counts in 65,536ths of a pixel, from the middle of a pixel.
constexpr double kFixedOne = 65536;
constexpr int kFixedHalf = 32768;

/// `fixed` is a place in the image, in 65,536ths of a pixel from the middle of its first, whose `size` is 2 or more.
Tap TapAt(int64_t fixed, int size) {
    const int64_t whole = fixed >> 16;
    Tap tap{static_cast<int>(whole), static_cast<uint32_t>(fixed & 0xffff) >> 8, 0};
    if (whole < 0) tap = {0, 0, 0};
    if (whole >= size - 1) tap = {size - 2, 256, 0};
    tap.pair = (256 - tap.weight) | (tap.weight << 16);
    return tap;
}

int64_t FixedAt(double scale, double shift, int pixel) {
    return static_cast<int64_t>((scale * (pixel + 0.5) + shift) * kFixedOne) - kFixedHalf;
}

/// `weight` 256ths of `y` and the rest of `x`, each channel on its own.
uint32_t Mix(uint32_t x, uint32_t y, uint32_t weight) {
    const uint32_t rest = 256 - weight;
    const uint32_t redBlue = ((((x & 0xff00ff) * rest) + ((y & 0xff00ff) * weight)) >> 8) & 0xff00ff;
    const uint32_t alphaGreen = ((((x >> 8) & 0xff00ff) * rest) + (((y >> 8) & 0xff00ff) * weight)) & 0xff00ff00;
    return alphaGreen | redBlue;
}

/// Each channel times `alpha` / 255, rounded.
uint32_t Times(uint32_t x, uint32_t alpha) {
    uint32_t redBlue = (x & 0xff00ff) * alpha;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint32_t alphaGreen = ((x >> 8) & 0xff00ff) * alpha;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return alphaGreen | redBlue;
}

/// A premultiplied pixel over another.
uint32_t Over(uint32_t pixel, uint32_t below) {
    if (pixel >= 0xff000000) return pixel;
    return pixel == 0 ? below : pixel + Times(below, 255 - (pixel >> 24));
}

#if defined(__SSE2__)
/// A pixel and the next, channel beside channel, weighed by `weights` and summed into four 32-bit channels.
__m128i Across(const uint32_t* row, int first, uint32_t weights) {
    const __m128i pair =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + first)), _mm_setzero_si128());
    const __m128i beside = _mm_unpacklo_epi16(pair, _mm_unpackhi_epi64(pair, pair));
    return _mm_srli_epi32(_mm_madd_epi16(beside, _mm_set1_epi32(static_cast<int>(weights))), 8);
}

/// Each sixteen-bit channel times `by` / 255, rounded.
__m128i Times(__m128i channels, __m128i by) {
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(channels, by), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}
#endif

/// A row of the image resampled across into `count` pixels: each between the image's pixels `firsts` and the next,
/// weighed by `pairs`.
void ResampleAcross(const uint32_t* row, const int* firsts, const uint32_t* pairs, uint32_t* out, int count) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= count; x += 4) {
        const __m128i pixels = _mm_packus_epi16(
            _mm_packs_epi32(Across(row, firsts[x], pairs[x]), Across(row, firsts[x + 1], pairs[x + 1])),
            _mm_packs_epi32(Across(row, firsts[x + 2], pairs[x + 2]), Across(row, firsts[x + 3], pairs[x + 3])));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), pixels);
    }
#endif
    for (; x < count; ++x) out[x] = Mix(row[firsts[x]], row[firsts[x] + 1], pairs[x] >> 16);
}

/// `weight` 256ths of the row `lower` mixed into `upper`, made opaque with `opaque`, at `alpha` 255ths of its opacity,
/// over the target's `count` pixels.
void BlendDown(const uint32_t* upper, const uint32_t* lower, uint32_t weight, uint32_t alpha, uint32_t opaque,
               uint32_t* out, int count) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), solid = _mm_set1_epi32(255);
    const __m128i ones = _mm_set1_epi32(static_cast<int>(opaque)), fade = _mm_set1_epi16(static_cast<int16_t>(alpha));
    const __m128i below = _mm_set1_epi16(static_cast<int16_t>(weight));
    const __m128i above = _mm_set1_epi16(static_cast<int16_t>(256 - weight));
    const auto mixed = [&](__m128i up, __m128i down) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(up, above), _mm_mullo_epi16(down, below)), 8);
    };
    for (; x + 4 <= count; x += 4) {
        const __m128i up = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + x));
        const __m128i down = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + x));
        __m128i low = mixed(_mm_unpacklo_epi8(up, zero), _mm_unpacklo_epi8(down, zero));
        __m128i high = mixed(_mm_unpackhi_epi8(up, zero), _mm_unpackhi_epi8(down, zero));
        if (alpha != 255) {
            low = Times(low, fade);
            high = Times(high, fade);
        }
        const __m128i pixels = _mm_or_si128(_mm_packus_epi16(low, high), ones);
        auto* const at = reinterpret_cast<__m128i*>(out + x);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(pixels, 24), solid)) == 0xffff) {
            _mm_storeu_si128(at, pixels);
        } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(pixels, zero)) != 0xffff) {
            const __m128i target = _mm_loadu_si128(at);
            // What shows of the target through each pixel: 255 less its alpha, in each of its channels.
            const __m128i alphas = _mm_srli_epi32(pixels, 24);
            const __m128i through = _mm_sub_epi16(full, _mm_or_si128(alphas, _mm_slli_epi32(alphas, 16)));
            const __m128i kept =
                _mm_packus_epi16(Times(_mm_unpacklo_epi8(target, zero), _mm_unpacklo_epi32(through, through)),
                                 Times(_mm_unpackhi_epi8(target, zero), _mm_unpackhi_epi32(through, through)));
            _mm_storeu_si128(at, _mm_adds_epu8(pixels, kept));
        }
    }
#endif
    for (; x < count; ++x) {
        uint32_t pixel = Mix(upper[x], lower[x], weight);
        if (alpha != 255) pixel = Times(pixel, alpha);
        out[x] = Over(pixel | opaque, out[x]);
    }
}

#if defined(WIDE_VECTORS)
/// Two pixels and the next of each, from `row` at `first` and `second`.
WIDE_VECTORS inline __m128i TwoPairs(const uint32_t* row, int first, int second) {
    const __m128i low = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + first));
    return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(low), reinterpret_cast<const double*>(row + second)));
}

/// Channels side by side in sixteen bits, of the pixels `which` and `which` + 2 of eight, weighed by those of the
/// eight `weights` and summed into 32-bit channels.
WIDE_VECTORS inline __m256i WeighedWide(__m256i channels, __m256i weights, int which) {
    const __m256i spread = _mm256_permutevar8x32_epi32(
        weights, _mm256_setr_epi32(which, which, which, which, which + 2, which + 2, which + 2, which + 2));
    return _mm256_srli_epi32(_mm256_madd_epi16(channels, spread), 8);
}

/// The same as `ResampleAcross`, eight pixels at a time.
WIDE_VECTORS void ResampleAcrossWide(const uint32_t* row, const int* firsts, const uint32_t* pairs, uint32_t* out,
                                     int count) {
    // Of each pixel and the next, each channel beside the other's.
    const __m256i beside = _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0, 4, 1, 5, 2, 6, 3,
                                            7, 8, 12, 9, 13, 10, 14, 11, 15);
    const __m256i zero = _mm256_setzero_si256();
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const int* const at = firsts + x;
        const __m256i weights = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pairs + x));
        const __m256i front =
            _mm256_shuffle_epi8(_mm256_set_m128i(TwoPairs(row, at[2], at[3]), TwoPairs(row, at[0], at[1])), beside);
        const __m256i back =
            _mm256_shuffle_epi8(_mm256_set_m128i(TwoPairs(row, at[6], at[7]), TwoPairs(row, at[4], at[5])), beside);
        const __m256i firstHalf = _mm256_packs_epi32(WeighedWide(_mm256_unpacklo_epi8(front, zero), weights, 0),
                                                     WeighedWide(_mm256_unpackhi_epi8(front, zero), weights, 1));
        const __m256i secondHalf = _mm256_packs_epi32(WeighedWide(_mm256_unpacklo_epi8(back, zero), weights, 4),
                                                      WeighedWide(_mm256_unpackhi_epi8(back, zero), weights, 5));
        // Packing works within each half of the register: the pixels come out as 0, 1, 4, 5 and 2, 3, 6, 7.
        const __m256i pixels = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(firstHalf, secondHalf),
                                                           _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), pixels);
    }
    ResampleAcross(row, firsts + x, pairs + x, out + x, count - x);
}

/// Each sixteen-bit channel times `by` / 255, rounded.
WIDE_VECTORS inline __m256i TimesWide(__m256i channels, __m256i by) {
    const __m256i product = _mm256_add_epi16(_mm256_mullo_epi16(channels, by), _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(product, _mm256_srli_epi16(product, 8)), 8);
}

/// `below` 256ths of `down` and `above` of `up`, sixteen-bit channel by channel.
WIDE_VECTORS inline __m256i MixedWide(__m256i up, __m256i down, __m256i above, __m256i below) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(up, above), _mm256_mullo_epi16(down, below)), 8);
}

/// What shows of the target through each pixel: 255 less its alpha, in both halves of each 32 bits.
WIDE_VECTORS inline __m256i ThroughWide(__m256i pixels) {
    const __m256i alphas = _mm256_srli_epi32(pixels, 24);
    return _mm256_sub_epi16(_mm256_set1_epi16(255), _mm256_or_si256(alphas, _mm256_slli_epi32(alphas, 16)));
}

/// The same as `BlendDown`, eight pixels at a time.
WIDE_VECTORS void BlendDownWide(const uint32_t* upper, const uint32_t* lower, uint32_t weight, uint32_t alpha,
                                uint32_t opaque, uint32_t* out, int count) {
    const __m256i zero = _mm256_setzero_si256(), solid = _mm256_set1_epi32(255);
    const __m256i ones = _mm256_set1_epi32(static_cast<int>(opaque));
    const __m256i fade = _mm256_set1_epi16(static_cast<int16_t>(alpha));
    const __m256i below = _mm256_set1_epi16(static_cast<int16_t>(weight));
    const __m256i above = _mm256_set1_epi16(static_cast<int16_t>(256 - weight));
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i up = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper + x));
        const __m256i down = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower + x));
        __m256i low = MixedWide(_mm256_unpacklo_epi8(up, zero), _mm256_unpacklo_epi8(down, zero), above, below);
        __m256i high = MixedWide(_mm256_unpackhi_epi8(up, zero), _mm256_unpackhi_epi8(down, zero), above, below);
        if (alpha != 255) {
            low = TimesWide(low, fade);
            high = TimesWide(high, fade);
        }
        const __m256i pixels = _mm256_or_si256(_mm256_packus_epi16(low, high), ones);
        auto* const at = reinterpret_cast<__m256i*>(out + x);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_srli_epi32(pixels, 24), solid)) == -1) {
            _mm256_storeu_si256(at, pixels);
        } else if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(pixels, zero)) != -1) {
            const __m256i target = _mm256_loadu_si256(at);
            const __m256i through = ThroughWide(pixels);
            const __m256i kept = _mm256_packus_epi16(
                TimesWide(_mm256_unpacklo_epi8(target, zero), _mm256_unpacklo_epi32(through, through)),
                TimesWide(_mm256_unpackhi_epi8(target, zero), _mm256_unpackhi_epi32(through, through)));
            _mm256_storeu_si256(at, _mm256_adds_epu8(pixels, kept));
        }
    }
    BlendDown(upper + x, lower + x, weight, alpha, opaque, out + x, count - x);
}
#endif

bool OpaqueOrPremultiplied(const QImage& image) {
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

bool Pixels::ScaleOver(QImage& target, int top, const QImage& image, const QTransform& placement, const QRegion& clip,
                       float opacity) {
    if (image.width() < 2 || image.height() < 2 || !OpaqueOrPremultiplied(image) || !OpaqueOrPremultiplied(target) ||
        placement.type() > QTransform::TxScale || placement.m11() <= 0 || placement.m22() <= 0) {
        return false;
    }
    // The toolkit's opacity, in 256ths, over a pixel wholly covered.
    const auto alpha = static_cast<uint32_t>((255 * qRound(std::clamp(opacity, 0.f, 1.f) * 256)) >> 8);
    const QPointF start = placement.map(QPointF(0, 0)), end = placement.map(QPointF(image.width(), image.height()));
    const QRect box(QPoint(qRound(start.x()), qRound(start.y())), QPoint(qRound(end.x()) - 1, qRound(end.y()) - 1));
    const QRegion area = clip & box & target.rect().translated(0, top);
    if (alpha == 0 || area.isEmpty()) return true;

    // Each column's place steps on from that of the picture's first column by the same amount, whatever part is
    // painted.
    const QTransform inverse = placement.inverted();
    const QRect painted = area.boundingRect();
    std::vector<int> firsts(static_cast<size_t>(painted.width()));
    std::vector<uint32_t> pairs(firsts.size());
    const int64_t first = FixedAt(inverse.m11(), inverse.dx(), box.left());
    const auto step = static_cast<int64_t>(inverse.m11() * kFixedOne);
    for (size_t i = 0; i < firsts.size(); ++i) {
        const Tap tap = TapAt(first + (painted.left() - box.left() + static_cast<int64_t>(i)) * step, image.width());
        firsts[i] = tap.first;
        pairs[i] = tap.pair;
    }
#if defined(WIDE_VECTORS)
    static const bool wide = __builtin_cpu_supports("avx2");
    const auto across = wide ? ResampleAcrossWide : ResampleAcross;
    const auto down = wide ? BlendDownWide : BlendDown;
#else
    const auto across = ResampleAcross;
    const auto down = BlendDown;
#endif

    // The rows of the image resampled across for the part painted, the two last needed kept as the target's rows go
    // down: each is needed for a row or two of the target.
    const uint32_t opaque = image.format() == QImage::Format_RGB32 ? 0xff000000 : 0;
    std::array<std::vector<uint32_t>, 2> rows;
    std::array<int, 2> rowOf{};
    uchar* const bits = target.bits();
    for (const QRect& rect : area) {
        const size_t left = static_cast<size_t>(rect.left() - painted.left());
        for (std::vector<uint32_t>& row : rows) row.resize(static_cast<size_t>(rect.width()));
        rowOf = {-1, -1};
        const auto resampled = [&](int y) -> const uint32_t* {
            for (size_t i = 0; i < 2; ++i) {
                if (rowOf[i] == y) return rows[i].data();
            }
            // The rows go down: the one that is not the other one needed is the one above.
            const size_t spare = rowOf[0] < rowOf[1] ? 0 : 1;
            rowOf[spare] = y;
            across(reinterpret_cast<const uint32_t*>(image.constScanLine(y)), firsts.data() + left, pairs.data() + left,
                   rows[spare].data(), rect.width());
            return rows[spare].data();
        };
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const Tap tap = TapAt(FixedAt(inverse.m22(), inverse.dy(), y), image.height());
            const uint32_t* const upper = tap.weight == 256 ? nullptr : resampled(tap.first);
            const uint32_t* const lower = tap.weight == 0 ? upper : resampled(tap.first + 1);
            auto* const out = reinterpret_cast<uint32_t*>(bits + (y - top) * target.bytesPerLine()) + rect.left();
            down(upper ? upper : lower, lower, tap.weight == 256 ? 0 : tap.weight, alpha, opaque, out, rect.width());
        }
    }
    return true;
}

}  // namespace Vantrel
