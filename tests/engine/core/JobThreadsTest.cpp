#include "engine/core/JobThreads.h"

#include <gtest/gtest.h>

#include <future>
#include <sys/wait.h>
#include <unistd.h>

TEST(JobThreads, RunTheLatestJobFirstAndInAForkedProcessAtOnce)
{
    JobThreads threads(1);
    std::promise<void> started;
    std::promise<void> go;
    std::shared_future<void> isGo = go.get_future().share();
    threads.Add([&started, isGo] {
        started.set_value();
        isGo.wait();
    });
    started.get_future().wait();

    // While the one thread is held, two more wait; the later runs first.
    std::vector<int> order;
    std::mutex orderMutex;
    std::promise<void> bothDone;
    for (int job : {1, 2})
        threads.Add([&, job] {
            const std::scoped_lock lock(orderMutex);
            order.push_back(job);
            if (order.size() == 2)
                bothDone.set_value();
        });

    // The threads aren't the child's, so a job there must not wait for them.
    const pid_t child = fork();
    if (child == 0)
    {
        bool hasRun = false;
        threads.Add([&hasRun] { hasRun = true; });
        _exit(hasRun ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    go.set_value();
    bothDone.get_future().wait();
    EXPECT_EQ(order, (std::vector{2, 1}));
}
