#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace tarnline::drive {

/// Reads the wall clock from the moment that it is made.
class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }
    double Milliseconds() const { return Seconds() * 1e3; }
    double Microseconds() const { return Seconds() * 1e6; }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// One measurement, taken many times.
class Samples {
public:
    void Add(double value) { values.insert(std::ranges::upper_bound(values, value), value); }

    double Percentile(size_t percent) const { return values.at((values.size() - 1) * percent / 100); }
    double Median() const { return Percentile(50); }
    double Max() const { return Percentile(100); }

private:
    std::vector<double> values;
};

}  // namespace tarnline::drive
