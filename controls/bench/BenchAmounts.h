// The spread of amounts the control library's benchmarks run over: 1024
// amounts in ten-thousandths from a fixed pseudo-random walk, every third
// one negative, all under ten million.
#pragma once

#include <cstdint>
#include <vector>

namespace varnexbench {

inline std::vector<int64_t> SpreadOfAmounts()
{
    std::vector<int64_t> amounts;
    int64_t v = 12345;
    for (int i = 0; i < 1024; ++i) {
        amounts.push_back((i % 3 == 0 ? -v : v) % 100000000000LL);
        v = v * 6364136223846793005LL + 1442695040888963407LL;
        if (v < 0)
            v = -(v + 1);
    }
    return amounts;
}

} // namespace varnexbench
