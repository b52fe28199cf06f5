#pragma once

#include <emmintrin.h>

namespace TVL
{

/** One double for each of two channels, worked on together in one SSE2 register.

    Each lane gets exactly the result that plain doubles would give, and the lanes never affect each other.
*/
class ChannelPair
{
public:
    ChannelPair() noexcept : lanes (_mm_setzero_pd()) {}
    ChannelPair (double firstLane, double secondLane) noexcept : lanes (_mm_set_pd (secondLane, firstLane)) {}

    /** Implicit, so that formulas read as they would for one channel. */
    ChannelPair (double bothLanes) noexcept : lanes (_mm_set1_pd (bothLanes)) {}

    double first() const noexcept { return _mm_cvtsd_f64 (lanes); }
    double second() const noexcept { return _mm_cvtsd_f64 (_mm_unpackhi_pd (lanes, lanes)); }

    /** Zero in each lane whose magnitude is not below the limit, or which is not a number. */
    ChannelPair zeroUnlessBelow (ChannelPair limit) const noexcept
    {
        return _mm_and_pd (lanes, _mm_cmplt_pd (abs (*this).lanes, limit.lanes));
    }

    ChannelPair& operator+= (ChannelPair other) noexcept { return *this = *this + other; }

    // clang-format off
    friend ChannelPair operator+ (ChannelPair a, ChannelPair b) noexcept { return _mm_add_pd (a.lanes, b.lanes); }
    friend ChannelPair operator- (ChannelPair a, ChannelPair b) noexcept { return _mm_sub_pd (a.lanes, b.lanes); }
    friend ChannelPair operator* (ChannelPair a, ChannelPair b) noexcept { return _mm_mul_pd (a.lanes, b.lanes); }
    friend ChannelPair operator/ (ChannelPair a, ChannelPair b) noexcept { return _mm_div_pd (a.lanes, b.lanes); }
    friend ChannelPair lesser (ChannelPair a, ChannelPair b) noexcept    { return _mm_min_pd (a.lanes, b.lanes); }
    friend ChannelPair greater (ChannelPair a, ChannelPair b) noexcept   { return _mm_max_pd (a.lanes, b.lanes); }
    friend ChannelPair abs (ChannelPair a) noexcept { return _mm_andnot_pd (_mm_set1_pd (-0.0), a.lanes); }
    // clang-format on

private:
    ChannelPair (__m128d both) noexcept : lanes (both) {}

    __m128d lanes;
};

/** An odd channel gets a pair to itself, with silence in the second lane. */
constexpr int numPairsFor (int numChannels) noexcept
{
    return (numChannels + 1) / 2;
}

} // namespace TVL
