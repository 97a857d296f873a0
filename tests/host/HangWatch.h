#pragma once

// Ends the test process with a message when a call has not come back after a long time (minutes
// more than it needs): a host that hangs inside a plug-in is a failure, not a test that never ends.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace hosttest
{
class HangWatch
{
public:
    HangWatch (std::string whatIn, std::chrono::seconds limit)
        : what (std::move (whatIn)),
          watcher ([this, limit]
                   {
                       std::unique_lock<std::mutex> lock (mutex);
                       if (! done.wait_for (lock, limit, [this] { return finished; }))
                       {
                           std::fprintf (stderr, "Hung: %s did not return\n", what.c_str());
                           std::fflush (stderr);
                           std::_Exit (EXIT_FAILURE);
                       }
                   })
    {
    }

    ~HangWatch()
    {
        {
            const std::lock_guard<std::mutex> lock (mutex);
            finished = true;
        }
        done.notify_all();
        watcher.join();
    }

private:
    std::string what;
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::thread watcher;
};
} // namespace hosttest
