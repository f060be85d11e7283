#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// A few threads that run jobs, the latest added first, for work that touches nothing of the world's objects (such as
/// decoding a file's bytes). The threads start with the first job; jobs not yet begun are dropped at destruction, which
/// waits for those under way. In a process forked after the threads started, a job runs at once on the caller's thread.
class JobThreads
{
public:
    explicit JobThreads(int i_Threads) : m_ThreadCount(i_Threads) {}
    JobThreads(const JobThreads&) = delete;
    JobThreads& operator=(const JobThreads&) = delete;
    ~JobThreads();

    void Add(std::function<void()> i_Job);

private:
    void work();

    int m_ThreadCount;
    std::mutex m_Mutex;
    std::condition_variable m_Waiting;
    std::vector<std::function<void()>> m_Jobs;
    std::vector<std::thread> m_Threads;
    bool m_IsEnding = false;
    int m_Owner = 0; ///< The process that started the threads.
};
