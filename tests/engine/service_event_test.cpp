// Service event tokens: one provider unsubscribes a token from all its events, so tokens must not
// collide between events.
#include <gtest/gtest.h>

#include "engine/core/main_thread.h"
#include "engine/services/event.h"

using namespace engine;

TEST(ServiceEvent, UnsubscribingOneEventsTokenLeavesOtherEventsHandlers) {
  ServiceEvent<int> rewarded;
  ServiceEvent<bool> closed;
  int got = 0;
  bool closedSeen = false;
  int rewardToken = rewarded.Subscribe([&](const int& v) { got = v; });
  closed.Subscribe([&](const bool& v) { closedSeen = v; });
  // What AdsService::Unsubscribe does: the token is removed from every event of the provider.
  rewarded.Unsubscribe(rewardToken);
  closed.Unsubscribe(rewardToken);
  rewarded.Raise(7);
  closed.Raise(true);
  DrainMainThreadQueue();
  EXPECT_EQ(got, 0);
  EXPECT_TRUE(closedSeen);
}
