#include "platform/lock_holder.h"

namespace orvane {

namespace {

// The largest process id either system hands out fits in 31 bits.
constexpr std::int64_t kLargestProcess = 0x7fffffff;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::string lockHolderField(std::int64_t process)
{
    std::string field = std::to_string(process);
    field.resize(kLockHolderBytes - 1, ' ');
    return field + "\n";
}

std::optional<std::int64_t> lockHolderIn(std::string_view start)
{
    std::int64_t process = 0;
    std::size_t at = 0;
    for (; at < start.size() && start[at] >= '0' && start[at] <= '9'; ++at) {
        process = process * 10 + (start[at] - '0');
        if (process > kLargestProcess)
            return std::nullopt;
    }
    if (at == 0 || process == 0)
        return std::nullopt;
    for (; at < start.size() && start[at] != '\n'; ++at)
        if (!isSpace(start[at]))
            return std::nullopt;
    return process;
}

}  // namespace orvane
