#include "support/WorkerPool.h"

#include <algorithm>
#include <csignal>
#include <pthread.h>

WorkerPool::WorkerPool(int workers)
{
    // Threads inherit the signal mask of the thread that makes them.
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    for (int i = 0; i < workers; ++i)
        m_threads.emplace_back([this] { work(); });
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

WorkerPool::~WorkerPool()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads)
        t.join();
}

WorkerPool& WorkerPool::shared()
{
    static WorkerPool pool(std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, 5));
    return pool;
}

void WorkerPool::run(size_t count, const std::function<void(size_t)>& item)
{
    if (count == 0)
        return;
    std::lock_guard<std::mutex> batch(m_batchMutex);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_item = &item;
    m_count = count;
    m_next = 0;
    m_finished = 0;
    ++m_batch;
    if (count > 1)
        m_wake.notify_all();
    takeItems(lock);
    m_done.wait(lock, [&] { return m_finished == m_count; });
    m_item = nullptr;
}

// Runs items of the current batch until none is left; called with the lock held.
void WorkerPool::takeItems(std::unique_lock<std::mutex>& lock)
{
    while (m_item && m_next < m_count) {
        size_t i = m_next++;
        const std::function<void(size_t)>& item = *m_item;
        lock.unlock();
        item(i);
        lock.lock();
        if (++m_finished == m_count)
            m_done.notify_all();
    }
}

void WorkerPool::work()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    unsigned seen = 0;
    for (;;) {
        m_wake.wait(lock, [&] { return m_stopping || (m_batch != seen && m_item); });
        if (m_stopping)
            return;
        seen = m_batch;
        takeItems(lock);
    }
}
