/*
 * Keeps one process-wide atomic count, charged per connection, and weighs it against the soft
 * limit, read afresh at each check.
 */
#include "devserver/http/Descriptors.h"

#include <atomic>

#include <sys/resource.h>

namespace {

constexpr int EachConnection = 2;

std::atomic<int> descriptors{0};

} // namespace

void Descriptors::takeAllowed() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == files.rlim_max)
        return;
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
}

void Descriptors::take() {
    descriptors += EachConnection;
}

void Descriptors::giveBack() {
    descriptors -= EachConnection;
}

bool Descriptors::full() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY)
        return false;
    const rlim_t limit = files.rlim_cur;
    // With a limit of 1024, the 448th connection still fits, as 894 + 2 is not above 896; the next
    // does not.
    return rlim_t(descriptors + EachConnection) > limit - limit / 8;
}
