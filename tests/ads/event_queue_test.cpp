// The road of ad events to the main thread: many posting threads, one draining thread, and
// the simulated network's answer thread. Run under ThreadSanitizer by the ads_event_queue_tsan
// test of a -DDT_TSAN=ON build.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/ads/ad_answer_thread.h"
#include "platform/ads/ad_event_queue.h"

namespace ads_test {
namespace {

// Every event is handled exactly once, on the draining thread, and each sender's events in
// the order it posted them, while the senders are still posting.
TEST(AdEventQueue, ManySendersOneDrainingThreadEveryEventOnceInOrderPerSender) {
    constexpr int kSenders = 6;
    constexpr int kEach = 3000;
    dt::AdEventQueue queue;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> handled(kSenders);  // touched by the main thread only
    int offThread = 0;
    std::atomic<bool> go{false};

    std::vector<std::thread> senders;
    for (int s = 0; s < kSenders; ++s)
        senders.emplace_back([&, s] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kEach; ++i)
                queue.post([&, s, i] {
                    if (std::this_thread::get_id() != mainThread) ++offThread;
                    handled[static_cast<std::size_t>(s)].push_back(i);
                });
        });
    go = true;
    std::size_t total = 0;
    while (total < static_cast<std::size_t>(kSenders * kEach)) {
        total += queue.drain();
        std::this_thread::yield();
    }
    for (auto& t : senders) t.join();

    EXPECT_EQ(queue.drain(), 0u);
    EXPECT_EQ(offThread, 0);
    for (int s = 0; s < kSenders; ++s) {
        const auto& got = handled[static_cast<std::size_t>(s)];
        ASSERT_EQ(got.size(), static_cast<std::size_t>(kEach)) << "sender " << s;
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(got[static_cast<std::size_t>(i)], i) << "sender " << s;
    }
}

// A handler's own posts wait for the next drain, so one drain ends; a handler that throws
// loses nobody else's event.
TEST(AdEventQueue, PostsFromHandlersWaitAndAThrowingHandlerLosesNoOtherEvent) {
    dt::AdEventQueue queue;
    std::vector<std::string> ran;
    queue.post([&] {
        ran.push_back("a");
        queue.post([&] { ran.push_back("c"); });
    });
    queue.post([&] { ran.push_back("b"); });
    EXPECT_EQ(queue.drain(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(queue.pending(), 1u);

    queue.post([] { throw std::runtime_error("handler failed"); });
    queue.post([&] { ran.push_back("d"); });
    EXPECT_THROW(queue.drain(), std::runtime_error);
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c", "d"}));
}

// Jobs due at once run on the answer thread in the order scheduled; a job that is not due
// keeps no one waiting when the thread stops.
TEST(AdAnswerThread, RunsDueJobsInOrderOnItsOwnThreadAndDropsTheRestWhenStopped) {
    dt::AdEventQueue queue;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> order;
    int onMain = 0;
    {
        dt::AdAnswerThread thread;
        thread.schedule(3600, [&] { queue.post([&] { order.push_back(-1); }); });
        for (int i = 0; i < 5; ++i)
            thread.schedule(0, [&, i] {
                if (std::this_thread::get_id() == mainThread) ++onMain;
                queue.post([&, i] { order.push_back(i); });
            });
        while (order.size() < 5) {
            queue.waitForEvents();
            queue.drain();
        }
        EXPECT_EQ(thread.waiting(), 1u);
    }
    EXPECT_EQ(queue.drain(), 0u);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(onMain, 0);
}

}  // namespace
}  // namespace ads_test
