#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A small pool of worker threads for work that splits into independent items (decoding the
// photos of one screen). run() hands the items out to the workers and to the calling thread
// and returns when every item is done, so the caller never sees a half-finished batch. The
// workers block every signal: signals stay with the program's own threads.
class WorkerPool {
public:
    explicit WorkerPool(int workers); // threads besides the caller; 0 runs everything in run()'s caller
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int workers() const { return int(m_threads.size()); }
    // Calls item(i) once for every i below count, on any of the threads; item must not throw.
    // One batch runs at a time; a second caller waits for the first.
    void run(size_t count, const std::function<void(size_t)>& item);

    // The process's pool: one worker fewer than the processor count, at most five, made on
    // first use.
    static WorkerPool& shared();

private:
    void work();
    void takeItems(std::unique_lock<std::mutex>& lock);

    std::mutex m_batchMutex; // one batch at a time
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::vector<std::thread> m_threads;
    const std::function<void(size_t)>* m_item = nullptr;
    size_t m_count = 0;
    size_t m_next = 0;
    size_t m_finished = 0;
    unsigned m_batch = 0;
    bool m_stopping = false;
};
