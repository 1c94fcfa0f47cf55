/*
 * Collects frame times and draw counts, and sorts a copy of the times for each percentile so that
 * the stored order stays as recorded.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void FrameStats::Add(double frameSeconds, std::size_t draws) {
    seconds_.push_back(frameSeconds);
    lastDraws_ = draws;
    maxDraws_ = std::max(maxDraws_, draws);
}

double FrameStats::Percentile(double percent) const {
    if (seconds_.empty()) return 0.0;
    std::vector<double> sorted = seconds_;
    std::sort(sorted.begin(), sorted.end());
    // With 10 frames, 95 percent gives 9.5, rounded up to rank 10 and index 9, the longest time.
    // Zero percent gives rank 0, which the next line maps to index 0.
    const double rank = std::ceil(std::clamp(percent, 0.0, 100.0) / 100.0 * static_cast<double>(sorted.size()));
    const std::size_t index = rank < 1.0 ? 0 : static_cast<std::size_t>(rank) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

std::string FrameStats::Summary() const {
    char text[160];
    std::snprintf(text, sizeof text, "frames %zu, frame ms p50 %.2f p95 %.2f p99 %.2f, draws last %zu max %zu",
                  frames(), Percentile(50.0) * 1e3, Percentile(95.0) * 1e3, Percentile(99.0) * 1e3, lastDraws_,
                  maxDraws_);
    return text;
}
