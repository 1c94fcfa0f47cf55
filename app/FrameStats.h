#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Frame times and draw counts of a window run, summed up at exit
// (`--frame-stats`): the 50th, 95th and 99th percentile frame times and the
// draws of a frame.
class FrameStats {
public:
    void Add(double frameSeconds, std::size_t draws);
    std::size_t frames() const { return seconds_.size(); }
    // Nearest rank: the smallest time that `percent` of the frames stay within.
    double Percentile(double percent) const;
    // "frames 600, frame ms p50 4.10 p95 5.20 p99 6.80, draws last 212 max 230"
    std::string Summary() const;

private:
    std::vector<double> seconds_;
    std::size_t lastDraws_ = 0;
    std::size_t maxDraws_ = 0;
};
