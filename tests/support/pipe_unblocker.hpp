// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

namespace testing_support {

// Ten seconds after it starts, unless told the reader has returned, a
// writer opens the FIFO and goes: a read waiting on it then ends, and the
// test says it waited, rather than hang. Given O_RDONLY, a reader comes
// instead, for a write that waits for one.
class PipeUnblocker {
public:
    explicit PipeUnblocker(std::string fifo, int access = O_WRONLY)
        : thread_([this, access, fifo = std::move(fifo)] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::seconds(10), [this] { return returned_; })) {
                  waited_ = true;
                  const int fd = ::open(fifo.c_str(), access | O_NONBLOCK);
                  if (fd >= 0)
                      ::close(fd);
              }
          })
    {
    }
    ~PipeUnblocker()
    {
        if (thread_.joinable())
            returned();
    }
    PipeUnblocker(const PipeUnblocker&) = delete;
    PipeUnblocker& operator=(const PipeUnblocker&) = delete;

    // Whether the reader returned by itself, without the writer's help.
    bool returned()
    {
        {
            std::lock_guard lock(mutex_);
            returned_ = true;
        }
        done_.notify_one();
        thread_.join();
        return !waited_;
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool returned_ = false, waited_ = false;
    std::thread thread_;
};

}  // namespace testing_support
