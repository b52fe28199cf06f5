#pragma once

#ifdef __linux__

#include <sys/resource.h>

#include <csignal>

namespace TVL::Test
{

/** While this lives, no file can grow beyond a few bytes. Unlike permissions, that holds for root too. */
struct FullDisk
{
    FullDisk()
    {
        getrlimit (RLIMIT_FSIZE, &original);

        const rlimit tight { 10, original.rlim_max };
        std::signal (SIGXFSZ, SIG_IGN);
        setrlimit (RLIMIT_FSIZE, &tight);
    }

    ~FullDisk() { setrlimit (RLIMIT_FSIZE, &original); }

    rlimit original {};
};

} // namespace TVL::Test

#endif
