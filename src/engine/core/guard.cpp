#include "engine/core/guard.h"

#include "engine/content/node.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/type_name.h"

namespace ink {

void report_failure(const std::exception& failure, const std::type_info& culprit) {
  const std::string message = fmt::format("{} (in {})", failure.what(), type_name(culprit));
  if (dynamic_cast<const ContentError*>(&failure)) return break_down(message);
  // Whatever fails after a breakdown only follows from it.
  if (application().breakdown.empty()) log_error("{}", message);
}

}  // namespace ink
