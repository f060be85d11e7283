#include "engine/core/JobThreads.h"

#include <new>
#include <unistd.h>

JobThreads::~JobThreads()
{
    if (m_Owner != 0 && m_Owner != getpid())
    {
        // The threads are the parent's: there is nothing here to join.
        for (std::thread& thread : m_Threads)
            new (&thread) std::thread();
        return;
    }
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsEnding = true;
        m_Jobs.clear();
    }
    m_Waiting.notify_all();
    for (std::thread& thread : m_Threads)
        thread.join();
}

void JobThreads::Add(std::function<void()> i_Job)
{
    // A process forked from the one that started the threads has none of them.
    if (m_Owner != 0 && m_Owner != getpid())
        return i_Job();
    {
        const std::scoped_lock lock(m_Mutex);
        m_Jobs.push_back(std::move(i_Job));
        if (std::ssize(m_Threads) < m_ThreadCount)
        {
            m_Owner = getpid();
            m_Threads.emplace_back(&JobThreads::work, this);
        }
    }
    m_Waiting.notify_one();
}

void JobThreads::work()
{
    for (;;)
    {
        std::function<void()> job;
        {
            std::unique_lock lock(m_Mutex);
            m_Waiting.wait(lock, [this] { return m_IsEnding || !m_Jobs.empty(); });
            if (m_IsEnding)
                return;
            job = std::move(m_Jobs.back());
            m_Jobs.pop_back();
        }
        job();
    }
}
