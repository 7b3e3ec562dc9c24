// The lock-on mover, on the deer's light arrow: it ends at its point with a golden burst.
#include "game/summons/lock_on.h"
#include "engine/scene/object.h"
#include "game/mounts/mount_fixture.h"
#include "game/pool/object_pool.h"

namespace ink {
namespace {

class LockOnTest : public MountTest {
 protected:
  LockOnTest() { 对象池::全部返回(); }

  /// A light arrow taken at `from`, before its first frame.
  Object& arrow(Vec2 from) {
    const Handle<Object> shot = 对象池::获得(池::鹿神光箭, from);
    EXPECT_TRUE(shot);
    mover = shot->get<追踪锁定移动>();
    return *shot;
  }
  /// Where its burst, straight along its random heading, ends: the first frame's time is added to the burst.
  Vec2 end_of_burst(const Object& shot) const {
    return shot.position() + shot.right() * (mover->移动速度 * (mover->计时器时间 + frame_time()));
  }
  static size_t bursts() {
    size_t count = 0;
    for (Object* copy : 对象池::物体().children()) count += copy->active() && 对象池::种类(*copy) == 池::金色爆开;
    return count;
  }

  Handle<追踪锁定移动> mover;
};

TEST_F(LockOnTest, ItBurstsForAtLeastOneFrameAndEndsAtOnceOnAPointWhereTheBurstEnds) {
  Object& shot = arrow({3, 4});
  mover->传入目标位置 = end_of_burst(shot);
  run_frames(1);
  EXPECT_NE(shot.position(), Vec2(3, 4)) << "the burst must fly its first frame";
  ASSERT_TRUE(run_until([&] { return !shot.active(); }, mover->计时器时间 + 2 * frame_time()));
  EXPECT_EQ(bursts(), 1u);
}

TEST_F(LockOnTest, OneThatNeverStopsFliesOnlyItsBurst) {
  Object& shot = arrow({3, 4});
  mover->是否不停止 = true;
  mover->传入目标位置 = {3, 4};
  const Vec2 burst_end = end_of_burst(shot);
  run(0.5f);
  EXPECT_TRUE(shot.active());
  EXPECT_LT(length(shot.position() - burst_end), 0.2f);
  EXPECT_EQ(bursts(), 0u);
}

}  // namespace
}  // namespace ink
