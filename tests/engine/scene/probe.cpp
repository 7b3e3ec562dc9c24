/*
 * Makes Probe and its listed members known to the engine, along with a variant that changes only
 * its create and start priorities.
 */
#include "engine/scene/probe.h"

#include "engine/content/describe.h"

namespace ink {

COMPONENT(Probe, diary, recorded, count, target, others, source, add);

class EagerProbe : public Probe {
 public:
  static constexpr int kCreatePriority = -1;
  static constexpr int kStartPriority = 1;
};
COMPONENT_OF(EagerProbe, Probe);

}  // namespace ink
