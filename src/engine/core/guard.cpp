#include "engine/core/guard.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace ink {

void report_failure(const std::exception& failure, const std::type_info& culprit) {
  log_error("{} (in {})", failure.what(), type_name(culprit));
}

}  // namespace ink
