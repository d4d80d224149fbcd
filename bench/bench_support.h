#pragma once

// What the benchmark programs share: journals of a given length and the
// process's memory as the kernel counts it.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace orvane::bench {

// A journal in `folder` of the two seed records and `records` moves of a
// Yellow man between cells 9 and 18, made once and kept for the run.
inline std::filesystem::path journalOf(const std::filesystem::path& folder, std::int64_t records)
{
    const auto path = folder / ("journal-" + std::to_string(records) + ".dat");
    if (std::filesystem::exists(path))
        return path;
    const std::string seed = " 69 \r\n\r\n 5 \r\n 1 \r\n\r\n\r\n 5 \r\n 1 \r\n";
    const std::string there =
        " 9 \r\nYellowB.bmp\r\n 5 \r\n 1 \r\n 18 \r\nboard3.bmp\r\n 5 \r\n 0 \r\n";
    const std::string back =
        " 18 \r\nYellowB.bmp\r\n 5 \r\n 1 \r\n 9 \r\nboard3.bmp\r\n 5 \r\n 0 \r\n";
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    std::fputs(seed.c_str(), file);
    std::fputs(seed.c_str(), file);
    for (std::int64_t i = 0; i < records; ++i)
        std::fputs((i % 2 == 0 ? there : back).c_str(), file);
    std::fclose(file);
    return path;
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1.
inline std::int64_t statusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stoll(line.substr(key.size()));
    return -1;
}

// Starts a new peak (VmHWM) from what is resident now.
inline void restartPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace orvane::bench
